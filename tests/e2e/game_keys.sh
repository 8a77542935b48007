#!/usr/bin/env bash
# The keyboard as a player uses it, on the real window: N starts the game, 3
# calls the audience, a wrong letter loses, and the right answer's plate then
# lights green and gold and stays so; the date and time and the clock keep
# turning over while the game sleeps between their changes; Escape ends the
# program as KONEC does.
set -u
source "$(dirname "$0")/lib/lib.sh"
e2e_setup "$1"
e2e_start_xvfb
e2e_game_copy "0,0"
e2e_start_game
e2e_move 300 250  # keys go to the window under the pointer
e2e_wait_intro start
start=$SHOT

# Green pixels (the right answer's look) in a window rectangle of a shot.
green_count() {
  e2e_pixels "$1" "$2" "$3" "$4" "$5" | awk '$4 > 90 && $4 > $3 + 30 && $4 > $5 + 30 { n++ } END { print n + 0 }'
}

# At rest, between its wake-ups, the game still writes the date and time.
time_turned() { [ "$(e2e_diff "$start" "$1" 328 0 464 13)" -gt 0 ]; }
e2e_wait_screen rest 5 time_turned || e2e_fail "the date and time stood still at rest"

xdotool key n
clock_shown() { [ "$(e2e_colour_count "$1" 4 385 50 420 "$COLOUR_MID_BLUE" 30)" -gt 20 ]; }
e2e_wait_screen game 10 clock_shown || e2e_fail "N did not start the game"
clock=$SHOT
clock_turned() { [ "$(e2e_diff "$clock" "$1" 4 385 50 420)" -gt 0 ]; }
e2e_wait_screen ticking 5 clock_turned || e2e_fail "the clock did not count down"

xdotool key 3
e2e_wait_poll poll
right=$(e2e_tallest "$(e2e_bar_heights "$SHOT")")
wrong=A
[ "$right" = A ] && wrong=B
e2e_say "the audience says $right; answering $wrong"
xdotool key "$(echo "$wrong" | tr 'A-D' 'a-d')"
e2e_move 100 300  # the bare window: every lit plate goes out
# The loss shown: the right plate green, no other; the checks below say which failed.
loss_shown() {
  local letter x y w h n
  for letter in A B C D; do
    read -r x y w h <<<"$(e2e_plate "$letter")"
    n=$(green_count "$1" "$x" "$y" $((x + w)) $((y + h)))
    if [ "$letter" = "$right" ]; then [ "$n" -gt 600 ] || return 1; else [ "$n" -lt 20 ] || return 1; fi
  done
}
e2e_wait_screen lost 10 loss_shown
lost=$SHOT
# A stopped clock shows no change over more than the second it ticks by.
sleep 1.1
e2e_shot later
[ "$(e2e_diff "$lost" "$SHOT" 4 385 50 420)" = 0 ] || e2e_fail "the clock still runs: a wrong letter did not lose the game"
for letter in A B C D; do
  read -r x y w h <<<"$(e2e_plate "$letter")"
  n=$(green_count "$lost" "$x" "$y" $((x + w)) $((y + h)))
  before=$(green_count "$start" "$x" "$y" $((x + w)) $((y + h)))
  e2e_say "plate $letter: $n green pixels (at start $before)"
  if [ "$letter" = "$right" ]; then
    [ "$n" -gt 600 ] && [ "$before" -lt 20 ] || e2e_fail "the right answer's plate $letter is not lit green"
  else
    [ "$n" -lt 20 ] || e2e_fail "plate $letter lit green though it is wrong"
  fi
done

xdotool key Escape
e2e_wait_exit 5000 || e2e_fail "Escape did not end the game"
[ "$GAME_STATUS" = 0 ] || e2e_fail "the game ended with status $GAME_STATUS"
e2e_say "ok"
