#!/usr/bin/env bash
# Makes bgSound.ogg, the game's music: a soft arpeggio over Am - F - C - G, eight seconds that
# loop without a seam. Two passes go through the reverb and the second is kept, so the echo of
# the last notes rings on into the first ones, as it does when the loop wraps. Needs sox.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

beat=0.25   # seconds per note
bar=2       # seconds per chord
chords=("A3 C4 E4 A4 E4 C4 A3 E4" "F3 A3 C4 F4 C4 A3 F3 C4" "C4 E4 G4 C5 G4 E4 C4 G4" "G3 B3 D4 G4 D4 B3 G3 D4")
roots=(A2 F2 C3 G2)

parts=()
n=0
for pass in 0 1; do
  for c in 0 1 2 3; do
    start=$(echo "$pass * 8 + $c * $bar" | bc -l)
    # A low, quiet pad under each chord.
    sox -n -r 44100 -c 1 "$work/p$n.wav" synth $bar sine "${roots[$c]}" sine "${roots[$c]}" \
      fade h 0.4 $bar 0.8 vol 0.16 pad "$start"
    parts+=("$work/p$n.wav"); n=$((n + 1))
    i=0
    for note in ${chords[$c]}; do
      at=$(echo "$start + $i * $beat" | bc -l)
      # A music-box note: a sine with a little of its octave, a quick attack and a long fade.
      octave="${note%?}$(( ${note: -1} + 1 ))"
      sox -n -r 44100 -c 1 "$work/n$n.wav" synth 1.1 sine "$note" fade q 0.006 1.1 1.05 vol 0.22 pad "$at"
      sox -n -r 44100 -c 1 "$work/o$n.wav" synth 0.6 sine "$octave" fade q 0.004 0.6 0.58 vol 0.06 pad "$at"
      parts+=("$work/n$n.wav" "$work/o$n.wav"); n=$((n + 1)); i=$((i + 1))
    done
  done
done

sox -m "${parts[@]}" -c 1 "$work/dry.wav" norm -6
sox "$work/dry.wav" -c 2 "$work/wet.wav" reverb 45 50 80 100 12 lowpass 5500
sox "$work/wet.wav" -C 3 bgSound.ogg trim 8 8 norm -3
