#!/usr/bin/env bash
# Renders one sound of assets/sound/. The build calls it.
#   render-sound.sh SOUNDFONT OUTPUT.wav tune FILE.abc
#   render-sound.sh SOUNDFONT OUTPUT.wav effect LEVEL LAYERS   (see assets/sound/effects.txt)
set -euo pipefail -o noglob
export LC_ALL=C
export SOX_OPTS="-R -V1" # the same noise in every build, and only errors

RATE=44100
TUNE_LEVEL=-24 # RMS dB, beneath the effects
HIGHEST_PEAK=-3
FLOAT=(-e float -b 32)

soundfont=$1 output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play_abc FILE.abc OUTPUT.wav [FLUIDSYNTH OPTION...]
play_abc() {
  # abc2midi succeeds whatever it meets, a bar of the wrong length included.
  if abc2midi "$1" -o "$work/notes.mid" | grep -E '^(Error|Warning)' >&2; then
    echo "$output: mistake in the notes" >&2
    exit 1
  fi
  fluidsynth -niq -f /dev/null -C 0 -r $RATE -O float -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 \
    -o synth.default-soundfont= -o synth.polyphony=48 "${@:3}" -F "$2" "$soundfont" "$work/notes.mid"
}

# gain_to FILE MEASURE LEVEL prints the gain that brings a measure of `sox stats` to LEVEL, or as near as the peak allows.
gain_to() {
  sox "$1" -n stats 2>&1 | awk -v measure="^$2" -v level="$3" -v highest=$HIGHEST_PEAK '
    /^Pk lev/ { room = highest - $4 }
    $0 ~ measure { gain = level - $4 }
    END { print (gain < room ? gain : room) }'
}

# A tune's length in samples, from its metre, its tempo and the bars of its first voice. So write repeats out.
loop_samples() {
  awk -F '[:/=]' -v rate=$RATE '
    $1 == "M" { bar = $2 / $3 }
    $1 == "Q" { per_second = $2 / $3 * $4 / 60 }
    $1 == "V" { voice = $2 }
    voice == 1 { bars += gsub(/\|/, "") }
    END { printf "%.0f", bars * bar / per_second * rate }' "$1"
}

tune() {
  local length
  length=$(loop_samples "$1")
  play_abc "$1" "$work/once.wav" -o synth.reverb.room-size=0.6 -o synth.reverb.level=0.7
  # What rings on after the last bar is laid over the first, so that the loop has no seam.
  sox "$work/once.wav" "$work/ring.wav" trim "${length}s"
  sox -m "$work/once.wav" "$work/ring.wav" "$work/loop.wav" trim 0 "${length}s"
  sox "$work/loop.wav" -C 4 "$work/tune.ogg" gain "$(gain_to "$work/loop.wav" "RMS lev" $TUNE_LEVEL)"
  # Kept as the very samples that its Vorbis encoding decodes to: the game then reads a tune as it plays instead of
  # decoding it, which cost a fight some 5 % of its processor time.
  sox "$work/tune.ogg" "$output"
}

# layer OUTPUT.wav WORD...
layer() {
  local file=$1
  if [[ $2 == notes ]]; then
    printf 'X:1\nM:none\nL:1/16\nQ:1/4=250\nK:C\n%%%%MIDI program %s\n%s\n' "$3" "${*:4}" >"$work/notes.abc"
    play_abc "$work/notes.abc" "$work/notes.wav" -R 0
    sox "$work/notes.wav" "$file" remix - norm -6 reverse silence 1 0.01 -46d fade 0.05 reverse
  else
    sox -r $RATE -n "${FLOAT[@]}" "$file" "${@:2}" remix - norm -6
  fi
}

effect() {
  local level=$1 recipe layers=()
  while read -ra recipe; do
    layers+=("$work/layer${#layers[@]}.wav")
    layer "${layers[-1]}" "${recipe[@]}"
  done <<<"${2// + /$'\n'}"
  ((${#layers[@]} == 1)) || layers=(-m "${layers[@]}")
  sox "${layers[@]}" "$work/mix.wav" highpass 25 fade 0.001 0 0.005
  # The silence gives the shortest click a whole window to be measured in.
  sox "$work/mix.wav" "$work/padded.wav" pad 0.3 0.3
  sox -D "$work/mix.wav" -b 16 "$output" gain "$(gain_to "$work/padded.wav" "RMS Pk" "$level")"
}

"${@:3}"
