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

# Two presses on one plate within the desktop's double-click time (SDL's is
# 500 ms) are a double-click, which answers nothing. "Dobře ..." gone is no
# proof that time has passed: quick right answers do not restart its
# shrinking, so it may vanish a moment after the last click. A player who
# means a second click on the same plate waits that long; so does this.
# The margin covers a game slowed by a busy machine reading the first press
# late.
DOUBLE_CLICK_MS=500
wait_out_double_click() {
  local left=$((LAST_CLICK_MS + DOUBLE_CLICK_MS * 2 - $(date +%s%3N)))
  [ "$left" -gt 0 ] && sleep "$(printf '%d.%03d' $((left / 1000)) $((left % 1000)))"
  return 0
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
    [ "$letter" = "$last" ] && wait_out_double_click
    last=$letter
    read -r x y w h <<<"$(e2e_plate "$letter")"
    LAST_CLICK_MS=$(date +%s%3N)
    window_click $(((x + w / 2) * s)) $(((y + h / 2) * s))
  done
  e2e_say "ok: scale $s: fifteen questions read and answered right"
  # The applause holds the window for its length, then the plaque grows.
  wait_for 20 "plaque$s" plaque_whole "$s" ||
    e2e_fail "scale $s: the grown plaque is not whole and sharp (wrong, solid pixels: $PLAQUE)"
  e2e_say "ok: scale $s: the plaque shows whole and pixel for pixel, clear of the ladder ($PLAQUE)"
  [ "$(lit_rung "$SHOT" "$s")" = 0 ] || e2e_fail "scale $s: a rung is still lit after the win"
  e2e_stop_game
  e2e_stop_xvfb
}

win_at 1 1024x768
win_at 2 2560x1440
