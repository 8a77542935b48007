#!/usr/bin/env bash
# The settings tool under a real X server, driven with the pointer and the
# keyboard: it shows what setup.dat holds, "Použít" writes exactly what the
# boxes show, "Cancel" leaves the file alone, and with no setup.dat beside it
# the player's own file is made in their configuration folder.
# Works on a copy of the programs, so the build's own setup.dat is never touched.
set -u
source "$(dirname "$0")/lib/lib.sh"
e2e_setup "$1"
[ -x "$E2E_BUILD/setup" ] || e2e_fail "$E2E_BUILD/setup is not built"
e2e_start_xvfb
e2e_add_640x480

programs="$E2E_TMP/programs"
mkdir -p "$programs"
cp "$E2E_BUILD/setup" "$E2E_BUILD/tarvo" "$programs/"
[ -d "$E2E_BUILD/data" ] && cp -r "$E2E_BUILD/data" "$programs/"
settings="$programs/setup.dat"

# The window is 182 × 104 pixels, centred.
OBRAZ=$SETUP_OBRAZ HUDBA=$SETUP_HUDBA CANCEL=$SETUP_CANCEL POUZIT=$SETUP_POUZIT

# Starts the tool from another folder (it must find setup.dat beside itself)
# and waits for its window; VAR=value arguments go to its environment.
start_tool() {
  (cd "$E2E_TMP" && exec env "$@" "$programs/setup" >"$E2E_TMP/setup.out" 2>&1) &
  GAME_PID=$!
  WIN_ID=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tarvo - SETUP$' 2>/dev/null | head -n 1)
  [ -n "$WIN_ID" ] || e2e_fail "the settings window did not appear within 10 s"
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$WIN_ID")"
  WIN_X=$X WIN_Y=$Y
  [ "$X,$Y,$WIDTH,$HEIGHT" = "$(((1024 - 182) / 2)),$(((768 - 104) / 2)),182,104" ] ||
    e2e_fail "the window is ${WIDTH}x$HEIGHT at $X,$Y, not 182x104 in the middle of the screen"
}

# expect_boxes OBRAZ_HUDBA NAME: the boxes show the ticks expected, and obraz
# sits on its navy back.
expect_boxes() {
  e2e_expect_boxes "$1" "$2"
  # The box sits on its navy back (&H00400000&).
  local x y
  read -r x y <<<"$OBRAZ"
  [ "$(e2e_pixels "$SHOT" "$x" "$y" $((x + 1)) $((y + 1)) | cut -d' ' -f3-)" = "0 0 64" ] ||
    e2e_fail "$2: no navy back behind obraz"
}

expect_file() {
  cmp -s "$settings" <(printf "$1") ||
    e2e_fail "$2: setup.dat holds '$(od -An -c "$settings" | tr -s ' ')' instead of '$1'"
}

end_by() {
  e2e_wait_exit 10000 || e2e_fail "setup still runs 10 s after $1"
  [ "$GAME_STATUS" = 0 ] || e2e_fail "setup ended with status $GAME_STATUS after $1"
}

# 1. Full screen on, music off: shown as such; ticking music and clicking
#    "Použít" saves both, as one line.
printf '1,0\r\n' >"$settings"
start_tool
expect_boxes 10 shown
mkdir -p "$E2E_BUILD/e2e-shots"
convert "$SHOT" -crop "182x104+$WIN_X+$WIN_Y" +repage "$E2E_BUILD/e2e-shots/setup_tool.png"
e2e_click $HUDBA
expect_boxes 11 music_ticked
expect_file '1,0\r\n' "before Použít"
e2e_click $POUZIT
end_by Použít
expect_file '1,1\r\n' "after Použít"
e2e_say "ok: 1,0 shows obraz ticked and hudba cleared; ticking hudba and Použít writes 1,1 CR LF, exit 0"

# The game started on the file the tool wrote plays full screen, drawn, with
# its music; KONEC puts the display back.
E2E_GAME=$programs
e2e_start_game_recorded "$E2E_TMP/after-setup.raw"
e2e_expect_started after_setup 1 1 "$E2E_TMP/after-setup.raw"
e2e_click_end
e2e_wait_exit 5000 || e2e_fail "the game on the tool's file did not end on KONEC"
[ "$GAME_STATUS" = 0 ] || e2e_fail "the game on the tool's file ended with status $GAME_STATUS"
e2e_wait_for_size 1024x768 5 || e2e_fail "after the game the display is $(e2e_screen_size)"
e2e_say "ok: the game reads the tool's 1,1: full screen, drawn, music heard, the display back after KONEC"

# 2. "Cancel" after changing both boxes leaves the file byte for byte.
printf '1,0\r\nan old second line\r\n' >"$settings"
start_tool
expect_boxes 10 cancel_shown
e2e_click $OBRAZ
e2e_click $HUDBA
expect_boxes 01 cancel_changed
e2e_click $CANCEL
end_by Cancel
expect_file '1,0\r\nan old second line\r\n' "after Cancel"
e2e_say "ok: Cancel after changes leaves the file as it was, exit 0"

