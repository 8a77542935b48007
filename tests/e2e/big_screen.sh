#!/usr/bin/env bash
# A 2560 × 1440 screen, as today's desktops have: the window opens at twice
# its size (1280 × 960), drawn sharp, and the pointer works on the scaled
# controls; --scale larger than the screen is held to what fits, with a word
# on stderr; the settings tool opens at the game's scale too; full-screen
# play on a screen that offers no 640 × 480 mode plays at the screen's own
# size, three times enlarged and centred on navy, and leaves the mode alone.
set -u
source "$(dirname "$0")/lib/lib.sh"
e2e_setup "$1"
command -v xrandr >/dev/null || e2e_fail "xrandr is not installed"
e2e_start_xvfb 2560x1440
screen_size() { xrandr | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'; }
xrandr | grep -q ' 640x480 ' && e2e_fail "the server offers 640x480: the fallback would not be tested"

# start PROGRAM TITLE [ARGS...]: a program of the copy, started from another
# folder, and its window.
start() {
  local program=$1 title=$2
  shift 2
  (cd "$E2E_TMP" && exec env SDL_AUDIODRIVER=dummy "$E2E_GAME/$program" "$@" >"$E2E_TMP/game.out" 2>&1) &
  GAME_PID=$!
  WIN_ID=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
  [ -n "$WIN_ID" ] || e2e_fail "the $program window did not appear within 20 s"
}

# expect_window "X=.. Y=.. WIDTH=.. HEIGHT=.." WHAT: waits (up to 5 s) for the
# window to lie there, as the window manager-less X server may take a moment.
expect_window() {
  local geometry=""
  for _ in $(seq 50); do
    geometry=$(xdotool getwindowgeometry --shell "$WIN_ID" | tr '\n' ' ')
    case $geometry in *"$1"*) return 0 ;; esac
    sleep 0.1
  done
  e2e_fail "$2: the window is $geometry, not $1"
}

# Gold pixels (the plate letters) in a window rectangle of a shot.
gold_count() {
  e2e_pixels "$1" "$2" "$3" "$4" "$5" | awk '$3 > 170 && $4 > 120 && $5 < 110 { n++ } END { print n + 0 }'
}

# wait_rest NAME SCALE LEFT: waits (up to 20 s) until the intro of a game
# drawn SCALE times from x LEFT is over: its picture, but for the ticking date
# and time, unchanged for 0.3 s (the pieces slide a few pixels a tick, so one
# repeated shot is not enough). The checks after it read SHOT.
wait_rest() {
  local s=$2 l=$3 previous="" since=0
  _rests() {
    local now still=1
    now=$(date +%s%3N)
    # Compared before the shot is kept: the one before is then overwritten.
    [ -n "$previous" ] && [ "$(e2e_diff "$previous" "$1" "$l" 0 $((l + 328 * s)) $((480 * s)))" = 0 ] &&
      [ "$(e2e_diff "$previous" "$1" $((l + 328 * s)) $((13 * s)) $((l + 640 * s)) $((480 * s)))" = 0 ] &&
      [ "$(e2e_diff "$previous" "$1" $((l + 464 * s)) 0 $((l + 640 * s)) $((13 * s)))" = 0 ] || still=0
    previous="$E2E_TMP/rest-previous.ppm"
    cp "$1" "$previous"
    [ "$still" = 1 ] || { since=$now; return 1; }
    [ $((now - since)) -ge 300 ]
  }
  e2e_wait_screen "$1" 20 _rests || e2e_say "$1: the game did not come to rest within 20 s"
}

# ---- windowed, scale 2 -----------------------------------------------------------
e2e_game_copy "0,0"
E2E_WINDOW_SIZE=1280x960 e2e_start_game
[ "$WIN_X,$WIN_Y" = "640,240" ] || e2e_fail "the window is at $WIN_X,$WIN_Y, not centred at 640,240"
e2e_move 600 500  # the bare window
wait_rest rest 2 0
rest=$SHOT
# The letter of plate A, drawn at twice the size where plate A lies twice as far out.
gold=$(gold_count "$rest" 332 790 392 832)
e2e_say "plate A's letter at scale 2: $gold gold pixels"
[ "$gold" -ge 60 ] || e2e_fail "plate A's letter is not where scale 2 puts it"
# The pointer on the scaled 50:50 lights it.
e2e_move 72 76
lit_now() { lit=$(e2e_diff "$rest" "$1" 6 50 144 108); [ "$lit" -ge 1000 ]; }
e2e_wait_screen lit 10 lit_now
e2e_say "50:50 under the pointer: $lit pixels changed"
[ "$lit" -ge 1000 ] || e2e_fail "the pointer on the scaled 50:50 did not light it"
# A click at the scaled NOVÁ HRA starts the game: the clock shows its digits.
e2e_click 82 940
clock_shown() { digits=$(e2e_colour_count "$1" 8 770 100 840 "$COLOUR_MID_BLUE" 30); [ "$digits" -ge 80 ]; }
e2e_wait_screen game 10 clock_shown
e2e_say "clock digits at scale 2: $digits pixels"
[ "$digits" -ge 80 ] || e2e_fail "a click at the scaled NOVÁ HRA did not start the game"
xdotool key Escape
e2e_wait_exit 5000 || e2e_fail "Escape did not end the game"
[ "$GAME_STATUS" = 0 ] || e2e_fail "the game ended with status $GAME_STATUS"

