#!/usr/bin/env bash
# Without a display the game says so in one line, naming the variables that
# tell it where one is, and exits with status 1.
set -u
source "$(dirname "$0")/lib/lib.sh"
E2E_NAME=game_no_display
BUILD=$(cd "$1" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zk-e2e-nodisplay.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"
cp "$BUILD/tarvo" "$tmp/"
cp -r "$BUILD/data" "$tmp/data"
printf '0,0\r\n' >"$tmp/setup.dat"

# A desktop session without X: no DISPLAY, no Wayland socket, but the
# runtime folder every login session has (without one libwayland prints a
# complaint of its own while SDL probes for Wayland).
timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$tmp/runtime" SDL_AUDIODRIVER=dummy \
  "$tmp/tarvo" >"$tmp/out" 2>&1
status=$?
[ "$status" = 1 ] || { echo "[$E2E_NAME] FAIL: exit status $status, not 1"; cat "$tmp/out"; exit 1; }
lines=$(grep -c '' "$tmp/out")
[ "$lines" = 1 ] || { echo "[$E2E_NAME] FAIL: $lines lines printed, not one:"; cat "$tmp/out"; exit 1; }
# It names both places a display is looked for: X's and Wayland's.
for name in DISPLAY WAYLAND_DISPLAY; do
  grep -qw "$name" "$tmp/out" || { echo "[$E2E_NAME] FAIL: the line does not name $name:"; cat "$tmp/out"; exit 1; }
done
# In Czech, as every word for the player.
grep -q 'obrazovka' "$tmp/out" && ! grep -qiwE 'no|not|cannot|is|the' "$tmp/out" ||
  { echo "[$E2E_NAME] FAIL: the line is not Czech:"; cat "$tmp/out"; exit 1; }
echo "[$E2E_NAME] ok: exit 1 with: $(cat "$tmp/out")"
