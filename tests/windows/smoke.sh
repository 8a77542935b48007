#!/usr/bin/env bash
# The Windows zip under Wine, in a private X server: unpacked into a folder
# whose name has Czech letters and spaces, the game shows its screen as the
# Linux build does, plays (clock, audience poll), records its music through
# SDL's disk driver and ends on End with status 0; the settings tool writes
# exactly what its boxes show; without setup.dat the game says so and plays.
#
#   smoke.sh ZIP HOST_BUILD    (HOST_BUILD: the Linux build, for comparison)
set -u
zip=$(realpath "$1")
source "$(dirname "$0")/../e2e/lib/lib.sh"
e2e_setup "$2"
for tool in wine wineserver unzip sox; do
  command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
done
e2e_start_xvfb

# A Wine of our own, quiet and without the runtime installers it would offer.
export WINEPREFIX="$E2E_TMP/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
stop_wine() {
  e2e_stop_game
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
}
trap 'stop_wine; e2e_cleanup' EXIT
started=$(date +%s)
wineboot --init >"$E2E_TMP/wineboot.out" 2>&1 || e2e_fail "wineboot failed: $(tail -n 5 "$E2E_TMP/wineboot.out")"
# There is no window manager here: Wine should not wait for one (it waits two
# seconds for each window it thinks one manages to be withdrawn).
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 ||
  e2e_fail "cannot set up the Wine prefix"
wineserver -w
e2e_say "Wine prefix ready in $(($(date +%s) - started)) s"

folder="$WINEPREFIX/drive_c/Hry/Zlatoklas – čeština"
mkdir -p "$folder"
(cd "$folder" && unzip -q "$zip") || e2e_fail "cannot unpack $zip"
for f in tarvo.exe setup.exe setup.dat data/dobre.wav data/hudba.mp3 fonts/LiberationSans-Bold.ttf NOTICES.txt; do
  [ -f "$folder/$f" ] || e2e_fail "the zip has no $f"
done
cmp -s "$folder/setup.dat" <(printf '0,1\r\n') || e2e_fail "the zip's setup.dat is not 0,1 CR LF"
E2E_GAME=$folder

# wine_start PROGRAM TITLE [VAR=value ...]: starts a program of the zip from
# another folder (it must find its files beside itself) and waits for a
# window of that title; sets WIN_ID, WIN_X, WIN_Y, WIN_W, WIN_H.
wine_start() {
  local program=$1 title=$2
  shift 2
  (cd "$E2E_TMP" && exec env "$@" wine "C:\\Hry\\Zlatoklas – čeština\\$program" >"$E2E_TMP/game.out" 2>&1) &
  GAME_PID=$!
  wine_window "$title"
}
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

# ---- the same screen as the Linux build ---------------------------------------------
# The Linux game first, for the picture the Windows one must match.
linux_copy="$E2E_TMP/linux"
mkdir -p "$linux_copy"
cp "$E2E_BUILD/tarvo" "$linux_copy/"
printf '0,0\r\n' >"$linux_copy/setup.dat"
(cd "$E2E_TMP" && exec env SDL_AUDIODRIVER=dummy "$linux_copy/tarvo" >"$E2E_TMP/linux.out" 2>&1) &
GAME_PID=$!
wine_window "Zlatoklas III"
wait_for_rung 1 linux
linux_shot=$SHOT
linux_x=$WIN_X linux_y=$WIN_Y
e2e_click_end
e2e_wait_exit 5000 || e2e_fail "the Linux game did not end"

printf '0,0\r\n' >"$folder/setup.dat"
started=$(date +%s%3N)
wine_start tarvo.exe "Zlatoklas III"
[ "$WIN_W,$WIN_H" = "640,480" ] || e2e_fail "the game window is ${WIN_W}x$WIN_H, not 640x480"
e2e_say "ok: tarvo.exe opened its 640x480 window from 'C:\\Hry\\Zlatoklas – čeština' in $(($(date +%s%3N) - started)) ms"
wait_for_rung 1 intro
intro=$SHOT
mkdir -p "$E2E_BUILD/e2e-shots"
convert "$intro" -crop "640x480+$WIN_X+$WIN_Y" +repage "$E2E_BUILD/e2e-shots/windows_game.png"