# 2b. From the keyboard: Space changes the first box, Tab and Tab put the
#     focus on "Cancel", and Enter presses Cancel, not "Použít".
printf '1,0\r\n' >"$settings"
start_tool
expect_boxes 10 keys_shown
xdotool windowfocus --sync "$WIN_ID" key space
expect_boxes 00 keys_space
xdotool key Tab Tab Return
end_by "Enter on Cancel"
expect_file '1,0\r\n' "after Enter with the focus on Cancel"
e2e_say "ok: Tab, Tab to Cancel and Enter leaves the file as it was, exit 0"

# 3. No settings file beside the programs, as in an installed copy: the
#    game's defaults shown (windowed, music on) without a word, and Enter
#    saves them in the player's own folder, made for the purpose.
rm -f "$settings"
home="$E2E_TMP/home"
mkdir -p "$home"
start_tool HOME="$home" XDG_CONFIG_HOME=
expect_boxes 01 missing_file
xdotool windowfocus --sync "$WIN_ID" key Return
end_by Enter
[ ! -s "$E2E_TMP/setup.out" ] || e2e_fail "expected no output, got: $(cat "$E2E_TMP/setup.out")"
settings="$home/.config/tarvo/setup.dat"
expect_file '0,1\r\n' "after Enter"
[ ! -e "$programs/setup.dat" ] || e2e_fail "setup.dat was made beside the programs"
e2e_say "ok: no setup.dat: shows 0,1 quietly; Enter creates ~/.config/tarvo/setup.dat with 0,1 CR LF"
settings="$programs/setup.dat"

# 4. Links planted at the names a careless writer would use for its
#    temporary file lead to someone else's file: "Použít" follows none of
#    them, the file they lead to stays byte for byte, and nothing new is left
#    in the folder but the settings themselves.
victim="$E2E_TMP/victim"
printf 'someone else\047s file\n' >"$victim"
for name in setup.dat.tmp setup.dat~ .setup.dat.tmp setup.dat.new; do ln -s "$victim" "$programs/$name"; done
printf '0,0\r\n' >"$settings"
before=$(ls -A "$programs")
start_tool
expect_boxes 00 planted_links
e2e_click $OBRAZ
expect_boxes 10 planted_links_ticked
e2e_click $POUZIT
end_by "Použít beside planted links"
expect_file '1,0\r\n' "after Použít beside planted links"
cmp -s "$victim" <(printf 'someone else\047s file\n') || e2e_fail "the file behind a planted link was written"
[ -L "$programs/setup.dat.tmp" ] && [ ! -L "$settings" ] || e2e_fail "the planted links were moved"
[ "$(ls -A "$programs")" = "$before" ] || e2e_fail "the folder holds other files now: $(ls -A "$programs" | tr '\n' ' ')"
rm -f "$programs"/setup.dat.tmp "$programs"/setup.dat~ "$programs"/.setup.dat.tmp "$programs"/setup.dat.new
e2e_say "ok: planted links at setup.dat.tmp and the like are not followed; their target is unchanged"

# 5. A pipe in place of setup.dat: the window still comes up, showing the
#    defaults with one line on stderr; "Použít" refuses to replace it with a
#    message on the window's own face (no window manager runs here, so a
#    window of its own would open wherever X puts it and get no keys): white
#    words and an OK button over navy where the boxes were. Enter closes it,
#    and so does Escape; the window stays. Cancel then ends the tool.
rm -f "$settings"
mkfifo "$settings"
start_tool
expect_boxes 01 pipe
[ "$(grep -c . "$E2E_TMP/setup.out")" = 1 ] || e2e_fail "expected one line of output, got: $(cat "$E2E_TMP/setup.out")"
# The message covers the boxes with navy and brings words in many lines.
message_shown() {
  local x y
  read -r x y <<<"$OBRAZ"
  [ "$(e2e_pixels "$1" $((x + 6)) $((y + 8)) $((x + 7)) $((y + 9)) | cut -d' ' -f3-)" = "0 0 64" ] || return 1
  local rows
  rows=$(e2e_pixels "$1" 4 4 178 78 | awk '$3 > 200 && $4 > 200 && $5 > 200 { print $2 }' | sort -u | wc -l)
  [ "$rows" -ge 24 ]
}
message_gone() { [ "$(e2e_box_state "$1" $OBRAZ)" = 0 ]; }
for closer in Return Escape; do
  e2e_click $POUZIT
  e2e_wait_screen "pipe_message_$closer" 10 message_shown ||
    e2e_fail "no message on the window when Použít met a pipe (before $closer)"
  [ "$closer" = Return ] && convert "$SHOT" -crop "182x104+$WIN_X+$WIN_Y" +repage "$E2E_BUILD/e2e-shots/setup_tool_pipe_message.png"
  xdotool key "$closer"
  e2e_wait_screen "pipe_message_closed_$closer" 10 message_gone || e2e_fail "$closer did not close the message"
  e2e_game_running || e2e_fail "the tool ended after refusing to replace the pipe ($closer)"
done
grep -q 'not a regular file' "$E2E_TMP/setup.out" || e2e_fail "the refusal does not say why on stderr: $(cat "$E2E_TMP/setup.out")"
[ -p "$settings" ] || e2e_fail "setup.dat is no longer the pipe it was"
e2e_click $CANCEL
end_by "Cancel after the refusal"
[ -p "$settings" ] || e2e_fail "setup.dat is no longer the pipe it was after Cancel"
e2e_say "ok: a pipe for setup.dat shows the defaults, Použít refuses it in a message on the window, Enter and Escape close it, Cancel exits 0"
