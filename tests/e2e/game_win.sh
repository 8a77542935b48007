#!/usr/bin/env bash
# A whole game won on the real X11 window, at scales 1 and 2: each question
# is read off the screen and answered right with a click (the next level's
# question on screen says it was right), and after the applause the grown
# win plaque shows whole and pixel for pixel over the window's rings, none of
# it under the ladder, and no rung is lit.
set -u
source "$(dirname "$0")/lib/lib.sh"
e2e_setup "$1"
PROBE="$E2E_BUILD/tools/screen_probe"
[ -x "$PROBE" ] || e2e_fail "$PROBE is not built"

# The lit rung at scale S: as e2e_lit_rung, in a window S times larger.
lit_rung() {
  local file=$1 s=$2 n y count
  for n in $(seq 1 15); do
    y=$((280 - 12 * (n - 1)))
    count=$(e2e_colour_count "$file" $((600 * s)) $(((y + 2) * s)) $((636 * s)) $(((y + 10) * s)) \
      "$COLOUR_BRIGHT_BLUE" 12)
    if [ "$count" -ge $((150 * s * s)) ]; then
      echo "$n"
      return
    fi
  done
  echo 0
}

# The window's own pixels as the X server holds them (quicker to take and
# read than the whole screen at 2560 x 1440); the shot's origin is the
# window's, so the helpers below read it with WIN_X = WIN_Y = 0.
window_shot() {
  SHOT="$E2E_TMP/$1.ppm"
  import -window "$WIN_ID" -depth 8 "$SHOT" 2>/dev/null || e2e_fail "cannot take a screenshot"
}
# A click at a window pixel.
window_click() { xdotool mousemove --window "$WIN_ID" "$1" "$2" click 1; }

# wait_for SECONDS NAME COMMAND...: screenshots until COMMAND (given the
# shot) succeeds; fails the script at the deadline.
wait_for() {
  local seconds=$1 name=$2
  shift 2
  local deadline=$(($(date +%s%3N) + seconds * 1000))
  while :; do
    window_shot "$name"
    "$@" "$SHOT" && return 0
    [ "$(date +%s%3N)" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

# "Dobře ..." has shrunk away: no new mid-blue text in the message's box.
message_gone() {
  local count
  count=$(e2e_new_colour_stats "$2" "$REST" $((160 * $1)) $((160 * $1)) $((412 * $1)) $((200 * $1)) \
    "$COLOUR_MID_BLUE" 12 | cut -d' ' -f1)
  [ "$count" -le $((5 * $1 * $1)) ]
}
rung_is() { [ "$(lit_rung "$3" "$2")" = "$1" ]; }
question_read() { ANSWER=$("$PROBE" question "$3" "$WIN_X" "$WIN_Y" "$2" "$1"); }
plaque_whole() { PLAQUE=$("$PROBE" plaque "$2" "$REST" "$WIN_X" "$WIN_Y" "$1"); }

# win_at SCALE SCREEN: one game on a screen where the window opens at SCALE.
win_at() {
  local s=$1 screen=$2 level letter x y w h
  e2e_start_xvfb "$screen"
  e2e_game_copy "0,0"
  E2E_WINDOW_SIZE="$((640 * s))x$((480 * s))" e2e_start_game
  WIN_X=0 WIN_Y=0
  wait_for 10 "intro$s" rung_is 1 "$s" || e2e_fail "scale $s: the intro did not bring the ladder in"
  REST=$SHOT
  window_click $((41 * s)) $((470 * s))
  local last=""
  for level in $(seq 1 15); do
    wait_for 5 "question$s-$level" question_read "$level" "$s" ||
      e2e_fail "scale $s: question $level cannot be read off the screen ($ANSWER)"
    letter=${ANSWER%% *}
    # The same plate again: as a player reads "Dobře ..." first (two quick
    # clicks on one plate are a double-click).
    if [ "$letter" = "$last" ]; then
      wait_for 5 "read$s-$level" message_gone "$s" || e2e_fail "scale $s: \"Dobře ...\" stays on screen"
    fi
    last=$letter
    read -r x y w h <<<"$(e2e_plate "$letter")"
    window_click $(((x + w / 2) * s)) $(((y + h / 2) * s))
  done
  e2e_say "ok: scale $s: fifteen questions read and answered right"
  # The applause holds the window for its length, then the plaque grows.
  wait_for 20 "plaque$s" plaque_whole "$s" ||
    e2e_fail "scale $s: the grown plaque is not whole and sharp (wrong, solid pixels: $PLAQUE)"
  e2e_say "ok: scale $s: the plaque shows whole and pixel for pixel, clear of the ladder ($PLAQUE)"
  [ "$(lit_rung "$SHOT" "$s")" = 0 ] || e2e_fail "scale $s: a rung is still lit after the win"
  e2e_stop_game
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
}

win_at 1 1024x768
win_at 2 2560x1440
