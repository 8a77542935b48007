#!/usr/bin/env bash
# Full-screen play across displays: a small one (1024 × 768) and a large one
# (2560 × 1440), each with and without a 640 × 480 mode, each without a
# window manager and under openbox. Whatever the display, the player sees the
# whole game, pixel for pixel as a window of that scale shows it, centred:
# in the 640 × 480 mode the game at scale 1 fills the screen; without it the
# game is enlarged by the largest whole number that fits and the margin
# around it is navy and nothing else (no hidden field ever shows there).
# NOVÁ HRA answers the pointer where it is drawn, KONEC ends the game and the
# display is as it was.
set -u
source "$(dirname "$0")/lib/lib.sh"
e2e_setup "$1"
command -v xrandr >/dev/null || e2e_fail "xrandr is not installed"

NAVY="rgb(0,0,64)"
# The date and time (top middle) change every second: left out of every comparison.
CLOCK_TEXT="328 0 464 13"

# start SETTINGS [ARGS...]: the game with that setup.dat and those arguments.
start() {
  e2e_game_copy "$1"
  shift
  (cd "$E2E_TMP" && exec env SDL_AUDIODRIVER=dummy "$E2E_GAME/tarvo" "$@" >"$E2E_TMP/game.out" 2>&1) &
  GAME_PID=$!
  WIN_ID=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zlatoklas III$' 2>/dev/null | head -n 1)
  [ -n "$WIN_ID" ] || e2e_fail "the game window did not appear within 20 s"
}

window_geometry() {
  xdotool getwindowgeometry --shell "$WIN_ID" 2>/dev/null | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=//p' | paste -sd' '
}

# game_crop SHOT X Y SCALE OUT: the game's 640 × 480 area at that scale from
# (X, Y) on the screen, the date and time blacked out.
game_crop() {
  local s=$4 x0 y0 x1 y1
  read -r x0 y0 x1 y1 <<<"$CLOCK_TEXT"
  convert "$1" -crop "$((640 * s))x$((480 * s))+$2+$3" +repage -fill black \
    -draw "rectangle $((x0 * s)),$((y0 * s)) $((x1 * s - 1)),$((y1 * s - 1))" "$5"
}

# At screen pixel (X, Y): a form pixel's centre at scale S from origin OX OY.
form_click() {  # OX OY S FX FY
  timeout 5 xdotool mousemove --sync $(($1 + $4 * $3 + $3 / 2)) $(($2 + $5 * $3 + $3 / 2)) 2>/dev/null
  xdotool click 1
}
form_move() {
  local x=$(($1 + $4 * $3 + $3 / 2)) y=$(($2 + $5 * $3 + $3 / 2))
  [ "$(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | paste -sd' ')" = "$x $y" ] && return 0
  timeout 5 xdotool mousemove --sync "$x" "$y" 2>/dev/null
}

# wait_for_rest OX OY S REF TAG: waits (up to 15 s) until the game's area at
# that place and scale shows exactly what REF shows, the intro over.
wait_for_rest() {
  local ox=$1 oy=$2 s=$3 ref=$4 tag=$5 differ=""
  local deadline=$(($(date +%s) + 15))
  while :; do
    e2e_shot "$tag"
    game_crop "$SHOT" "$ox" "$oy" "$s" "$E2E_TMP/crop.png"
    differ=$(compare -metric AE "$E2E_TMP/crop.png" "$ref" null: 2>&1 | cut -d' ' -f1)
    [ "$differ" = 0 ] && return 0
    [ "$(date +%s)" -ge "$deadline" ] && break
    sleep 0.2
  done
  e2e_fail "$tag: the game at scale $s from $ox,$oy is not the whole game as a window shows it ($differ pixels differ; window $(window_geometry), screen $(e2e_screen_size))"
}

