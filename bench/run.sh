#!/usr/bin/env bash
# Runs every benchmark of the game and prints one table:
#   bash bench/run.sh BUILD_DIR
# The game and the floor programs (bench_floor: plain SDL2 with the same
# window, woken 64 times a second, redrawn once a second; bench_floor
# --sleep: the same window asleep until its once-a-second change) run under a
# private 2560 × 1440 Xvfb with sound to SDL's dummy driver and music off; the
# game at --scale 1 unless the figure says 2. Needs Xvfb, xdotool and
# xwininfo; takes about five minutes.
set -euo pipefail
build=$(cd "${1:?usage: bash bench/run.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib/lib.sh"
E2E_NAME=bench
E2E_BUILD=$build
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zk-bench.XXXXXX")
trap e2e_cleanup EXIT
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "bench: $tool is not installed"; exit 1; }
done
for program in tarvo bench/bench_floor bench/bench_tick_pacing bench/bench_tick_cost; do
  [ -x "$build/$program" ] || { echo "bench: $build/$program is not built"; exit 1; }
done
e2e_start_xvfb 2560x1440
e2e_game_copy "0,0"
export SDL_AUDIODRIVER=dummy

now_ms() { date +%s%3N; }
# CPU nanoseconds a process's threads have run so far. The scheduler's own
# account is exact to the nanosecond, where utime + stime of /proc/PID/stat
# count whole 10 ms clock ticks: too coarse for a program that idles.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d", s }'; }
# Waits until a window of that name is on screen; prints the ms it took from $2.
wait_window() {
  local name=$1 since=$2
  until xwininfo -name "$name" 2>/dev/null | grep -q IsViewable; do sleep 0.002; done
  echo $(($(now_ms) - since))
}
# CPU seconds per minute of a process over the next $2 seconds.
cpu_per_minute() {
  local pid=$1 seconds=$2 c0 c1 t0 t1
  c0=$(cpu_ns "$pid")
  t0=$(now_ms)
  sleep "$seconds"
  c1=$(cpu_ns "$pid")
  t1=$(now_ms)
  awk -v c="$((c1 - c0))" -v ms="$((t1 - t0))" 'BEGIN { printf "%.3f", c / 1e9 / (ms / 1000) * 60 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# launch PROGRAM WINDOW-NAME [ARGS...]: starts a program from the game's
# folder; PID, and the ms until its window showed.
launch() {
  local program=$1 name=$2 t0
  shift 2
  t0=$(now_ms)
  (cd "$E2E_GAME" && exec "$program" "$@" >/dev/null 2>&1) &
  PID=$!
  SHOWN_MS=$(wait_window "$name" "$t0")
}
finish() {
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
}
# Peak resident memory in MB.
peak_rss() { awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

echo "bench: display $DISPLAY, $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')" >&2

# ---- start-up and memory: nine starts of each, taken in turns ------------------
# In turns, so that whatever else the machine does falls on both alike.
declare -A start_ms rss_mb times peaks
for i in 1 2 3 4 5 6 7 8 9; do
  for who in game game2 floor; do
    case $who in
      game) launch "$E2E_GAME/tarvo" "Zlatoklas III" --scale 1 ;;
      game2) launch "$E2E_GAME/tarvo" "Zlatoklas III" --scale 2 ;;
      floor) launch "$build/bench/bench_floor" floor ;;
    esac
    times[$who]+="$SHOWN_MS "
    sleep 2.5
    peaks[$who]+="$(peak_rss "$PID") "
    finish
  done
done
for who in game game2 floor; do
  start_ms[$who]=$(printf '%s\n' ${times[$who]} | median)
  rss_mb[$who]=$(printf '%s\n' ${peaks[$who]} | median)
  echo "bench: $who start-up ms ${times[$who]}; peak RSS MB ${peaks[$who]}" >&2
done

