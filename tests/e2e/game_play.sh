#!/usr/bin/env bash
# One game as a player plays it: New game starts the clock, the audience poll
# comes down and its tallest bar names the right answer, which lights the next
# rung and says "Dobře ..."; 50:50 leaves two answers, the friend's bubble
# appears, and answering on ends, sooner or later, in "Prohrál jsi ...".
set -u
source "$(dirname "$0")/lib/lib.sh"
e2e_setup "$1"
e2e_start_xvfb
e2e_game_copy "0,0"
e2e_start_game
e2e_wait_intro start
start=$SHOT

# ---- helpers of this game ------------------------------------------------------

# Moves the pointer onto the bare window, which puts every lit button out.
rest_pointer() {
  e2e_move 300 250
  sleep 0.1
}

# How many of the four answers show their text (light blue where the start
# screen had none).
answers_shown() {
  local letter x y w h n=0 count
  SHOWN=""
  for letter in A B C D; do
    read -r x y w h <<<"$(e2e_plate "$letter")"
    count=$(e2e_new_colour_stats "$1" "$start" $((x + 28)) $((y + 3)) $((x + 92)) $((y + 19)) \
      "$COLOUR_LIGHT_BLUE" 40 | cut -d' ' -f1)
    [ "$count" -ge 5 ] && n=$((n + 1)) && SHOWN+="$letter"
  done
  echo "$n"
}

# Screenshots taken as fast as possible for about a second after an answer:
# "Dobře ..." lasts well under a second before it shrinks away.
burst() {
  local i
  BURST=()
  for i in $(seq 1 25); do
    e2e_shot "$1-$i"
    BURST+=("$SHOT")
  done
}

# The most new mid-blue pixels the result message box showed in the burst,
# with the widest extent: "count width".
burst_message_peak() {
  local f best=0 width=0 stats
  for f in "${BURST[@]}"; do
    stats=$(e2e_message_stats_new "$f")
    read -r n x0 x1 _ <<<"$stats"
    if [ "$n" -gt "$best" ]; then best=$n; width=$((x1 - x0 + 1)); fi
  done
  echo "$best $width"
}

e2e_message_stats_new() { e2e_new_colour_stats "$1" "$start" 160 160 412 200 "$COLOUR_MID_BLUE" 12; }

# ---- New game: the clock runs ----------------------------------------------------

e2e_click_new_game
clock_shown() {
  digits=$(e2e_new_colour_stats "$1" "$start" 7 388 46 421 "$COLOUR_MID_BLUE" 40 | cut -d' ' -f1)
  [ "$digits" -ge 20 ]
}
e2e_wait_screen clock1 10 clock_shown || e2e_fail "New game shows no clock digits ($digits mid-blue pixels)" "$SHOT"
clock1=$SHOT
clock_turned() {
  changed=$(e2e_diff "$clock1" "$1" 7 388 46 421)
  [ "$changed" -ge 20 ]
}
e2e_wait_screen clock2 5 clock_turned || e2e_fail "the clock's digits did not change within 5 s ($changed pixels)" "$SHOT"
clock2=$SHOT
e2e_say "ok: the clock shows its digits and counts down ($changed pixels changed)"
[ "$(answers_shown "$clock2")" = 4 ] || e2e_fail "the first question does not show four answers" "$clock2"

# ---- Ask the audience, then the answer it favours --------------------------------

e2e_click_audience
e2e_wait_poll poll
heights=$(e2e_bar_heights "$SHOT")
tallest=$(e2e_tallest "$heights")
read -r -a bars <<<"$heights"
sorted=$(printf '%s\n' "${bars[@]}" | sort -n | tr '\n' ' ')
read -r low1 low2 low3 high <<<"$sorted"
[ "$high" -ge 40 ] && [ "$low3" -le 12 ] && [ "$low1" -ge 3 ] ||
  e2e_fail "the poll's bars are not one tall and three short: $heights" "$SHOT"
e2e_say "ok: the poll came down with bars $heights (A B C D); it favours $tallest"

