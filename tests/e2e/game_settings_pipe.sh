#!/usr/bin/env bash
# A setup.dat that is a pipe: the game does not wait on it. Its window comes
# up and draws, it says once on stderr that it plays with the defaults, and
# End ends it with status 0; the pipe is still a pipe afterwards.
set -u
source "$(dirname "$0")/lib/lib.sh"
e2e_setup "$1"
e2e_start_xvfb
e2e_game_copy "0,0"
rm "$E2E_GAME/setup.dat"
mkfifo "$E2E_GAME/setup.dat"

e2e_start_game
e2e_wait_intro started
[ "$(e2e_lit_rung "$SHOT")" = 1 ] || e2e_fail "the game did not draw its ladder with rung 1 lit" "$SHOT"
[ "$(grep -c . "$E2E_TMP/game.out")" = 1 ] && grep -q 'setup.dat' "$E2E_TMP/game.out" ||
  e2e_fail "expected one line about setup.dat on stderr"
e2e_say "ok: the window came up and drew; stderr: $(cat "$E2E_TMP/game.out")"

e2e_click_end
e2e_wait_exit 10000 || e2e_fail "End did not end the game within 10 s" "$SHOT"
[ "$GAME_STATUS" = 0 ] || e2e_fail "End left the game with status $GAME_STATUS"
[ -p "$E2E_GAME/setup.dat" ] || e2e_fail "setup.dat is no longer the pipe it was"
e2e_say "ok: End ended it with status 0 and the pipe is untouched"
