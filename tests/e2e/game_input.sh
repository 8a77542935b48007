#!/usr/bin/env bash
# Input as a player makes it: buttons held down sink a pixel on the screen
# while held (NOVÁ HRA, an answer plate, KONEC), and a double-click on the
# right answer answers one question, not the next one too.
set -u
source "$(dirname "$0")/lib/lib.sh"
e2e_setup "$1"
e2e_start_xvfb
e2e_game_copy "0,0"
e2e_start_game
e2e_wait_intro start
start=$SHOT

# expect_sunk NAME X Y W H: presses the button at the middle of the rectangle
# and holds it; while held, the screen shows the lit button one pixel right
# and down, or for an answer plate one pixel down (DX DY given after).
expect_sunk() {
  local name=$1 x=$2 y=$3 w=$4 h=$5 dx=$6 dy=$7
  e2e_move $((x + w / 2)) $((y + h / 2))
  # Lit: the button no longer looks as it did at rest.
  lit_now() { [ "$(e2e_diff "$start" "$1" "$x" "$y" $((x + w)) $((y + h)))" -ge $((w * h / 10)) ]; }
  e2e_wait_screen "$name-lit" 10 lit_now || e2e_fail "$name did not light under the pointer"
  LIT=$SHOT
  convert "$LIT" -crop "${w}x$h+$((WIN_X + x))+$((WIN_Y + y))" +repage "$E2E_TMP/$name-a.png"
  xdotool mousedown 1
  # Held: the lit picture, moved, and no longer in place.
  sunk_now() {
    convert "$1" -crop "${w}x$h+$((WIN_X + x + dx))+$((WIN_Y + y + dy))" +repage "$E2E_TMP/$name-b.png"
    local moved unmoved
    moved=$(compare -metric AE "$E2E_TMP/$name-a.png" "$E2E_TMP/$name-b.png" null: 2>&1 | cut -d' ' -f1)
    unmoved=$(e2e_diff "$LIT" "$1" "$x" "$y" $((x + w)) $((y + h)))
    [ "$moved" -le $((w * h / 50)) ] && [ "$unmoved" -ge $((w * h / 10)) ]
  }
  e2e_wait_screen "$name-held" 10 sunk_now || e2e_fail "$name did not sink by ($dx,$dy) while held" "$SHOT"
  e2e_say "ok: $name sinks by ($dx,$dy) while held"
}

expect_sunk NOVA_HRA 8 464 67 12 1 1
xdotool mouseup 1
e2e_move 300 250
clock_shown() { [ "$(e2e_colour_count "$1" 4 385 50 420 "$COLOUR_MID_BLUE" 30)" -gt 20 ]; }
e2e_wait_screen started 10 clock_shown || e2e_fail "NOVÁ HRA released did not start the clock" "$SHOT"

# The poll names the right answer; a double-click on it answers question 1.
e2e_click_audience
e2e_move 300 250
e2e_wait_poll poll
right=$(e2e_tallest "$(e2e_bar_heights "$SHOT")")
e2e_move_centre() { e2e_move $(($1 + $3 / 2)) $(($2 + $4 / 2)); }
e2e_move_centre $(e2e_plate "$right")
xdotool click --repeat 2 --delay 80 1
e2e_move 300 250
rung_two() { [ "$(e2e_lit_rung "$1")" = 2 ]; }
e2e_wait_screen double 10 rung_two || e2e_fail "a double-click on $right did not answer question 1" "$SHOT"
# A second answer would come within a tick of the first: watch a while for it.
sleep 1
e2e_shot double
[ "$(e2e_lit_rung "$SHOT")" = 2 ] || e2e_fail "a double-click on $right did not stop at question 2 (rung $(e2e_lit_rung "$SHOT") lit)" "$SHOT"
lost=$(e2e_new_colour_stats "$SHOT" "$start" 160 160 412 200 "$COLOUR_MID_BLUE" 12 | cut -d' ' -f1)
[ "$lost" -le 50 ] || e2e_fail "a double-click on $right also answered question 2 and lost it" "$SHOT"
e2e_say "ok: a double-click on the right answer $right answers question 1 only"

# A held answer plate sinks; let go beside it, it answers nothing.
read -r bx by bw bh <<<"$(e2e_plate B)"
expect_sunk B "$bx" "$by" "$bw" "$bh" 0 1
e2e_move 300 250
xdotool mouseup 1
# Released: B is back up as it was lit, in the same frame any answer would
# have shown in; that screen must still be question 2, with no loss.
back_up() { [ "$(e2e_diff "$LIT" "$1" "$bx" "$by" $((bx + bw)) $((by + bh)))" -le $((bw * bh / 50)) ]; }
e2e_wait_screen B-released 10 back_up || e2e_fail "B did not come back up when released beside it"
[ "$(e2e_lit_rung "$SHOT")" = 2 ] || e2e_fail "releasing beside B answered" "$SHOT"
lost=$(e2e_new_colour_stats "$SHOT" "$start" 160 160 412 200 "$COLOUR_MID_BLUE" 12 | cut -d' ' -f1)
[ "$lost" -le 50 ] || e2e_fail "releasing beside B answered it, wrongly" "$SHOT"

# KONEC held sinks too, and on release ends the game.
expect_sunk KONEC 112 464 45 12 1 1
xdotool mouseup 1
e2e_wait_exit 5000 || e2e_fail "KONEC did not end the game"
[ "$GAME_STATUS" = 0 ] || e2e_fail "KONEC ended the game with status $GAME_STATUS"
