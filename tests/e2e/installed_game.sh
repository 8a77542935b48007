#!/usr/bin/env bash
# The game as a player installs it, twice over: `cmake --install` with
# DESTDIR into one temporary root, and the Debian package unpacked with
# dpkg-deb into another. Each tree is played from another folder with a home
# of its own: the window shows the game, New game starts the clock, the
# music and the sounds are found, End exits 0; tarvo-setup saves the
# player's own ~/.config/tarvo/setup.dat, and the next game plays by it.
# The build's own setup.dat is never touched.
set -u
source "$(dirname "$0")/lib/lib.sh"
e2e_setup "$1"
for tool in cmake cpack dpkg-deb sox; do
  command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
done
[ -x "$E2E_BUILD/setup" ] || e2e_fail "$E2E_BUILD/setup is not built"
e2e_start_xvfb

build_settings="$E2E_BUILD/setup.dat"
cp -p "$build_settings" "$E2E_TMP/build-setup.dat"
build_settings_stamp=$(stat -c '%s %Y %i' "$build_settings")

# ---- the two trees -----------------------------------------------------------

DESTDIR="$E2E_TMP/installed" cmake --install "$E2E_BUILD" --prefix /usr >"$E2E_TMP/install.log" 2>&1 ||
  e2e_fail "cmake --install failed: $(tail -5 "$E2E_TMP/install.log")"
cpack --config "$E2E_BUILD/CPackConfig.cmake" -B "$E2E_TMP/package" >"$E2E_TMP/cpack.log" 2>&1 ||
  e2e_fail "cpack failed: $(tail -5 "$E2E_TMP/cpack.log")"
