#!/usr/bin/env bash
# The game on a Wayland desktop (Debian's weston with XWayland, nested in a
# private X server for its keyboard and mouse), natively and through
# XWayland, windowed and full screen: the start screen is drawn, New game
# answers the mouse or the keys, Escape ends the game with status 0 and the
# desktop is left as it was; the settings tool saves natively; and on an
# output scaled to 200 % the native window shows the pictures and letters
# drawn for twice the pixels, pixel for pixel as a 2× window on X11 does,
# when started as the desktop starts it, with no driver named.
set -u
source "$(dirname "$0")/lib/lib.sh"
source "$(dirname "$0")/lib/weston.sh"
e2e_setup "$1"
trap 'e2e_stop_game; wl_stop_weston; e2e_cleanup' EXIT
for tool in weston Xwayland xrandr; do
  command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (bash scripts/deps.sh)"
done
[ -x "$E2E_BUILD/setup" ] || e2e_fail "$E2E_BUILD/setup is not built"
e2e_start_xvfb 2560x2048

# An output of 1280 × 1024: the window fits there at scale 1, and full
# screen shows the game at scale 2, centred with a 32-pixel band above and
# below.
OUT_W=1280 OUT_H=1024

# rung1_lit FILE SCALE: the first rung is lit (see e2e_lit_rung) in a
# picture drawn at SCALE from WIN_X, WIN_Y.
rung1_lit() {
  local s=$2
  [ "$(e2e_colour_count "$1" $((600 * s)) $((282 * s)) $((636 * s)) $((290 * s)) "$COLOUR_BRIGHT_BLUE" 12)" -ge $((150 * s * s)) ]
}
# wait_started SCALE SECONDS: waits until rung 1 is lit after the intro; the
# shot is left in START.
wait_started() {
  local deadline=$(($(date +%s) + $2))
  until wl_shot start && rung1_lit "$SHOT" "$1"; do
    e2e_game_running || e2e_fail "the game ended before its start screen showed"
    [ "$(date +%s)" -lt "$deadline" ] || e2e_fail "rung 1 is not lit within $2 s" "$SHOT"
    sleep 0.2
  done
  START=$SHOT
}
# wait_clock SCALE SECONDS: waits until New game's clock shows its digits.
wait_clock() {
  local s=$1 deadline=$(($(date +%s) + $2)) digits=0
  while :; do
    wl_shot clock
    digits=$(e2e_new_colour_stats "$SHOT" "$START" $((7 * s)) $((388 * s)) $((46 * s)) $((421 * s)) \
      "$COLOUR_MID_BLUE" 40 | cut -d' ' -f1)
    [ "$digits" -ge $((20 * s * s)) ] && return 0
    [ "$(date +%s)" -lt "$deadline" ] || e2e_fail "New game shows no clock digits ($digits pixels)" "$SHOT"
    sleep 0.2
  done
}
# The output is the desktop alone again: the background everywhere but the
# pointer, at its own size. (Weston repaints the place of a closed XWayland
# window when something moves there: the pointer is moved over it, as a
# player's would be.)
expect_desktop_back() {
  local tag=$1 deadline=$(($(date +%s) + 10)) bare n=0
  while :; do
    xdotool mousemove $((OUT_W / 2 + n % 2)) $((OUT_H / 2))
    n=$((n + 1))
    sleep 0.2
    wl_shot "$tag-after"
    bare=$(convert "$SHOT" -precision 12 -fuzz 1% -fill white -opaque "rgb(${WL_BACKGROUND// /,})" -fill black +opaque white \
      -format '%[fx:round(mean * w * h)]' info:)
    [ "$bare" -ge $((OUT_W * OUT_H - 2000)) ] && break
    [ "$(date +%s)" -lt "$deadline" ] || e2e_fail "$tag: the desktop is not back ($bare background pixels)" "$SHOT"
  done
  local size
  size=$(DISPLAY=$WL_XDISPLAY xrandr 2>/dev/null | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
  [ "$size" = "${OUT_W}x$OUT_H" ] || e2e_fail "$tag: XWayland's screen is $size afterwards"
}

wl_start_weston "$OUT_W" "$OUT_H" 1

# ---- the game: natively and through XWayland, windowed and full screen ----------
# how full input: each way to the screen starts New game once by mouse and
# once by key.
while read -r how full input; do
  tag="$how-$([ "$full" = 1 ] && echo full || echo window)"
  e2e_game_copy "$full,0"
  wl_start tarvo "$how"
  if [ "$full" = 1 ]; then
    scale=2
    wl_wait_window "$OUT_W" "$OUT_H" 20
    WIN_X=0 WIN_Y=32
    wl_shot full
    # Navy above the picture.
    [ "$(e2e_colour_count "$SHOT" 0 -32 "$OUT_W" 0 "0 0 64" 2)" = $((OUT_W * 32)) ] ||
      e2e_fail "$tag: the band above the picture is not navy" "$SHOT"
  else
    scale=1
    wl_wait_window 640 480 20
  fi
  wait_started "$scale" 20
  e2e_say "$tag: rung 1 lit, picture at $WIN_X,$WIN_Y, scale $scale"
  if [ "$input" = mouse ]; then
    e2e_move $((300 * scale)) $((250 * scale))
    e2e_click $((41 * scale)) $((470 * scale))
  else
    xdotool key n
  fi
  wait_clock "$scale" 10
  e2e_say "$tag: New game by $input, the clock runs"
  xdotool key Escape
  e2e_wait_exit 10000 || e2e_fail "$tag: Escape did not end the game"
  [ "$GAME_STATUS" = 0 ] || e2e_fail "$tag: the game ended with status $GAME_STATUS"
  expect_desktop_back "$tag"
done <<'CASES'
native 0 mouse
xwayland 0 key
native 1 key
xwayland 1 mouse
CASES

# ---- the settings tool saves natively ------------------------------------------------
e2e_game_copy "0,0"
cp "$E2E_BUILD/setup" "$E2E_GAME/"
wl_start setup native
wl_wait_window 182 104 20
e2e_expect_boxes 00 setup-before
e2e_click $SETUP_OBRAZ
e2e_expect_boxes 10 setup-ticked
e2e_click $SETUP_POUZIT
e2e_wait_exit 10000 || e2e_fail "the settings tool still runs after Použít"
[ "$GAME_STATUS" = 0 ] || e2e_fail "the settings tool ended with status $GAME_STATUS"
cmp -s "$E2E_GAME/setup.dat" <(printf '1,0\r\n') ||
  e2e_fail "setup.dat holds '$(od -An -c "$E2E_GAME/setup.dat" | tr -s ' ')' after Použít"
e2e_say "setup: full screen ticked and saved natively"
wl_stop_weston

# ---- an output scaled to 200 %: the native window as sharp as a 2× window on X11 -------
# The reference: the same game at --scale 2 straight on the X server.
e2e_game_copy "0,0"
(cd "$E2E_TMP" && exec env SDL_AUDIODRIVER=dummy "$E2E_GAME/tarvo" --scale 2 >"$E2E_TMP/game.out" 2>&1) &
GAME_PID=$!
WIN_ID=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zlatoklas III$' 2>/dev/null | head -n 1)
[ -n "$WIN_ID" ] || e2e_fail "the X11 window did not appear within 20 s"
eval "$(xdotool getwindowgeometry --shell "$WIN_ID" | sed -n 's/^X=/WIN_X=/p; s/^Y=/WIN_Y=/p')"
WL_W=2560 WL_H=2048
wait_started 2 20
reference="$E2E_TMP/reference.ppm"
mv "$START" "$reference"
xdotool key Escape
e2e_wait_exit 10000 || e2e_fail "Escape did not end the X11 game"
reference_x=$WIN_X reference_y=$WIN_Y

# Started as the desktop starts it: both displays there, the game's own
# choice of the way (XWayland would show the 1x picture enlarged, soft).
wl_start_weston "$OUT_W" "$OUT_H" 2
wl_start tarvo desktop
wl_wait_window 1280 960 20
wait_started 2 20
e2e_move 450 500  # the pointer on the bare middle, which is not compared
sleep 0.3
wl_shot scaled
# Everything the intro leaves still: the lifelines, the ladder with its
# letters and figures, the question bar, the plates with their letters and
# the strip below (the clock's date and time and the pointer change).
changed=0
for box in "0 40 360 200" "940 40 1280 720" "0 720 1280 960"; do
  read -r x0 y0 x1 y1 <<<"$box"
  size="$((x1 - x0))x$((y1 - y0))"
  convert "$SHOT" -crop "$size+$((WIN_X + x0))+$((WIN_Y + y0))" +repage "$E2E_TMP/mine.png"
  convert "$reference" -crop "$size+$((reference_x + x0))+$((reference_y + y0))" +repage "$E2E_TMP/theirs.png"
  n=$(compare -metric AE -fuzz 3% "$E2E_TMP/mine.png" "$E2E_TMP/theirs.png" null: 2>&1 | cut -d' ' -f1)
  changed=$((changed + ${n%.*}))
done
total=$((360 * 160 + 340 * 680 + 1280 * 240))
e2e_say "scale 2: $changed of $total pixels differ from the 2x window on X11"
[ "$changed" -le $((total / 1000)) ] || e2e_fail "at 200 % the window is not drawn as the 2x window on X11 ($changed pixels differ)" "$SHOT"
xdotool key Escape
e2e_wait_exit 10000 || e2e_fail "scale 2: Escape did not end the game"
[ "$GAME_STATUS" = 0 ] || e2e_fail "scale 2: the game ended with status $GAME_STATUS"
e2e_say "ok"
