#!/usr/bin/env bash
# The Windows zip under Wine, in a private X server: both programs carry their
# manifest, icons and version information; unpacked into a folder whose name
# has Czech letters and spaces, the game shows its screen as the Linux build
# does, plays (clock, the audience poll settled, a right answer lights rung 2,
# a wrong one loses and lights the right plate green), records its music
# through SDL's disk driver, ends on End and on Alt+F4 with status 0, and
# fills a 640 x 480 screen in full screen and restores the display; the
# settings tool writes exactly what its boxes show; with a broken setup.dat the
# game says so and plays; started alone, as from inside the zip, it says to
# unpack the archive.
#
#   smoke.sh ZIP HOST_BUILD    (HOST_BUILD: the Linux build, for comparison)
set -u
zip=$(realpath "$1")
source "$(dirname "$0")/../e2e/lib/lib.sh"
source "$(dirname "$0")/wine.sh"
e2e_setup "$2"
for tool in unzip sox; do
  command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
done
e2e_start_xvfb
wine_prefix

folder="$WINEPREFIX/drive_c/Hry/Zlatoklas – čeština"
mkdir -p "$folder"
(cd "$folder" && unzip -q "$zip") || e2e_fail "cannot unpack $zip"
for f in tarvo.exe setup.exe setup.dat data/dobre.wav data/hudba.mp3 fonts/LiberationSans-Bold.ttf NOTICES.txt CTI-ME.txt; do
  [ -f "$folder/$f" ] || e2e_fail "the zip has no $f"
