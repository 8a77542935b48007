#!/usr/bin/env bash
# The game's two ways onto a Wayland desktop, against X11 itself:
#   bash bench/wayland.sh BUILD_DIR
# Under Debian's weston (nested in a private Xvfb, as tests/e2e/wayland.sh
# runs it), with an output of 1280 × 1024 at scale 1 and at scale 2: the game
# natively (its own surface shown through SDL's renderer, OpenGL by Mesa's
# llvmpipe on a machine without a GPU) and through XWayland (the X11
# software surface); and straight on the Xvfb for comparison. Per way: CPU
# seconds per minute on the start screen at rest (the game, and the display
# server that shows it: weston, plus Xwayland or Xvfb) and the game's peak
# resident memory. Sound to SDL's dummy driver, music off. About two minutes.
set -euo pipefail
build=$(cd "${1:?usage: bash bench/wayland.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib/lib.sh"
source "$here/../tests/e2e/lib/weston.sh"
E2E_NAME=bench-wayland
E2E_BUILD=$build
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zk-bench.XXXXXX")
E2E_FAILS="$build/bench-failures"
trap 'e2e_stop_game; wl_stop_weston; e2e_cleanup' EXIT
for tool in Xvfb xdotool weston Xwayland; do
  command -v "$tool" >/dev/null || { echo "bench: $tool is not installed"; exit 1; }
done
[ -x "$build/tarvo" ] || { echo "bench: $build/tarvo is not built"; exit 1; }
SECONDS_AT_REST=${SECONDS_AT_REST:-20}
e2e_start_xvfb 2560x2048
e2e_game_copy "0,0"

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d", s }'; }
now_ms() { date +%s%3N; }
peak_rss() { awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
per_minute() { awk -v c="$1" -v ms="$2" 'BEGIN { printf "%.3f", c / 1e9 / (ms / 1000) * 60 }'; }

# measure LABEL SERVERS: the game (GAME_PID) at rest on its start screen,
# and the display server's processes (SERVERS, a command that prints them);
# one table row.
measure() {
  local label=$1 pid
  sleep 5  # the intro is over, the window at rest
  set -- $(eval "$2")
  local g0 s0=0 t0 g1 s1=0 t1
  g0=$(cpu_ns "$GAME_PID")
  for pid in "$@"; do s0=$((s0 + $(cpu_ns "$pid"))); done
  t0=$(now_ms)
  sleep "$SECONDS_AT_REST"
  g1=$(cpu_ns "$GAME_PID")
  for pid in "$@"; do s1=$((s1 + $(cpu_ns "$pid"))); done
  t1=$(now_ms)
  echo "| $label | $(per_minute $((g1 - g0)) $((t1 - t0))) | $(per_minute $((s1 - s0)) $((t1 - t0))) | $(peak_rss "$GAME_PID") |"
  e2e_stop_game
}

echo "bench: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)" >&2
echo "| Way onto the screen | Game CPU s/min at rest | Display server CPU s/min | Game peak RSS MB |"
echo "|---|---|---|---|"

(cd "$E2E_TMP" && exec env SDL_AUDIODRIVER=dummy "$E2E_GAME/tarvo" --scale 1 >/dev/null 2>&1) &
GAME_PID=$!
measure "X11 (Xvfb), window 640 × 480" 'echo $XVFB_PID'

for scale in 1 2; do
  wl_start_weston 1280 1024 "$scale"
  wl_start tarvo native
  measure "Wayland native, output scale $scale ($((640 * scale)) × $((480 * scale)) pixels)" 'echo $WESTON_PID'
  wl_start tarvo xwayland
  measure "XWayland, output scale $scale" 'echo $WESTON_PID $(pgrep -n -P $WESTON_PID Xwayland)'
  wl_stop_weston
done
