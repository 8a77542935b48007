#!/usr/bin/env bash
# Without its data folder the game plays on in silence: it still draws, New
# game still starts the clock, and End still ends it with status 0, at once
# since there is no sound to wait for.
set -u
source "$(dirname "$0")/lib/lib.sh"
e2e_setup "$1"
command -v sox >/dev/null || e2e_fail "sox is not installed"
e2e_start_xvfb
e2e_game_copy "0,1" nodata
out="$E2E_TMP/sound.raw"
e2e_start_game_recorded "$out"
e2e_wait_intro start
start=$SHOT
[ "$(e2e_lit_rung "$SHOT")" = 1 ] || e2e_fail "the ladder with rung 1 lit is not drawn" "$SHOT"
e2e_click_new_game
# The clock's mid-blue digits, new since the start.
clock_shown() {
  digits=$(e2e_new_colour_stats "$1" "$start" 7 388 46 421 "$COLOUR_MID_BLUE" 40 | cut -d' ' -f1)
  [ "$digits" -ge 20 ]
}
e2e_wait_screen playing 10 clock_shown || e2e_fail "New game shows no clock ($digits mid-blue pixels)" "$SHOT"
e2e_say "ok: without data the game draws and New game starts the clock"

started=$(date +%s%3N)
e2e_click_end
e2e_wait_exit 1000 || e2e_fail "End did not end the game within a second" "$SHOT"
took=$(($(date +%s%3N) - started))
[ "$GAME_STATUS" = 0 ] || e2e_fail "End left the game with status $GAME_STATUS"
peak=$(e2e_peak "$out" 0)
[ -s "$out" ] || e2e_fail "the sound output was never opened"
awk -v p="$peak" 'BEGIN { exit !(p < 0.002) }' || e2e_fail "something sounded without the data folder (peak $peak)"
e2e_say "ok: End ended it with status 0 after $took ms; the output stayed silent (peak $peak)"