# reference S: the game after its intro, windowed at scale S, as the player sees it.
reference() {
  local s=$1
  start 0,1 --scale "$s"
  local X Y
  read -r X Y _ <<<"$(window_geometry)"
  form_move "$X" "$Y" "$s" 300 250
  # The intro's last move (rung 1 lit) and then two shots alike.
  local prev="" deadline=$(($(date +%s) + 15))
  while :; do
    e2e_shot "reference-$s"
    game_crop "$SHOT" "$X" "$Y" "$s" "$E2E_TMP/ref-$s.png"
    if [ -n "$prev" ] && [ "$(compare -metric AE "$E2E_TMP/ref-$s.png" "$prev" null: 2>&1 | cut -d' ' -f1)" = 0 ]; then
      break
    fi
    cp "$E2E_TMP/ref-$s.png" "$E2E_TMP/ref-prev.png"
    prev="$E2E_TMP/ref-prev.png"
    [ "$(date +%s)" -ge "$deadline" ] && e2e_fail "the windowed game at scale $s did not come to rest"
    sleep 0.5
  done
  # The lit rung shows the intro is over, not frozen at its start.
  WIN_X=$X WIN_Y=$Y
  [ "$s" = 1 ] && { [ "$(e2e_lit_rung "$SHOT")" = 1 ] || e2e_fail "reference: rung 1 is not lit" "$SHOT"; }
  form_click "$X" "$Y" "$s" 134 470
  e2e_wait_exit 10000 || e2e_fail "the windowed reference game did not end on KONEC"
}

# play DISPLAY MODE WM: one full-screen game; MODE is "with" or "without" a
# 640 × 480 mode on offer.
play() {
  local display=$1 mode=$2 wm=$3
  local tag="$display-$mode-$wm" dw=${display%x*} dh=${display#*x}
  local s ox oy screen
  if [ "$mode" = with ]; then
    s=1 ox=0 oy=0 screen=640x480
  else
    s=$((dw / 640 < dh / 480 ? dw / 640 : dh / 480))
    ox=$(((dw - 640 * s) / 2)) oy=$(((dh - 480 * s) / 2)) screen=$display
  fi
  start 1,1  # music on: its hidden field holds a word that must never show
  e2e_wait_for_size "$screen" 10 || e2e_fail "$tag: the display is $(e2e_screen_size), not $screen"
  form_move "$ox" "$oy" "$s" 300 250
  wait_for_rest "$ox" "$oy" "$s" "$E2E_TMP/ref-$s.png" "$tag"
  local rest=$SHOT
  # Nothing but navy around the game.
  local sw sh foreign
  sw=${screen%x*} sh=${screen#*x}
  foreign=$(convert "$rest" -crop "${sw}x$sh+0+0" +repage -fill "$NAVY" \
    -draw "rectangle $ox,$oy $((ox + 640 * s - 1)),$((oy + 480 * s - 1))" \
    -fill black -opaque "$NAVY" -fill white +opaque black -format '%[fx:round(mean*w*h)]' info:)
  [ "$foreign" = 0 ] || e2e_fail "$tag: $foreign pixels of the margin are not navy" "$rest"
  # NOVÁ HRA where it is drawn starts the game: the clock's digits appear.
  form_click "$ox" "$oy" "$s" 41 470
  form_move "$ox" "$oy" "$s" 300 250
  local changed=0 deadline=$(($(date +%s) + 5))
  WIN_X=$ox WIN_Y=$oy
  while [ "$changed" -lt $((20 * s * s)) ] && [ "$(date +%s)" -lt "$deadline" ]; do
    sleep 0.1
    e2e_shot "$tag-game"
    changed=$(e2e_diff "$rest" "$SHOT" $((7 * s)) $((388 * s)) $((46 * s)) $((421 * s)))
  done
  [ "$changed" -ge $((20 * s * s)) ] || e2e_fail "$tag: a click on NOVÁ HRA did not start the clock" "$SHOT"
  # KONEC where it is drawn ends the game, and the display is as it was.
  form_click "$ox" "$oy" "$s" 134 470
  e2e_wait_exit 10000 || e2e_fail "$tag: the game still runs 10 s after KONEC"
  [ "$GAME_STATUS" = 0 ] || e2e_fail "$tag: KONEC ended the game with status $GAME_STATUS"
  e2e_wait_for_size "$display" 5 || e2e_fail "$tag: after the game the display is $(e2e_screen_size)"
  e2e_say "ok: $tag: the whole game at scale $s from $ox,$oy, margin navy, NOVÁ HRA and KONEC answer"
}

# each_wm DISPLAY MODE: the game without a window manager, then under openbox.
each_wm() {
  play "$1" "$2" none
  e2e_start_wm
  play "$1" "$2" openbox
  e2e_stop_wm
}

for display in 1024x768 2560x1440; do
  e2e_start_xvfb "$display"
  case $display in
    1024x768) reference 1 ;;
    2560x1440) reference 3 ;;
  esac
  each_wm "$display" without
  e2e_add_640x480
  each_wm "$display" with
  e2e_stop_xvfb
done