e2e_click_answer "$tallest"
burst right1
read -r peak width <<<"$(burst_message_peak)"
[ "$peak" -ge 30 ] || e2e_fail "no \"Dobře ...\" after the poll's answer (peak $peak pixels)" "${BURST[12]}"
rest_pointer
# Rung 2 lit and "Dobře ..." shrunk away; the checks below say which failed.
after_right() { [ "$(e2e_lit_rung "$1")" = 2 ] && [ "$(e2e_message_stats_new "$1" | cut -d' ' -f1)" -le 5 ]; }
e2e_wait_screen after1 10 after_right
[ "$(e2e_lit_rung "$SHOT")" = 2 ] || e2e_fail "the right answer did not move the ladder to rung 2" "$SHOT"
left=$(e2e_message_stats_new "$SHOT" | cut -d' ' -f1)
[ "$left" -le 5 ] || e2e_fail "\"Dobře ...\" did not go away ($left pixels remain)" "$SHOT"
e2e_say "ok: the favoured answer $tallest was right: rung 2 lit, \"Dobře ...\" shown ($peak pixels) and gone"

# ---- 50:50 and the phone on question 2 -------------------------------------------

[ "$(answers_shown "$SHOT")" = 4 ] || e2e_fail "question 2 does not show four answers" "$SHOT"
e2e_click_fifty
rest_pointer
two_shown() { [ "$(answers_shown "$1")" = 2 ]; }
e2e_wait_screen fifty 10 two_shown
[ "$(answers_shown "$SHOT")" = 2 ] || e2e_fail "50:50 did not leave exactly two answers" "$SHOT"
answers_shown "$SHOT" >/dev/null
remaining=$SHOWN
e2e_say "ok: 50:50 left the answers $remaining"

before_phone=$SHOT
e2e_click_phone
rest_pointer
# The shortest message of the friend shows about 75 light-blue pixels.
friend_speaks() {
  words=$(e2e_new_colour_stats "$1" "$before_phone" 110 340 530 362 "$COLOUR_LIGHT_BLUE" 40 | cut -d' ' -f1)
  [ "$words" -ge 60 ]
}
e2e_wait_screen phone 10 friend_speaks
[ "$words" -ge 60 ] || e2e_fail "the phone bubble did not show the friend's words ($words light-blue pixels)" "$SHOT"
e2e_say "ok: the phone bubble shows the friend's words ($words pixels)"

# ---- Answer on until the game is lost ---------------------------------------------

rung=2
choice=${remaining:0:1}
while :; do
  e2e_click_answer "$choice"
  burst "answer$rung"
  read -r peak width <<<"$(burst_message_peak)"
  rest_pointer
  # Right: the next rung lit and "Dobře ..." gone. Otherwise the shot of the
  # deadline, by when "Prohrál jsi ..." has shrunk and stands again in full.
  next_rung() { [ "$(e2e_lit_rung "$1")" = $((rung + 1)) ] && [ "$(e2e_message_stats_new "$1" | cut -d' ' -f1)" -le 5 ]; }
  e2e_wait_screen "settled$rung" 10 next_rung
  now=$(e2e_lit_rung "$SHOT")
  read -r stay stay_x0 stay_x1 _ <<<"$(e2e_message_stats_new "$SHOT")"
  if [ "$now" = $((rung + 1)) ]; then
    [ "$peak" -ge 30 ] || e2e_fail "rung $now lit but no \"Dobře ...\" was seen (peak $peak)" "${BURST[5]}"
    [ "$stay" -le 5 ] || e2e_fail "\"Dobře ...\" stayed on screen" "$SHOT"
    e2e_say "ok: $choice was right at question $rung: rung $now lit, \"Dobře ...\" ($peak pixels, $width wide)"
    rung=$now
    [ "$rung" -le 15 ] || e2e_fail "the ladder went past rung 15" "$SHOT"
    answers_shown "$SHOT" >/dev/null
    choice=${SHOWN:0:1}
    [ -n "$choice" ] || e2e_fail "question $rung shows no answers" "$SHOT"
    continue
  fi
  [ "$now" = "$rung" ] || e2e_fail "a wrong answer moved the ladder from rung $rung to $now" "$SHOT"
  stay_width=$((stay_x1 - stay_x0 + 1))
  [ "$stay" -ge 100 ] && [ "$stay_width" -ge 120 ] ||
    e2e_fail "no lasting \"Prohrál jsi ...\" after a wrong answer ($stay pixels, $stay_width wide)" "$SHOT"
  e2e_say "ok: $choice was wrong at question $rung: \"Prohrál jsi ...\" stays ($stay pixels, $stay_width wide)"
  break
done

# The lost game takes no more answers.
for letter in A B C D; do e2e_click_answer "$letter"; done
sleep 0.8
e2e_shot final
[ "$(e2e_lit_rung "$SHOT")" = "$rung" ] || e2e_fail "answers still counted after the game was lost" "$SHOT"
e2e_say "ok: after the loss the answers are dead"