# ---- --scale 4 would not fit: scale 3, the most that does ---------------------------
e2e_game_copy "0,0"
start tarvo 'Zlatoklas III' --scale 4
expect_window "X=320 Y=0 WIDTH=1920 HEIGHT=1440" "--scale 4"
WIN_X=320 WIN_Y=0
for _ in $(seq 50); do
  e2e_shot scale4
  gold=$(gold_count "$SHOT" 498 1185 588 1248)
  [ "$gold" -ge 120 ] && break
  sleep 0.1
done
e2e_say "--scale 4 held to 3: plate A's letter $gold gold pixels"
[ "$gold" -ge 120 ] || e2e_fail "--scale 4: plate A's letter is not where scale 3 puts it"
[ "$(grep -c . "$E2E_TMP/game.out")" = 1 ] && grep -q -- '--scale 3' "$E2E_TMP/game.out" ||
  e2e_fail "--scale 4: expected one line on stderr saying it plays at scale 3"
xdotool key Escape
e2e_wait_exit 5000 || e2e_fail "Escape did not end the game at --scale 4"

# ---- the settings tool at the game's scale ------------------------------------------
cp "$E2E_BUILD/setup" "$E2E_GAME/"
printf '1,0\r\n' >"$E2E_GAME/setup.dat"
start setup 'Tarvo - SETUP'
expect_window "X=1098 Y=616 WIDTH=364 HEIGHT=208" "the settings tool at scale 2"
WIN_X=1098 WIN_Y=616
# Its boxes drawn twice as large, and the pointer on them where they are drawn.
read -r ox oy <<<"$SETUP_OBRAZ"
read -r hx hy <<<"$SETUP_HUDBA"
# expect_boxes OBRAZ_HUDBA NAME: waits (up to 5 s) for the boxes to show that.
expect_boxes() {
  local got=""
  for _ in $(seq 50); do
    e2e_shot "$2"
    got="$(e2e_box_state "$SHOT" "$ox" "$oy" 2)$(e2e_box_state "$SHOT" "$hx" "$hy" 2)"
    [ "$got" = "$1" ] && return 0
    sleep 0.1
  done
  e2e_fail "the settings tool at scale 2 shows its boxes $got, not $1" "$SHOT"
}
expect_boxes 10 setup
e2e_click $((2 * hx + 10)) $((2 * hy + 10))
expect_boxes 11 setup-music
read -r px py <<<"$SETUP_POUZIT"
e2e_click $((2 * px + 1)) $((2 * py + 1))
e2e_wait_exit 5000 || e2e_fail "Použít at scale 2 did not close the settings tool"
cmp -s "$E2E_GAME/setup.dat" <(printf '1,1\r\n') || e2e_fail "Použít at scale 2 saved $(od -An -c "$E2E_GAME/setup.dat")"
e2e_say "ok: the settings tool at scale 2, its boxes read and clicked where they are drawn"

# ---- full screen on a screen with no 640 × 480 mode ---------------------------------
e2e_game_copy "1,0"
start tarvo 'Zlatoklas III'
expect_window "X=0 Y=0 WIDTH=2560 HEIGHT=1440" "full screen"
[ "$(screen_size)" = 2560x1440 ] || e2e_fail "the display mode changed to $(screen_size)"
WIN_X=0 WIN_Y=0
e2e_move 1500 700
wait_rest full 3 320
# Centred at scale 3: 1920 × 1440 from x 320, navy on both sides.
margin=$(e2e_colour_count "$SHOT" 0 0 318 1440 "0 0 64" 2)
e2e_say "left margin: $margin of $((318 * 1440)) pixels navy"
[ "$margin" = $((318 * 1440)) ] || e2e_fail "the margin left of the game is not navy"
gold=$(gold_count "$SHOT" $((320 + 498)) 1185 $((320 + 588)) 1248)
e2e_say "plate A's letter at scale 3: $gold gold pixels"
[ "$gold" -ge 120 ] || e2e_fail "plate A's letter is not where scale 3 puts it"
e2e_click $((320 + 123)) 1410
full_clock_shown() {
  digits=$(e2e_colour_count "$1" $((320 + 12)) 1155 $((320 + 150)) 1260 "$COLOUR_MID_BLUE" 30)
  [ "$digits" -ge 180 ]
}
e2e_wait_screen fullgame 10 full_clock_shown
e2e_say "clock digits at scale 3: $digits pixels"
[ "$digits" -ge 180 ] || e2e_fail "a click at NOVÁ HRA in full screen did not start the game"
# The key lock holds, seen from another program, and the game's own keys work.
[ "$("$E2E_BUILD/tools/grab_probe")" = held ] || e2e_fail "full screen at the display's size: another program could take the keyboard"
xdotool key Escape
e2e_wait_exit 5000 || e2e_fail "Escape did not end the full-screen game"
[ "$GAME_STATUS" = 0 ] || e2e_fail "the full-screen game ended with status $GAME_STATUS"
[ "$(screen_size)" = 2560x1440 ] || e2e_fail "after the game the display is $(screen_size)"
grep -q "full screen at its own size" "$E2E_TMP/game.out" || e2e_fail "the game did not say it plays at the screen's own size"
e2e_say "ok"
