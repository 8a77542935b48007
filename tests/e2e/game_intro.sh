#!/usr/bin/env bash
# The intro: the prize ladder comes down, the title banner and the lifeline
# panel slide in from the left and the emblem rises at the bottom right, all
# before anyone clicks anything.
set -u
source "$(dirname "$0")/lib/lib.sh"
e2e_setup "$1"
e2e_start_xvfb
e2e_game_copy "0,0"

e2e_start_game
e2e_shot early
early=$SHOT
e2e_wait_intro settled
settled=$SHOT

# At once the ladder is still on its way down: rung 1's lit row is not yet in
# its place. Once the intro rests it is.
[ "$(e2e_lit_rung "$early")" != 1 ] || e2e_fail "the ladder stood in place at once, with no intro" "$early"
[ "$(e2e_lit_rung "$settled")" = 1 ] || e2e_fail "rung 1 is not lit in its place after the intro" "$settled"
e2e_say "ok: the ladder came down and lights rung 1"

# The title banner: yellow capitals along the top left.
yellow_early=$(e2e_colour_count "$early" 0 0 258 20 "230 190 60" 60)
yellow_settled=$(e2e_colour_count "$settled" 0 0 258 20 "230 190 60" 60)
[ "$yellow_settled" -ge 200 ] && [ "$yellow_settled" -gt $((yellow_early * 2)) ] ||
  e2e_fail "the title banner did not slide in (yellow pixels $yellow_early, then $yellow_settled)" "$settled"
e2e_say "ok: the title banner slid in ($yellow_early, then $yellow_settled yellow pixels)"

# The lifeline panel and the emblem: their regions change completely.
for region in "lifeline panel:2 24 71 134" "emblem:517 407 639 480"; do
  read -r x0 y0 x1 y1 <<<"${region#*:}"
  changed=$(e2e_diff "$early" "$settled" "$x0" "$y0" "$x1" "$y1")
  area=$(((x1 - x0) * (y1 - y0)))
  [ "$changed" -ge $((area / 3)) ] ||
    e2e_fail "the ${region%%:*} did not come in ($changed of $area pixels changed)" "$settled"
  e2e_say "ok: the ${region%%:*} came in ($changed of $area pixels changed)"
done

# Once in, everything rests: nothing in these regions moves any more, half a
# second on (a stillness check needs a stretch of time to watch).
sleep 0.5
e2e_shot later
for region in "0 0 258 20" "2 24 71 134" "517 407 639 480" "468 0 640 341"; do
  changed=$(e2e_diff "$settled" "$SHOT" $region)
  [ "$changed" -le 10 ] || e2e_fail "the intro region $region still moves ($changed pixels changed)" "$SHOT"
done
e2e_say "ok: the intro pieces rest in place"