# The title, the lifeline panel, the emblem, the ladder's header and the
# answer plates, pixel for pixel as on Linux: the same artwork, fonts and
# renderer (the date differs, and is not compared). The ladder's amounts may
# differ a little: Linux lays out text with HarfBuzz, the Windows build with
# FreeType's kerning alone, which moves some digits by part of a pixel.
for region in "title:0 0 258 20:1" "lifeline panel:2 24 71 134:1" "emblem:517 407 639 480:1" \
  "ladder header:468 4 640 100:1" "answer plates:150 380 480 440:1" "ladder:468 100 640 341:5"; do
  IFS=: read -r name rectangle percent <<<"$region"
  read -r x0 y0 x1 y1 <<<"$rectangle"
  geometry="$((x1 - x0))x$((y1 - y0))"
  convert "$linux_shot" -crop "$geometry+$((linux_x + x0))+$((linux_y + y0))" +repage "$E2E_TMP/linux-part.png"
  convert "$intro" -crop "$geometry+$((WIN_X + x0))+$((WIN_Y + y0))" +repage "$E2E_TMP/wine-part.png"
  differ=$(compare -metric AE -fuzz 2% "$E2E_TMP/linux-part.png" "$E2E_TMP/wine-part.png" null: 2>&1 | cut -d' ' -f1)
  area=$(((x1 - x0) * (y1 - y0)))
  if [ "$differ" -gt $((area * percent / 100)) ]; then
    mkdir -p "$E2E_FAILS"
    compare "$E2E_TMP/linux-part.png" "$E2E_TMP/wine-part.png" "$E2E_FAILS/smoke-$name-difference.png" 2>/dev/null
    cp "$E2E_TMP/linux-part.png" "$E2E_FAILS/smoke-$name-linux.png"
    cp "$E2E_TMP/wine-part.png" "$E2E_FAILS/smoke-$name-windows.png"
    e2e_fail "the $name differs from the Linux build's in $differ of $area pixels" "$intro"
  fi
  e2e_say "ok: the $name is as on Linux ($differ of $area pixels differ)"
done

# ---- New game, the clock, the audience poll, End ------------------------------------
e2e_click_new_game
sleep 1.2
e2e_shot clock1
clock1=$SHOT
sleep 1.1
e2e_shot clock2
digits=$(e2e_new_colour_stats "$clock1" "$intro" 7 388 46 421 "$COLOUR_MID_BLUE" 40 | cut -d' ' -f1)
[ "$digits" -ge 20 ] || e2e_fail "New game shows no clock digits ($digits mid-blue pixels)" "$clock1"
changed=$(e2e_diff "$clock1" "$SHOT" 7 388 46 421)
[ "$changed" -ge 20 ] || e2e_fail "the clock did not count within a second ($changed pixels changed)" "$SHOT"
e2e_say "ok: New game starts the clock and it counts ($changed pixels changed in a second)"

e2e_click_audience
heights=""
for _ in $(seq 1 20); do
  sleep 0.25
  e2e_shot audience
  heights=$(e2e_bar_heights "$SHOT")
  # Down and settled: every bar drawn, and two looks in a row alike.
  [ "$heights" = "${last_heights:-}" ] && awk '{ exit !($1 + $2 + $3 + $4 >= 40) }' <<<"$heights" && break
  last_heights=$heights
done
awk '{ exit !($1 + $2 + $3 + $4 >= 40) }' <<<"$heights" || e2e_fail "the audience poll did not come down (bars $heights)"
e2e_say "ok: the audience poll came down (bars $heights)"

started=$(date +%s%3N)
end_game
e2e_say "ok: End ended tarvo.exe with status 0 after $(($(date +%s%3N) - started)) ms"

# ---- music through SDL's disk driver ------------------------------------------------
printf '0,1\r\n' >"$folder/setup.dat"
rm -f "$folder/zvuk.raw"
wine_start tarvo.exe "Zlatoklas III" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=zvuk.raw
wait_for_rung 1 music
sleep 1
end_game
[ -s "$folder/zvuk.raw" ] || e2e_fail "music on: the disk driver recorded nothing"
peak=$(e2e_peak "$folder/zvuk.raw" 0)
awk -v p="$peak" 'BEGIN { exit !(p >= 0.05) }' || e2e_fail "music on: the recorded sound is silent (peak $peak)"
e2e_say "ok: music on: $(stat -c %s "$folder/zvuk.raw") bytes of sound recorded, peak $peak"
rm -f "$folder/zvuk.raw"