deb=$(ls "$E2E_TMP"/package/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || e2e_fail "cpack made no .deb: $(tail -5 "$E2E_TMP/cpack.log")"
dpkg-deb -x "$deb" "$E2E_TMP/unpacked" || e2e_fail "dpkg-deb -x failed on $deb"
e2e_say "ok: installed with DESTDIR, and $(basename "$deb") ($(stat -c %s "$deb") bytes) unpacked"

# Everything a tree must hold, and nothing of the build's folder baked into
# the stripped programs of the package.
check_tree() {
  local root=$1 what=$2 f size
  for f in games/tarvo games/tarvo-setup share/applications/tarvo.desktop share/applications/tarvo-setup.desktop \
    share/metainfo/cz.zlatoklas.tarvo.metainfo.xml share/man/man6/tarvo.6.gz share/man/man6/tarvo-setup.6.gz \
    share/doc/tarvo/copyright share/doc/tarvo/changelog.gz \
    share/games/tarvo/data/{dobre.wav,spatne.wav,potlesk.wav,uvod.mp3,hudba.mp3}; do
    [ -s "$root/usr/$f" ] || e2e_fail "$what: usr/$f is missing"
  done
  for f in tarvo tarvo-setup; do
    for size in 16 24 32 48 64 128 256; do
      [ "$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x$size/apps/$f.png" 2>/dev/null)" = \
        "${size}x$size" ] || e2e_fail "$what: no ${size}x$size icon $f.png"
    done
    [ -s "$root/usr/share/icons/hicolor/scalable/apps/$f.svg" ] || e2e_fail "$what: no scalable icon $f.svg"
  done
  [ ! -e "$root/usr/games/setup" ] && [ ! -e "$root/usr/games/setup.dat" ] ||
    e2e_fail "$what: a bare setup or a setup.dat lies in usr/games"
}
check_tree "$E2E_TMP/installed" "cmake --install"
check_tree "$E2E_TMP/unpacked" "the package"
for f in tarvo tarvo-setup; do
  ! grep -q -F "$E2E_BUILD" "$E2E_TMP/unpacked/usr/games/$f" || e2e_fail "the packaged $f names the build folder"
done
e2e_say "ok: both trees hold the programs, the data, desktop entries, icons, metainfo, manuals and docs"

# ---- playing a tree --------------------------------------------------------------

HUDBA=$SETUP_HUDBA POUZIT=$SETUP_POUZIT

loud() { awk -v p="$1" 'BEGIN { exit !(p >= 0.05) }'; }
silent() { awk -v p="$1" 'BEGIN { exit !(p < 0.002) }'; }

# play_tree NAME ROOT: the whole round on the tree unpacked or installed at ROOT.
play_tree() {
  local name=$1 root=$2
  local home="$E2E_TMP/home-$name"
  local env=(HOME="$home" XDG_CONFIG_HOME=)
  local own="$home/.config/tarvo/setup.dat"
  mkdir -p "$home"
  E2E_GAME="$root/usr/games"

  # First start: no settings anywhere, so windowed with music, and not a word.
  local first="$E2E_TMP/$name-first.raw"
  e2e_start_game_recorded "$first" "${env[@]}"
  e2e_wait_intro "$name-start"
  local start=$SHOT
  mkdir -p "$E2E_BUILD/e2e-shots"
  convert "$start" -crop "640x480+$WIN_X+$WIN_Y" +repage "$E2E_BUILD/e2e-shots/installed_game-$name.png"
  [ "$(e2e_lit_rung "$start")" = 1 ] || e2e_fail "$name: the game screen shows no lit rung 1 after the intro" "$start"
  e2e_click_new_game
  local digits changed=0 clock1
  clock_shown() {
    digits=$(e2e_new_colour_stats "$1" "$start" 7 388 46 421 "$COLOUR_MID_BLUE" 40 | cut -d' ' -f1)
    [ "$digits" -ge 20 ]
  }
  clock_turned() { changed=$(e2e_diff "$clock1" "$1" 7 388 46 421); [ "$changed" -ge 20 ]; }
  e2e_wait_screen "$name-clock1" 10 clock_shown
  clock1=$SHOT
  e2e_wait_screen "$name-clock2" 5 clock_turned
  [ "$digits" -ge 20 ] && [ "$changed" -ge 20 ] ||
    e2e_fail "$name: New game started no clock ($digits digit pixels, $changed changed)" "$SHOT"
  local before music_peak
  before=$(stat -c %s "$first")
  music_peak=$(e2e_peak "$first" 0 "$before")
  loud "$music_peak" || e2e_fail "$name: music is on by default but nothing sounded (peak $music_peak)"
  e2e_click_end
  e2e_wait_exit 5000 || e2e_fail "$name: the game still runs 5 s after End"
  [ "$GAME_STATUS" = 0 ] || e2e_fail "$name: End left the game with status $GAME_STATUS"
  [ ! -s "$E2E_TMP/game.out" ] || e2e_fail "$name: the first start was not quiet: $(cat "$E2E_TMP/game.out")"
  [ ! -e "$own" ] || e2e_fail "$name: the game made $own by itself"
  e2e_say "ok: $name: first start shows the game, New game runs the clock, music sounds (peak $music_peak), End exits 0, nothing printed"

  # The settings tool: music off, "Použít".
  (cd "$E2E_TMP" && exec env "${env[@]}" "$E2E_GAME/tarvo-setup" >"$E2E_TMP/setup.out" 2>&1) &
  GAME_PID=$!
  WIN_ID=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tarvo - SETUP$' 2>/dev/null | head -n 1)
  [ -n "$WIN_ID" ] || e2e_fail "$name: the settings window did not appear within 10 s"
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$WIN_ID")"
  WIN_X=$X WIN_Y=$Y
  e2e_expect_boxes 01 "$name-setup-defaults"
  e2e_click $HUDBA
  e2e_expect_boxes 00 "$name-setup-cleared"
  e2e_click $POUZIT
  e2e_wait_exit 10000 || e2e_fail "$name: tarvo-setup still runs 10 s after Použít"
  [ "$GAME_STATUS" = 0 ] || e2e_fail "$name: tarvo-setup ended with status $GAME_STATUS"
  cmp -s "$own" <(printf '0,0\r\n') || e2e_fail "$name: $own holds '$(od -An -c "$own" 2>&1 | tr -s ' ')', not 0,0 CR LF"
  [ ! -s "$E2E_TMP/setup.out" ] || e2e_fail "$name: the tool was not quiet: $(cat "$E2E_TMP/setup.out")"
  e2e_say "ok: $name: tarvo-setup showed 0,1, and Použít wrote 0,0 CR LF to ~/.config/tarvo/setup.dat"

  # The next start reads it: music off, so silence until End, whose sound
  # comes from the installed data.
  local second="$E2E_TMP/$name-second.raw" quiet_peak end_peak
  e2e_start_game_recorded "$second" "${env[@]}"
  e2e_wait_intro "$name-second"
  before=$(stat -c %s "$second")
  e2e_click_end
  e2e_wait_exit 5000 || e2e_fail "$name: the second game still runs 5 s after End"
  [ "$GAME_STATUS" = 0 ] || e2e_fail "$name: End left the second game with status $GAME_STATUS"
  quiet_peak=$(e2e_peak "$second" 0 "$before")
  end_peak=$(e2e_peak "$second" "$before")
  silent "$quiet_peak" || e2e_fail "$name: music is off in $own but something sounded (peak $quiet_peak)"
  loud "$end_peak" || e2e_fail "$name: End's sound was not found in the installed data (peak $end_peak)"
  e2e_say "ok: $name: the next start plays silently by the saved file; End's sound (peak $end_peak), exit 0"
}

play_tree installed "$E2E_TMP/installed"
play_tree package "$E2E_TMP/unpacked"

cmp -s "$build_settings" "$E2E_TMP/build-setup.dat" && [ "$(stat -c '%s %Y %i' "$build_settings")" = "$build_settings_stamp" ] ||
  e2e_fail "the build's own setup.dat was touched"
e2e_say "ok: the build's own setup.dat is as it was"