# ---- CPU: intro, start screen, a question with the clock running ------------------
launch "$E2E_GAME/tarvo" "Zlatoklas III" --scale 1
cpu_game_intro=$(cpu_per_minute "$PID" 1.5)
sleep 1.5
cpu_game_rest=$(cpu_per_minute "$PID" 30)
WIN_ID=$(xdotool search --name '^Zlatoklas III$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$WIN_ID" | sed -n 's/^X=/WIN_X=/p; s/^Y=/WIN_Y=/p')"
e2e_move 300 250
e2e_click_new_game
e2e_move 300 250
sleep 0.5
cpu_game_question=$(cpu_per_minute "$PID" 30)
finish

launch "$build/bench/bench_floor" floor
cpu_floor_intro=$(cpu_per_minute "$PID" 1.5)
sleep 1.5
cpu_floor_rest=$(cpu_per_minute "$PID" 30)
cpu_floor_question=$(cpu_per_minute "$PID" 30)
finish

# The floor of a program that sleeps until its once-a-second change.
launch "$build/bench/bench_floor" floor --sleep
sleep 3
cpu_sleep_rest=$(cpu_per_minute "$PID" 30)
finish

# The game at scale 2, at rest on the start screen.
launch "$E2E_GAME/tarvo" "Zlatoklas III" --scale 2
sleep 3
cpu_game2_rest=$(cpu_per_minute "$PID" 30)
finish
exe_kb=$(( $(stat -c %s "$E2E_GAME/tarvo") / 1024 ))
strip -o "$E2E_TMP/tarvo.stripped" "$E2E_GAME/tarvo"
exe_stripped_kb=$(( $(stat -c %s "$E2E_TMP/tarvo.stripped") / 1024 ))
pack_kb=$(( $(stat -c %s "$build/generated/game.pack") / 1024 ))

# ---- tick pacing of the real loop, and the cost of a tick and a redraw -----------
pacing=$(cd "$E2E_GAME" && "$build/bench/bench_tick_pacing" 10)
rate=$(echo "$pacing" | sed -n 's/.*: \([0-9.]*\) per second/\1/p')
read -r late_median late_p99 late_max missed <<<"$(echo "$pacing" |
  sed -n 's/lateness ms: median \([0-9.]*\) p99 \([0-9.]*\) max \([0-9.]*\); periods missed \([0-9]*\)/\1 \2 \3 \4/p')"
costs=$("$build/bench/bench_tick_cost")
tick_us=$(echo "$costs" | sed -n 's/.*playing median \([0-9.]*\).*/\1/p')
tick_intro_us=$(echo "$costs" | sed -n 's/tick us: intro median \([0-9.]*\).*/\1/p')
redraw_us=$(echo "$costs" | sed -n 's/redraw us: median \([0-9.]*\).*/\1/p')

verdict() { awk "BEGIN { exit !($1) }" && echo met || echo MISSED; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f×", a / b; else print "—" }'; }

cat <<TABLE
| Figure | Game | Floor | Target | Result |
|---|---|---|---|---|
| Ticks per second (10 s, real loop) | $rate | 64 | 64 ± 0.5 % | $(verdict "$rate >= 63.68 && $rate <= 64.32") |
| Tick lateness median / p99 / max (ms) | $late_median / $late_p99 / $late_max | | | periods missed: $missed |
| CPU s per minute, intro (first 1.5 s) | $cpu_game_intro | $cpu_floor_intro | | $(ratio "$cpu_game_intro" "$cpu_floor_intro") |
| CPU s per minute, start screen | $cpu_game_rest | $cpu_floor_rest | ≤ 1.5 × floor | $(ratio "$cpu_game_rest" "$cpu_floor_rest") $(verdict "$cpu_game_rest <= 1.5 * $cpu_floor_rest") |
| CPU s per minute, question with clock | $cpu_game_question | $cpu_floor_question | ≤ 1.5 × floor | $(ratio "$cpu_game_question" "$cpu_floor_question") $(verdict "$cpu_game_question <= 1.5 * $cpu_floor_question") |
| CPU s per minute, start screen, against the sleeping floor | $cpu_game_rest | $cpu_sleep_rest | ≤ 2 × sleeping floor | $(ratio "$cpu_game_rest" "$cpu_sleep_rest") $(verdict "$cpu_game_rest <= 2 * $cpu_sleep_rest") |
| CPU s per minute, question, against the sleeping floor | $cpu_game_question | $cpu_sleep_rest | ≤ 2 × sleeping floor | $(ratio "$cpu_game_question" "$cpu_sleep_rest") $(verdict "$cpu_game_question <= 2 * $cpu_sleep_rest") |
| CPU s per minute, start screen at scale 2 | $cpu_game2_rest | $cpu_game_rest (scale 1) | ≤ 1.5 × scale 1 | $(ratio "$cpu_game2_rest" "$cpu_game_rest") $(verdict "$cpu_game2_rest <= 1.5 * $cpu_game_rest") |
| Start-up to window shown (ms, median of 9) | ${start_ms[game]} | ${start_ms[floor]} | ≤ floor + 100 | $(verdict "${start_ms[game]} <= ${start_ms[floor]} + 100") |
| Peak RSS (MB, median of 9) | ${rss_mb[game]} | ${rss_mb[floor]} | ≤ floor + 20 | $(verdict "${rss_mb[game]} <= ${rss_mb[floor]} + 20") |
| Peak RSS at scale 2 (MB, median of 9) | ${rss_mb[game2]} | ${rss_mb[floor]} | | |
| Start-up at scale 2 (ms, median of 9) | ${start_ms[game2]} | ${start_ms[floor]} | | |
| Size of the tarvo executable (KB): as built / stripped; of it the art pack | $exe_kb / $exe_stripped_kb; $pack_kb | | | |
| One tick, median (µs): intro / playing | $tick_intro_us / $tick_us | | | |
| One full redraw, median (µs) | $redraw_us | | | |
TABLE