# ---- the settings tool ----------------------------------------------------------------
# Window pixels of the boxes and the "Použít" button in the 182 x 104 window.
HUDBA="16 48" POUZIT="132 80" OBRAZ="16 24"
box_state() {
  local x=$(($2 + 2)) y=$(($3 + 3))
  convert "$1" -crop "11x11+$((WIN_X + x))+$((WIN_Y + y))" +repage -colorspace Gray -format '%[fx:mean]' info: |
    awk '{ print ($1 > 0.99) ? 0 : ($1 < 0.95) ? 1 : "?" }'
}
expect_boxes() {
  local got=""
  for _ in $(seq 1 40); do
    e2e_shot "$2"
    got="$(box_state "$SHOT" $OBRAZ)$(box_state "$SHOT" $HUDBA)"
    [ "$got" = "$1" ] && return 0
    sleep 0.25
  done
  e2e_fail "$2: the boxes show $got (obraz, hudba), not $1"
}
printf '1,0\r\n' >"$folder/setup.dat"
wine_start setup.exe "Tarvo - SETUP"
[ "$WIN_W,$WIN_H" = "182,104" ] || e2e_fail "the settings window is ${WIN_W}x$WIN_H, not 182x104"
expect_boxes 10 setup_shown
convert "$SHOT" -crop "182x104+$WIN_X+$WIN_Y" +repage "$E2E_BUILD/e2e-shots/windows_setup.png"
e2e_click $HUDBA
expect_boxes 11 setup_ticked
e2e_click $POUZIT
e2e_wait_exit 5000 || e2e_fail "setup.exe still runs 5 s after Použít"
[ "$GAME_STATUS" = 0 ] || e2e_fail "setup.exe ended with status $GAME_STATUS"
wineserver -w
cmp -s "$folder/setup.dat" <(printf '1,1\r\n') ||
  e2e_fail "after Použít setup.dat holds '$(od -An -c "$folder/setup.dat" | tr -s ' ')', not 1,1 CR LF"
leftovers=$(find "$folder" -maxdepth 1 -name 'setup.dat?*')
[ -z "$leftovers" ] || e2e_fail "Použít left files behind: $leftovers"
e2e_say "ok: setup.exe shows 1,0, music ticked and Použít leaves exactly 1,1 CR LF"

# ---- no setup.dat ------------------------------------------------------------------------
rm -f "$folder/setup.dat"
(cd "$E2E_TMP" && exec wine "C:\\Hry\\Zlatoklas – čeština\\tarvo.exe" >"$E2E_TMP/game.out" 2>&1) &
GAME_PID=$!
# First a message box says what is missing (a windowed program has no
# console); once it is answered the game plays with its defaults.
box=""
for _ in $(seq 1 60); do
  for id in $(xdotool search --onlyvisible --name '^Zlatoklas III$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(WIDTH|HEIGHT)=')"
    [ "$WIDTH,$HEIGHT" != "640,480" ] && box=$id
  done
  [ -n "$box" ] && break
  e2e_game_running || e2e_fail "without setup.dat the game ended at once"
  sleep 0.5
done
[ -n "$box" ] || e2e_fail "without setup.dat no message box appeared within 30 s"
e2e_shot message_box
eval "$(xdotool getwindowgeometry --shell "$box")"
convert "$SHOT" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$E2E_BUILD/e2e-shots/windows_no_settings.png"
# Its OK button spans the bottom of the box.
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT - 16)) click 1
for _ in $(seq 1 40); do
  xdotool search --onlyvisible --name '^Zlatoklas III$' 2>/dev/null | grep -qx "$box" || break
  sleep 0.25
done
xdotool search --onlyvisible --name '^Zlatoklas III$' 2>/dev/null | grep -qx "$box" &&
  e2e_fail "the message box did not close on OK"
wine_window "Zlatoklas III"
[ "$WIN_W,$WIN_H" = "640,480" ] || e2e_fail "after the message box no 640x480 game window is left"
wait_for_rung 1 no_settings
end_game
e2e_say "ok: without setup.dat a message box says so, then the game plays and ends with status 0"
