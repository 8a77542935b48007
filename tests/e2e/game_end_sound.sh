#!/usr/bin/env bash
# The End button plays the wrong-answer sound to its end and then the game
# exits with status 0. With music off nothing else sounds; with music on the
# intro music really reaches the sound output.
set -u
source "$(dirname "$0")/lib/lib.sh"
e2e_setup "$1"
command -v sox >/dev/null || e2e_fail "sox is not installed"
e2e_start_xvfb

sound_ms=$(sox --i -D "$E2E_BUILD/data/spatne.wav" | awk '{ printf "%d", $1 * 1000 }')
[ "$sound_ms" -gt 0 ] || e2e_fail "cannot read the length of spatne.wav"

for music in 0 1; do
  e2e_game_copy "0,$music"
  out="$E2E_TMP/sound-$music.raw"
  e2e_start_game_recorded "$out"
  e2e_wait_intro "before-end-$music"
  before=$(stat -c %s "$out")
  started=$(date +%s%3N)
  e2e_click_end
  e2e_wait_exit $((sound_ms + 1000)) ||
    e2e_fail "the game still runs $((sound_ms + 1000)) ms after End (sound ${sound_ms} ms)" "$SHOT"
  took=$(($(date +%s%3N) - started))
  [ "$took" -le $((sound_ms + 1000)) ] || e2e_fail "the game took $took ms to end after End (sound ${sound_ms} ms)"
  [ "$GAME_STATUS" = 0 ] || e2e_fail "End left the game with status $GAME_STATUS"
  # The sound is played to its end before the window closes.
  # The sound played to its end: at least its length, less the mixer's one buffer.
  [ "$took" -ge $((sound_ms - 100)) ] || e2e_fail "End closed after $took ms, before its sound (${sound_ms} ms) had ended"

  music_peak=$(e2e_peak "$out" 0 "$before")
  end_peak=$(e2e_peak "$out" "$before")
  awk -v p="$end_peak" 'BEGIN { exit !(p >= 0.05) }' ||
    e2e_fail "End's sound did not reach the output (peak $end_peak)"
  if [ "$music" = 1 ]; then
    awk -v p="$music_peak" 'BEGIN { exit !(p >= 0.05) }' ||
      e2e_fail "music is on but the output stayed silent before End (peak $music_peak)"
    e2e_say "ok: music on: the intro music sounds (peak $music_peak); End's sound (peak $end_peak), exit 0 after $took ms"
  else
    awk -v p="$music_peak" 'BEGIN { exit !(p < 0.002) }' ||
      e2e_fail "music is off but something sounded before End (peak $music_peak)"
    e2e_say "ok: music off: silence until End; End's sound (peak $end_peak), exit 0 after $took ms"
  fi
  rm -rf "$E2E_GAME"
done
