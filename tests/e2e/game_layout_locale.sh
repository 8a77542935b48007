#!/usr/bin/env bash
# The game as our players have it: the Czech keyboard layout (its number row
# writes + ě š, digits only with Shift) and the Czech and American locales.
# Under cs_CZ the date and time keep their full size; under en_US the longer
# "12/13/2026 07:58:19 AM" shows whole, nothing of it cut at the label's
# left edge. On the Czech layout N starts the game and the first three keys
# of the number row call 50:50, the friend and the audience.
# The locales are made here, into a folder of the test's own (LOCPATH), so
# no root and no system locale is needed.
set -u
source "$(dirname "$0")/lib/lib.sh"
e2e_setup "$1"
command -v localedef >/dev/null || e2e_fail "localedef is not installed"
command -v setxkbmap >/dev/null || e2e_fail "setxkbmap is not installed (x11-xkb-utils)"
locales="$E2E_TMP/locales"
mkdir -p "$locales"
for l in cs_CZ en_US; do
  localedef -i "$l" -f UTF-8 "$locales/$l.UTF-8" >"$E2E_TMP/localedef-$l.log" 2>&1 ||
    e2e_fail "cannot make the $l.UTF-8 locale (is the locales package installed?): $(tail -3 "$E2E_TMP/localedef-$l.log")"
done
e2e_start_xvfb
setxkbmap -layout cz || e2e_fail "setxkbmap -layout cz failed"
e2e_game_copy "0,0"

# The date label: 328..463 × 0..12. Light text on navy.
date_ink() { e2e_pixels "$1" "$2" 0 "$3" 13 | awk '$5 >= 150 { n++ } END { print n + 0 }'; }
intro_done() { [ "$(e2e_lit_rung "$1")" = 1 ] && [ "$(date_ink "$1" 330 464)" -ge 100 ]; }
# The first column holding text, from the left edge of the label on.
date_left() {
  e2e_pixels "$1" 328 0 464 13 | awk '$5 >= 150 { if (!n++ || $1 < x) x = $1 } END { print n ? x : -1 }'
}

for locale in cs_CZ.UTF-8 en_US.UTF-8; do
  e2e_start_game LOCPATH="$locales" LANG="$locale" LC_ALL=
  e2e_move 300 250  # keys go to the window under the pointer
  e2e_wait_screen "intro-$locale" 15 intro_done || e2e_fail "$locale: the intro did not end with the date shown"
  left=$(date_left "$SHOT")
  e2e_say "$locale: the date and time begin at x=$left"
  [ "$(date_ink "$SHOT" 328 330)" = 0 ] || e2e_fail "$locale: the date is cut at the label's left edge" "$SHOT"
  case $locale in
    # "13.12.2026 07:51:24" at full size is about 119 pixels wide.
    cs_CZ*) [ "$left" -ge 338 ] && [ "$left" -le 350 ] || e2e_fail "$locale: the date is not at its full size (from x=$left)" "$SHOT" ;;
    en_US*) [ "$left" -ge 330 ] && [ "$left" -le 340 ] || e2e_fail "$locale: the date does not fill its label whole (from x=$left)" "$SHOT" ;;
  esac
  if [ "$locale" = cs_CZ.UTF-8 ]; then
    start=$SHOT
    started() { [ "$(e2e_colour_count "$1" 4 385 50 420 "$COLOUR_MID_BLUE" 30)" -gt 20 ]; }
    xdotool key n
    e2e_wait_screen game 10 started || e2e_fail "N did not start the game on the Czech layout"
    game=$SHOT
    # + (the number row's first key): 50:50 takes two answers away.
    answers_left() {
      local letter x y w h n=0
      for letter in A B C D; do
        read -r x y w h <<<"$(e2e_plate "$letter")"
        [ "$(e2e_new_colour_stats "$1" "$start" $((x + 28)) $((y + 3)) $((x + 92)) $((y + 19)) \
          "$COLOUR_LIGHT_BLUE" 40 | cut -d' ' -f1)" -ge 5 ] && n=$((n + 1))
      done
      [ "$n" = "$2" ]
    }
    answers_left "$game" 4 || e2e_fail "the question does not show four answers" "$game"
    xdotool key plus
    e2e_wait_screen fifty 10 answers_left 2 || e2e_fail "+ (the key of 1) did not use 50:50 on the Czech layout"
    # ě (the key of 2): the friend's words in the bubble.
    phoned() { [ "$(e2e_new_colour_stats "$1" "$start" 110 340 530 362 "$COLOUR_LIGHT_BLUE" 40 | cut -d' ' -f1)" -ge 60 ]; }
    xdotool key ecaron
    e2e_wait_screen phone 10 phoned || e2e_fail "ě (the key of 2) did not call the friend on the Czech layout"
    # š (the key of 3): the audience's bars come down.
    polled() { [ "$(e2e_bar_heights "$1" | awk '{ print $1 + $2 + $3 + $4 }')" -ge 40 ]; }
    xdotool key scaron
    e2e_wait_screen poll 10 polled || e2e_fail "š (the key of 3) did not ask the audience on the Czech layout"
    e2e_say "ok: on the Czech layout N, +, ě and š start the game and use the three lifelines"
  fi
  xdotool key Escape
  e2e_wait_exit 10000 || e2e_fail "$locale: Escape did not end the game"
done
e2e_say "ok"
