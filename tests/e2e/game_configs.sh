#!/usr/bin/env bash
# What the player sees in every configuration they can choose: windowed or
# full screen, music on or off, without a window manager and under openbox.
# Each game is checked on the screen itself: the lit first rung after the
# intro, the question and the counting clock after New game, the poll, and a
# loss on the poll's own question whose message must be in plain view once
# the panel has gone back up. Music is heard or not as chosen, and the game
# ends cleanly (KONEC, or Alt+F4 under the window manager) with the display
# as it was. While it runs, another program cannot take the keyboard.
set -u
source "$(dirname "$0")/lib/lib.sh"
e2e_setup "$1"
e2e_start_xvfb
e2e_add_640x480

# "Prohrál jsi ..." in full view shows about this many mid-blue pixels in its
# box (651 measured); one the poll panel still covers shows far fewer.
LOSS_PIXELS_SEEN=450

# play SETTINGS WM: one game in one configuration (WM is "none" or "openbox").
play() {
  local settings=$1 wm=$2
  local full=${settings%,*} music=${settings#*,}
  local tag="${settings/,/}-$wm" record="$E2E_TMP/sound-${settings/,/}-$wm.raw"
  e2e_game_copy "$settings"
  e2e_start_game_recorded "$record"
  e2e_expect_started "$tag" "$full" "$music" "$record"
  local intro=$E2E_INTRO
  # The key lock, seen from another program: it cannot take the keyboard.
  [ "$("$E2E_BUILD/tools/grab_probe")" = held ] || e2e_fail "$tag: another program could take the keyboard"

  # New game: the question's text and the clock, counting.
  e2e_click_new_game
  e2e_move 300 250
  local text digits changed question
  question_shown() {
    text=$(e2e_new_colour_stats "$1" "$intro" 130 358 620 382 "$COLOUR_LIGHT_BLUE" 60 | cut -d' ' -f1)
    digits=$(e2e_new_colour_stats "$1" "$intro" 7 388 46 421 "$COLOUR_MID_BLUE" 40 | cut -d' ' -f1)
    [ "$text" -ge 40 ] && [ "$digits" -ge 20 ]
  }
  e2e_wait_screen "$tag-question" 10 question_shown
  question=$SHOT
  [ "$text" -ge 40 ] || e2e_fail "$tag: no question text after New game ($text pixels)" "$question"
  [ "$digits" -ge 20 ] || e2e_fail "$tag: no clock digits after New game ($digits pixels)" "$question"
  clock_turned() { changed=$(e2e_diff "$question" "$1" 7 388 46 421); [ "$changed" -ge 20 ]; }
  e2e_wait_screen "$tag-clock" 5 clock_turned
  [ "$changed" -ge 20 ] || e2e_fail "$tag: the clock did not count ($changed pixels changed within 5 s)" "$SHOT"

  # The poll, then a wrong answer on its own question: the panel goes back
  # up and the loss is there to read.
  e2e_click_audience
  e2e_move 300 250
  e2e_wait_poll "$tag-poll"
  local tallest wrong
  tallest=$(e2e_tallest "$(e2e_bar_heights "$SHOT")")
  wrong=A
  [ "$tallest" = A ] && wrong=B
  e2e_click_answer "$wrong"
  e2e_move 300 250
  local seen
  loss_in_view() {
    seen=$(e2e_new_colour_stats "$1" "$intro" 160 160 412 200 "$COLOUR_MID_BLUE" 12 | cut -d' ' -f1)
    [ "$seen" -ge "$LOSS_PIXELS_SEEN" ]
  }
  e2e_wait_screen "$tag-lost" 10 loss_in_view
  [ "$seen" -ge "$LOSS_PIXELS_SEEN" ] ||
    e2e_fail "$tag: \"Prohrál jsi ...\" is not in plain view after a loss on the poll's question ($seen pixels)" "$SHOT"

  # The way out: Alt+F4 as the desktop's close under the window manager,
  # KONEC otherwise; the display is as it was.
  local how=KONEC
  if [ "$wm" = openbox ] && [ "$full" = 0 ]; then
    how=Alt+F4
    xdotool key alt+F4
  else
    e2e_click_end
  fi
  e2e_wait_exit 5000 || e2e_fail "$tag: the game still runs 5 s after $how"
  [ "$GAME_STATUS" = 0 ] || e2e_fail "$tag: the game ended by $how with status $GAME_STATUS"
  e2e_wait_for_size 1024x768 5 || e2e_fail "$tag: after $how the display is $(e2e_screen_size)"
  [ "$("$E2E_BUILD/tools/grab_probe")" = grabbed ] || e2e_fail "$tag: the keyboard is still held after $how"
  e2e_say "ok: $tag: rung 1 lit, question and clock shown, the loss in view ($seen pixels), $how exits 0"
}

for wm in none openbox; do
  [ "$wm" = openbox ] && e2e_start_wm
  for settings in 0,0 0,1 1,0 1,1; do
    play "$settings" "$wm"
  done
done
