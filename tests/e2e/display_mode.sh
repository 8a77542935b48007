#!/usr/bin/env bash
# Full-screen play on a real X server: the display goes to 640 × 480 while the
# game runs, the game is drawn on it, and the display is back at 1024 × 768
# after it, however the game ends (the KONEC button, the window destroyed by
# another program, SIGTERM, SIGINT, SIGHUP from a closed terminal, SIGQUIT);
# windowed play never touches the mode.
set -u
source "$(dirname "$0")/lib/lib.sh"
e2e_setup "$1"
command -v xrandr >/dev/null || e2e_fail "xrandr is not installed"
e2e_start_xvfb  # 1024 × 768, -noreset: the server and its modes outlive each game

e2e_add_640x480
screen_size() { e2e_screen_size; }
wait_for_size() { e2e_wait_for_size "$@"; }

[ "$(screen_size)" = 1024x768 ] || e2e_fail "the server starts at $(screen_size), not 1024x768"

# start_game SETTINGS: as e2e_start_game, but with SIGINT and SIGQUIT handled
# as when the game is started by hand (a script's background jobs ignore them).
start_game() {
  e2e_game_copy "$1"
  (cd "$E2E_TMP" && exec env --default-signal=INT,QUIT SDL_AUDIODRIVER=dummy "$E2E_GAME/tarvo" \
    >"$E2E_TMP/game.out" 2>&1) &
  GAME_PID=$!
  WIN_ID=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zlatoklas III$' 2>/dev/null | head -n 1)
  [ -n "$WIN_ID" ] || e2e_fail "the game window did not appear within 20 s"
}

# end_game HOW: kon (a click on KONEC), windowclose (the window destroyed by
# another program) or a signal name.
end_game() {
  case $1 in
    kon) e2e_click_end ;;
    windowclose) xdotool windowclose "$WIN_ID" ;;
    *) kill -"$1" "$GAME_PID" ;;
  esac
  e2e_wait_exit 10000 || e2e_fail "the game still runs 10 s after $1"
  [ "$GAME_STATUS" = 0 ] || e2e_fail "the game ended by $1 with status $GAME_STATUS"
}

for way_out in kon windowclose TERM INT HUP QUIT; do
  start_game 1,0
  wait_for_size 640x480 10 || e2e_fail "full screen on: the display stayed at $(screen_size)"
  e2e_game_running || e2e_fail "the game ended by itself"
  # The window covers the new, smaller screen.
  eval "$(xdotool getwindowgeometry --shell "$WIN_ID")"
  [ "$X,$Y,$WIDTH,$HEIGHT" = "0,0,640,480" ] || e2e_fail "full screen: the window is ${WIDTH}x$HEIGHT at $X,$Y"
  WIN_X=0 WIN_Y=0
  # The whole game is drawn on the switched display, not just its background.
  e2e_wait_intro "full-$way_out"
  [ "$(e2e_lit_rung "$SHOT")" = 1 ] || e2e_fail "full screen: the ladder with rung 1 lit is not drawn" "$SHOT"
  end_game "$way_out"
  wait_for_size 1024x768 5 || e2e_fail "after $way_out the display is still $(screen_size)"
  [ "$("$E2E_BUILD/tools/grab_probe")" = grabbed ] || e2e_fail "after $way_out the keyboard is still held"
  e2e_say "ok: full screen ended by $way_out: 1024x768 -> 640x480 -> 1024x768, exit 0"
done

# Two copies: the second start, while the first plays full screen, is
# refused in Czech and changes nothing; the first still shows its game and
# puts the display back when it ends.
start_game 1,0
wait_for_size 640x480 10 || e2e_fail "full screen on: the display stayed at $(screen_size)"
(cd "$E2E_TMP" && exec env SDL_AUDIODRIVER=dummy "$E2E_GAME/tarvo" >"$E2E_TMP/second.out" 2>&1) &
second=$!
for _ in $(seq 100); do
  kill -0 "$second" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$second" 2>/dev/null; then
  kill "$second"
  e2e_fail "a second copy started while the first plays full screen"
fi
wait "$second"
second_status=$?
[ "$second_status" = 1 ] || e2e_fail "the refused second copy ended with status $second_status"
grep -q "už běží" "$E2E_TMP/second.out" || e2e_fail "the second copy did not say in Czech that the game runs: $(cat "$E2E_TMP/second.out")"
WIN_X=0 WIN_Y=0
for _ in $(seq 50); do
  e2e_shot two-copies
  [ "$(e2e_lit_rung "$SHOT")" = 1 ] && break
  sleep 0.1
done
[ "$(e2e_lit_rung "$SHOT")" = 1 ] || e2e_fail "the first copy's game is not on the screen after the second start" "$SHOT"
[ "$(screen_size)" = 640x480 ] || e2e_fail "the second start changed the display to $(screen_size)"
end_game kon
wait_for_size 1024x768 5 || e2e_fail "after two starts and KONEC the display is still $(screen_size)"
e2e_say "ok: a second start is refused ($(head -n 1 "$E2E_TMP/second.out")); the first restores 1024x768"

# The control: the X server does not put the mode back by itself when a
# program goes, so a game killed outright leaves the display at 640 × 480.
start_game 1,0
wait_for_size 640x480 10 || e2e_fail "full screen on: the display stayed at $(screen_size)"
kill -KILL "$GAME_PID"
e2e_wait_exit 5000 2>/dev/null || e2e_fail "the game survived SIGKILL"
sleep 0.5
[ "$(screen_size)" = 640x480 ] || e2e_fail "the server put the mode back by itself: the checks above prove nothing"
xrandr --output "$E2E_OUTPUT" --mode 1024x768
e2e_say "ok: killed outright, the game leaves 640x480 behind (the restores above are the game's)"

# Windowed play: the mode stays as it was the whole time. (It starts at once
# after the killed game: a copy that crashed leaves no claim behind.)
start_game 0,0
# By the end of the intro a mode switch would long have happened.
eval "$(xdotool getwindowgeometry --shell "$WIN_ID")"
WIN_X=$X WIN_Y=$Y
e2e_wait_intro windowed
[ "$(screen_size)" = 1024x768 ] || e2e_fail "windowed play changed the display to $(screen_size)"
end_game TERM
[ "$(screen_size)" = 1024x768 ] || e2e_fail "windowed play left the display at $(screen_size)"
e2e_say "ok: windowed play leaves the display at 1024x768"
