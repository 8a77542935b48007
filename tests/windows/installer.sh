#!/usr/bin/env bash
# The Windows installer under Wine, as a player's machine would take it: a
# silent install into Program Files with a Start-menu folder whose two
# shortcuts start the installed game and settings tool, a desktop shortcut
# and an entry among the system's applications; the game's first start with
# no settings anywhere plays quietly, windowed; the settings tool saves to
# the player's %APPDATA% and leaves the program folder as installed; the game
# then plays full screen from that file; a silent uninstall removes every
# file, shortcut and entry it made, and the player's settings stay.
#
#   installer.sh INSTALLER HOST_BUILD
set -u
installer=$(realpath "$1")
here=$(dirname "$0")
source "$here/../e2e/lib/lib.sh"
source "$here/wine.sh"
e2e_setup "$2"
e2e_start_xvfb
wine_prefix
started=$(date +%s)

drive="$WINEPREFIX/drive_c"
programs="$drive/Program Files/Zlatoklas III"
windows_programs='C:\Program Files\Zlatoklas III'
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Zlatoklas III"
desktop="$drive/users/Public/Desktop/Zlatoklas III.lnk"
apps_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zlatoklas III'
roaming=$(winepath -u "$(wine cmd /c echo %APPDATA% | tr -d '\r')")
[ -d "$roaming" ] || e2e_fail "no %APPDATA% folder in the prefix ($roaming)"
settings="$roaming/Zlatoklas III/setup.dat"
E2E_GAME=$programs

# ---- the first page, as a player who opens the installer sees it ------------------------
# Beside the Czech welcome stands the game's own picture: the emblem's gold on
# navy down the page's left side (the installer's stock drawing has no gold).
(cd "$E2E_TMP" && exec wine "$installer" >"$E2E_TMP/welcome.out" 2>&1) &
GAME_PID=$!
wine_window "Instalace Zlatoklas III"
gold=0
emblem_shown() {
  gold=$(e2e_colour_count "$1" 0 0 180 "$WIN_H" "214 168 52" 60)
  [ "$gold" -ge 300 ]
}
e2e_wait_screen welcome 10 emblem_shown || e2e_fail "the welcome page shows no emblem beside its text ($gold gold pixels)" "$SHOT"
navy=$(e2e_colour_count "$SHOT" 0 0 180 "$WIN_H" "0 0 64" 40)
[ "$navy" -ge 10000 ] || e2e_fail "the welcome page's picture is not on the game's navy ($navy navy pixels)" "$SHOT"
# Escape, and Yes to "really leave?": the installer ends having done nothing.
xdotool key Escape
asked=""
for _ in $(seq 1 40); do
  asked=$(xdotool search --onlyvisible --name '^Instalace Zlatoklas III$' 2>/dev/null | grep -vx "$WIN_ID" | head -n 1)
  [ -n "$asked" ] && break
  sleep 0.25
done
[ -n "$asked" ] || e2e_fail "Escape on the welcome page asked nothing" "$SHOT"
xdotool key Return
e2e_wait_exit 10000 || e2e_fail "the installer still runs after Escape and Yes" "$SHOT"
wineserver -w
[ ! -e "$programs" ] || e2e_fail "the installer left early but made $programs"
e2e_say "ok: the welcome page shows the game's emblem on navy ($gold gold, $navy navy pixels) and Escape leaves it"

# ---- the silent install ----------------------------------------------------------------
timeout 120 wine "$installer" /S >"$E2E_TMP/install.out" 2>&1
status=$?
wineserver -w
[ "$status" = 0 ] || e2e_fail "the silent install ended with status $status: $(tail -n 5 "$E2E_TMP/install.out")"
for f in tarvo.exe setup.exe odinstalovat.exe CTI-ME.txt NOTICES.txt data/dobre.wav data/spatne.wav data/potlesk.wav \
  data/uvod.mp3 data/hudba.mp3 fonts/LiberationSans-Regular.ttf fonts/LiberationSans-Bold.ttf; do
  [ -f "$programs/$f" ] || e2e_fail "the install left no $f in Program Files"