done
cmp -s "$folder/setup.dat" <(printf '0,1\r\n') || e2e_fail "the zip's setup.dat is not 0,1 CR LF"
[ "$(head -c 3 "$folder/CTI-ME.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
  e2e_fail "the zip's readme does not begin with the UTF-8 byte-order mark"
# Both programs carry their manifest, icons and version information.
python3 "$(dirname "$0")/pe_resources.py" "$folder/tarvo.exe" "Zlatoklas III – vědomostní hra" &&
  python3 "$(dirname "$0")/pe_resources.py" "$folder/setup.exe" "Zlatoklas III – nastavení" ||
  e2e_fail "the programs' resources are incomplete"
E2E_GAME=$folder

# wine_start PROGRAM TITLE [VAR=value ...]: starts a program of the zip from
# another folder (it must find its files beside itself) and waits for a
# window of that title; sets WIN_ID, WIN_X, WIN_Y, WIN_W, WIN_H.
wine_start() {
  local program=$1 title=$2
  shift 2
  wine_run "C:\\Hry\\Zlatoklas – čeština\\$program" "$@"
  wine_window "$title"
}

# audience_poll NAME: asks the audience and waits (up to 10 s) for the panel to
# settle: two looks alike with one tall bar and three short ones (on the
# first question the audience knows). Sets right to the tall bar's letter.
one_tall() {
  local sorted
  sorted=$(tr ' ' '\n' <<<"$1" | grep . | sort -n | tr '\n' ' ')
  read -r low1 _ low3 high <<<"$sorted"
  [ "$high" -ge 40 ] && [ "$low3" -le 12 ] && [ "$low1" -ge 3 ]
}
audience_poll() {
  local heights="" last=""
  e2e_click_audience
  for _ in $(seq 1 40); do
    sleep 0.25
    e2e_shot "$1"
    heights=$(e2e_bar_heights "$SHOT")
    [ "$heights" = "$last" ] && one_tall "$heights" && break
    last=$heights
  done
  one_tall "$heights" || e2e_fail "the audience poll did not settle to one tall bar and three short (bars $heights)"
  right=$(e2e_tallest "$heights")
  e2e_say "ok: the audience poll came down: bars $heights (A B C D)"
}
# Green pixels (the right answer's look) in a window rectangle X Y W H.
green_count() {
  e2e_pixels "$1" "$2" "$3" $(($2 + $4)) $(($3 + $5)) |
    awk '$4 > 90 && $4 > $3 + 30 && $4 > $5 + 30 { n++ } END { print n + 0 }'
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
intro=$SHOT intro_x=$WIN_X intro_y=$WIN_Y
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

audience_poll poll
e2e_click_answer "$right"
wait_for_rung 2 right_answer
e2e_say "ok: the poll's answer $right was right: rung 2 is lit"

started=$(date +%s%3N)
end_game
e2e_say "ok: End ended tarvo.exe with status 0 after $(($(date +%s%3N) - started)) ms"

# ---- music through SDL's disk driver ------------------------------------------------
printf '0,1\r\n' >"$folder/setup.dat"
rm -f "$folder/zvuk.raw"
wine_start tarvo.exe "Zlatoklas III" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=zvuk.raw
wait_for_rung 1 music
music_start=$SHOT
# A wrong answer this time: the game is lost and the right plate lights green.
e2e_click_new_game
sleep 0.5
audience_poll poll_again
wrong=A
[ "$right" = A ] && wrong=B
e2e_click_answer "$wrong"
sleep 1.5
e2e_click 100 300  # on the bare background: only the right answer's plate stays lit
sleep 0.3
e2e_shot lost
lit=$(green_count "$SHOT" $(e2e_plate "$right"))
[ "$lit" -gt 600 ] || e2e_fail "after the loss the right answer's plate $right is not lit green ($lit pixels)"
for letter in A B C D; do
  [ "$letter" = "$right" ] && continue
  n=$(green_count "$SHOT" $(e2e_plate "$letter"))
  [ "$n" -lt 20 ] || e2e_fail "after the loss plate $letter is lit green too ($n pixels)"
done
[ "$(e2e_lit_rung "$SHOT")" = 1 ] || e2e_fail "the wrong answer moved the ladder" "$SHOT"
lost=$(e2e_new_colour_stats "$SHOT" "$music_start" 160 160 412 200 "$COLOUR_MID_BLUE" 12 | cut -d' ' -f1)
[ "$lost" -ge 100 ] || e2e_fail "no \"Prohrál jsi ...\" after the wrong answer ($lost pixels)" "$SHOT"
e2e_say "ok: the wrong answer $wrong lost the game: \"Prohrál jsi ...\" ($lost pixels) and plate $right green ($lit pixels)"
# Without a window manager nobody hands the clicked window the keyboard (the
# Linux game before left the keyboard to nobody when it closed): the test does.
xdotool windowfocus --sync "$WIN_ID" 2>/dev/null
xdotool key alt+F4
e2e_wait_exit 5000 || e2e_fail "the game still runs 5 s after Alt+F4"
[ "$GAME_STATUS" = 0 ] || e2e_fail "Alt+F4 left the game with status $GAME_STATUS"
wineserver -w
e2e_say "ok: Alt+F4 ended tarvo.exe with status 0"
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

# ---- full screen with the 640 x 480 mode ----------------------------------------------
e2e_add_640x480
printf '1,0\r\n' >"$folder/setup.dat"
wine_start tarvo.exe "Zlatoklas III"
e2e_wait_for_size 640x480 10 || e2e_fail "full screen did not switch the display to 640x480 (it is $(e2e_screen_size))"
wine_window "Zlatoklas III"
[ "$WIN_X,$WIN_Y,$WIN_W,$WIN_H" = "0,0,640,480" ] || e2e_fail "the full-screen window is ${WIN_W}x$WIN_H at $WIN_X,$WIN_Y"
wait_for_rung 1 full_screen
# The whole screen is the game's: its corners are the game's picture, as windowed.
for corner in "0 0" "600 440"; do
  read -r x y <<<"$corner"
  convert "$SHOT" -crop "40x40+$x+$y" +repage "$E2E_TMP/full-corner.png"
  convert "$intro" -crop "40x40+$((intro_x + x))+$((intro_y + y))" +repage "$E2E_TMP/window-corner.png"
  changed=$(compare -metric AE -fuzz 2% "$E2E_TMP/full-corner.png" "$E2E_TMP/window-corner.png" null: 2>&1 | cut -d' ' -f1)
  [ "$changed" -le 80 ] || e2e_fail "full screen: the corner at $x,$y is not the game's ($changed of 1600 pixels differ)"
done
end_game
e2e_wait_for_size 1024x768 10 || e2e_fail "the display stayed at $(e2e_screen_size) after End"
e2e_say "ok: full screen switched to 640x480, the game filled it, and End put 1024x768 back"

# message_box TAG: waits for a message box titled Zlatoklas III beside (or
# before) the game's window, keeps its picture, answers OK and waits for it
# to close.
message_box() {
  local box="" id
  for _ in $(seq 1 60); do
    for id in $(xdotool search --onlyvisible --name '^Zlatoklas III$' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(WIDTH|HEIGHT)=')"
      [ "$WIDTH,$HEIGHT" != "640,480" ] && box=$id
    done
    [ -n "$box" ] && break
    e2e_game_running || e2e_fail "$1: the game ended before any message box"
    sleep 0.5
  done
  [ -n "$box" ] || e2e_fail "$1: no message box appeared within 30 s"
  e2e_shot "$1"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  convert "$SHOT" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$E2E_BUILD/e2e-shots/windows_$1.png"
  # Enter answers its one button, OK, wherever the box's width puts it.
  xdotool key Return
  for _ in $(seq 1 40); do
    xdotool search --onlyvisible --name '^Zlatoklas III$' 2>/dev/null | grep -qx "$box" || return 0
    sleep 0.25
  done
  e2e_fail "$1: the message box did not close on OK"
}

# ---- a broken setup.dat ------------------------------------------------------------------
printf '1' >"$folder/setup.dat"
wine_run "C:\\Hry\\Zlatoklas – čeština\\tarvo.exe"
# First a message box says what is wrong (a windowed program has no
# console); once it is answered the game plays with its defaults.
message_box broken_settings
wine_window "Zlatoklas III"
[ "$WIN_W,$WIN_H" = "640,480" ] || e2e_fail "after the message box no 640x480 game window is left"
wait_for_rung 1 broken_settings
end_game
e2e_say "ok: with a setup.dat holding one field a message box says so, then the game plays and ends with status 0"

# ---- started from inside the zip ------------------------------------------------------------
# Explorer runs a program opened inside a zip from a temporary folder, alone:
# the game must say to unpack the archive, and end.
inside="$WINEPREFIX/drive_c/users/Public/Temp1_zlatoklas-windows.zip"
mkdir -p "$inside"
cp "$folder/tarvo.exe" "$inside/"
wine_run 'C:\users\Public\Temp1_zlatoklas-windows.zip\tarvo.exe'
message_box inside_zip
e2e_wait_exit 5000 || e2e_fail "started from inside the zip, the game still runs after its message"
[ "$GAME_STATUS" = 1 ] || e2e_fail "started from inside the zip, the game ended with status $GAME_STATUS"
wineserver -w
e2e_say "ok: started from inside the zip, the game says so in a message box and ends with status 1"
