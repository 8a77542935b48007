# Shared helpers of the Windows checks under Wine, sourced after
# tests/e2e/lib/lib.sh and e2e_setup: a Wine prefix of the run's own, and
# waiting for a program's window. Not a test of its own.

# wine_prefix: a quiet Wine in the run's temporary folder, without the
# runtime installers it would offer and without waiting for a window manager.
wine_prefix() {
  local tool
  for tool in wine wineserver; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
  done
  export WINEPREFIX="$E2E_TMP/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
  trap 'stop_wine; e2e_cleanup' EXIT
  local started
  started=$(date +%s)
  wineboot --init >"$E2E_TMP/wineboot.out" 2>&1 || e2e_fail "wineboot failed: $(tail -n 5 "$E2E_TMP/wineboot.out")"
  # There is no window manager here: Wine should not wait for one (it waits two
  # seconds for each window it thinks one manages to be withdrawn).
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 ||
    e2e_fail "cannot set up the Wine prefix"
  wineserver -w
  e2e_say "Wine prefix ready in $(($(date +%s) - started)) s"
}

stop_wine() {
  e2e_stop_game
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
}

# wine_window TITLE: waits for a visible window of that title; sets WIN_ID,
# WIN_X, WIN_Y, WIN_W, WIN_H.
wine_window() {
  WIN_ID=""
  local i
  for i in $(seq 1 60); do
    WIN_ID=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1)
    [ -n "$WIN_ID" ] && break
    e2e_game_running || e2e_fail "the program ended before its window '$1' appeared"
    sleep 0.5
  done
  [ -n "$WIN_ID" ] || e2e_fail "no window '$1' appeared within 30 s"
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$WIN_ID")"
  WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
}

# wine_run WINDOWS_PATH [VAR=value ...]: starts a program by its Windows path
# from the run's temporary folder (it must find its files by itself).
wine_run() {
  local program=$1
  shift
  (cd "$E2E_TMP" && exec env "$@" wine "$program" >"$E2E_TMP/game.out" 2>&1) &
  GAME_PID=$!
}

# end_game: End is clicked; the program must be gone within 5 s, with status 0.
end_game() {
  e2e_click_end
  e2e_wait_exit 5000 || e2e_fail "the game still runs 5 s after End"
  [ "$GAME_STATUS" = 0 ] || e2e_fail "End left the game with status $GAME_STATUS"
  wineserver -w
}
# wait_for_rung N NAME: retakes the screenshot (up to 10 s) until rung N is
# lit, then once more half a second later: the ladder reads as lit in the last
# ticks of its descent, while the lifeline panel is still sliding in.
wait_for_rung() {
  local i
  for i in $(seq 1 40); do
    e2e_shot "$2"
    if [ "$(e2e_lit_rung "$SHOT")" = "$1" ]; then
      sleep 0.5
      e2e_shot "$2"
      return 0
    fi
    sleep 0.25
  done
  e2e_fail "$2: rung $1 is not lit (rung $(e2e_lit_rung "$SHOT") is)"
}
