#!/usr/bin/env bash
# Makes the looping menu and battle music, data/music/theme.ogg, with sox: a plucked melody over
# a soft bass and chord pad, 16 seconds at 120 beats a minute, so the loop point falls on a bar.
# The same notes give the same file; run it again after changing them and commit the result.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=data/music/theme.ogg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=22050
beat=0.5   # seconds a beat
eighth=0.25

# One voice: a list of notes (or "-" for a rest), each lasting the given length.
voice() {
    local name=$1 length=$2 sound=$3 gain=$4
    shift 4
    local i=0 parts=()
    for note in "$@"; do
        local file="$work/$name-$i.wav"
        if [ "$note" = "-" ]; then
            sox -n -r $rate -c 1 "$file" trim 0 "$length"
        else
            sox -n -r $rate -c 1 "$file" synth "$length" $sound "$note" fade q 0.005 "$length" 0.08 gain "$gain"
        fi
        parts+=("$file")
        i=$((i + 1))
    done
    sox "${parts[@]}" "$work/$name.wav"
}

# Eight bars, eighth notes: a bright pentatonic tune that climbs, answers itself and comes home.
voice melody $eighth pluck -6 \
    E5 G5 A5 G5 E5 D5 C5 D5   E5 G5 A5 C6 A5 G5 E5 -  \
    D5 E5 G5 E5 D5 C5 A4 C5   D5 E5 D5 C5 A4 G4 A4 -  \
    E5 G5 A5 G5 E5 D5 C5 D5   E5 G5 A5 C6 D6 C6 A5 -  \
    G5 A5 G5 E5 D5 E5 D5 C5   A4 C5 D5 E5 D5 C5 C5 -
# Quarter notes: root and fifth of C, A minor, F, G.
voice bass $beat sine -9 \
    C3 G3 C3 G3  A2 E3 A2 E3  F2 C3 F2 C3  G2 D3 G2 D3 \
    C3 G3 C3 G3  A2 E3 A2 E3  F2 C3 F2 C3  G2 D3 G2 C3
# Whole bars of a soft triangle chord.
for chord in "C4 E4 G4" "A3 C4 E4" "F3 A3 C4" "G3 B3 D4"; do
    name=$(echo "$chord" | tr -d ' ')
    sox -n -r $rate -c 1 "$work/pad-$name.wav" synth 2 triangle ${chord// / triangle } fade h 0.3 2 0.4 gain -22
done
sox "$work/pad-C4E4G4.wav" "$work/pad-A3C4E4.wav" "$work/pad-F3A3C4.wav" "$work/pad-G3B3D4.wav" \
    "$work/pad-C4E4G4.wav" "$work/pad-A3C4E4.wav" "$work/pad-F3A3C4.wav" "$work/pad-G3B3D4.wav" "$work/pad.wav"

sox -m "$work/melody.wav" "$work/bass.wav" "$work/pad.wav" "$work/mix.wav" norm -3
sox "$work/mix.wav" -C 2 "$out"
echo "wrote $out ($(stat -c %s "$out") bytes, $(soxi -D "$out") s)"