done
[ ! -e "$programs/setup.dat" ] || e2e_fail "the install put a setup.dat beside the programs"
[ "$(head -c 3 "$programs/CTI-ME.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
  e2e_fail "the readme does not begin with the UTF-8 byte-order mark"
grep -q 'APPDATA%\\Zlatoklas III' "$programs/CTI-ME.txt" || e2e_fail "the readme does not say where the settings live"
e2e_say "ok: the silent install put the programs, sounds, fonts and readme into Program Files, and no setup.dat"

# The entry in Apps: what Windows lists and how it uninstalls.
wine reg query "$apps_key" 2>/dev/null | tr -d '\r' >"$E2E_TMP/apps.txt"
value() { awk -v name="$1" '$1 == name { sub(/^ *[^ ]+ +REG_[A-Z]+ +/, ""); print }' "$E2E_TMP/apps.txt"; }
for pair in "DisplayName=Zlatoklas III" "DisplayVersion=1.0.0" "Publisher=Zlatoklas" \
  "DisplayIcon=$windows_programs\\tarvo.exe,0" "UninstallString=\"$windows_programs\\odinstalovat.exe\"" \
  "QuietUninstallString=\"$windows_programs\\odinstalovat.exe\" /S"; do
  [ "$(value "${pair%%=*}")" = "${pair#*=}" ] ||
    e2e_fail "the Apps entry's ${pair%%=*} is '$(value "${pair%%=*}")', not '${pair#*=}'"
done
size_kb=$(($(value EstimatedSize)))
installed_kb=$(du -sk "$programs" | cut -f1)
[ "$size_kb" -gt $((installed_kb * 9 / 10)) ] && [ "$size_kb" -lt $((installed_kb * 11 / 10)) ] ||
  e2e_fail "the Apps entry gives $size_kb KB, the folder holds $installed_kb KB"
e2e_say "ok: the Apps entry names the game, version, publisher, icon, size ($size_kb KB) and both uninstall commands"

# The shortcuts start the installed programs.
for pair in "$menu/Zlatoklas III.lnk=tarvo.exe" "$menu/Zlatoklas III – nastavení.lnk=setup.exe" "$desktop=tarvo.exe"; do
  link=${pair%=*}
  [ -f "$link" ] || e2e_fail "there is no shortcut $link"
  target=$(python3 "$here/lnk_target.py" "$link") || e2e_fail "cannot read the shortcut $link"
  [ "$target" = "$windows_programs\\${pair##*=}" ] || e2e_fail "$(basename "$link") starts '$target'"
done
e2e_say "ok: the Start menu's 'Zlatoklas III' and 'Zlatoklas III – nastavení' and the desktop's shortcut start the installed programs"

# What is in the program folder, to see that playing and saving change nothing there.
folder_state() { (cd "$programs" && find . -printf '%p %s %T@\n' | sort); }
installed_state=$(folder_state)

# ---- the first start: no settings anywhere ------------------------------------------------
# Windowed with music, and not a word: no message box comes before the game.
wine_run "$windows_programs\\tarvo.exe" SDL_AUDIODRIVER=dummy
wine_window "Zlatoklas III"
[ "$WIN_W,$WIN_H" = "640,480" ] || e2e_fail "the first start shows a ${WIN_W}x$WIN_H window titled Zlatoklas III, not the game"
wait_for_rung 1 first_start
[ "$(xdotool search --onlyvisible --name '^Zlatoklas III$' | wc -l)" = 1 ] ||
  e2e_fail "the first start shows another window beside the game"
[ "$(e2e_screen_size)" = 1024x768 ] || e2e_fail "the first start changed the display to $(e2e_screen_size)"
end_game
[ ! -e "$settings" ] || e2e_fail "the game made $settings"
e2e_say "ok: the installed game's first start plays windowed without a word and makes no file"

# ---- the settings tool saves to %APPDATA% ----------------------------------------------------
wine_run "$windows_programs\\setup.exe"
wine_window "Tarvo - SETUP"
e2e_expect_boxes 01 setup_first_start
e2e_click $SETUP_OBRAZ
e2e_expect_boxes 11 setup_full_screen
e2e_click $SETUP_POUZIT
e2e_wait_exit 5000 || e2e_fail "setup.exe still runs 5 s after Použít"
[ "$GAME_STATUS" = 0 ] || e2e_fail "setup.exe ended with status $GAME_STATUS"
wineserver -w
cmp -s "$settings" <(printf '1,1\r\n') ||
  e2e_fail "after Použít $settings holds '$(od -An -c "$settings" 2>&1 | tr -s ' ')', not 1,1 CR LF"
[ "$(folder_state)" = "$installed_state" ] || e2e_fail "saving the settings changed the program folder:
$(diff <(echo "$installed_state") <(folder_state))"
e2e_say "ok: setup.exe saved 1,1 to %APPDATA%\\Zlatoklas III\\setup.dat and left Program Files as installed"

# ---- the game reads it: full screen -----------------------------------------------------------
e2e_add_640x480
wine_run "$windows_programs\\tarvo.exe" SDL_AUDIODRIVER=dummy
wine_window "Zlatoklas III"
e2e_wait_for_size 640x480 10 || e2e_fail "the game did not switch the display to 640x480 (it is $(e2e_screen_size))"
wine_window "Zlatoklas III"
[ "$WIN_X,$WIN_Y,$WIN_W,$WIN_H" = "0,0,640,480" ] ||
  e2e_fail "the full-screen game window is ${WIN_W}x$WIN_H at $WIN_X,$WIN_Y"
wait_for_rung 1 full_screen
end_game
e2e_wait_for_size 1024x768 10 || e2e_fail "the display stayed at $(e2e_screen_size) after the game"
[ "$(folder_state)" = "$installed_state" ] || e2e_fail "playing changed the program folder"
e2e_say "ok: the installed game read the player's file: full screen at 640x480, the display back to 1024x768 after End"

# ---- the silent uninstall ----------------------------------------------------------------------
# The uninstaller copies itself away to delete its own file; wineserver -w
# waits for that copy too.
timeout 120 wine "$windows_programs\\odinstalovat.exe" /S >"$E2E_TMP/uninstall.out" 2>&1
status=$?
wineserver -w
[ "$status" = 0 ] || e2e_fail "the silent uninstall ended with status $status"
[ ! -e "$programs" ] || e2e_fail "the uninstall left in Program Files: $(cd "$programs" && find . | tr '\n' ' ')"
[ ! -e "$menu" ] || e2e_fail "the uninstall left the Start-menu folder: $(ls "$menu")"
[ ! -e "$desktop" ] || e2e_fail "the uninstall left the desktop shortcut"
wine reg query "$apps_key" >/dev/null 2>&1 && e2e_fail "the uninstall left the Apps entry"
cmp -s "$settings" <(printf '1,1\r\n') || e2e_fail "the uninstall took the player's settings"
e2e_say "ok: the silent uninstall removed the programs, shortcuts and Apps entry; the player's settings stay"
e2e_say "all done in $(($(date +%s) - started)) s after the prefix"
