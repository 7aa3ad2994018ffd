#!/bin/sh
# sound_test.sh BIN TUNE: plays TUNE with play-tune into OpenAL Soft's wave file
# output and checks the file holds exactly the synthesised samples, gap-free.
set -u
BIN=$1
TUNE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cat >"$WORK/alsoft.conf" <<CONF
[general]
drivers=wave
channels=stereo
sample-type=int16
dither=false
output-limiter=false
frequency=44100
[wave]
file=$WORK/out.wav
CONF
env -u ALSOFT_DRIVERS ALSOFT_CONF="$WORK/alsoft.conf" "$BIN/play-tune" "$TUNE"
status=$?
[ $status -eq 0 ] || { echo "FAIL: play-tune exited $status"; exit 1; }
"$BIN/wave-matches-tune" "$WORK/out.wav" "$TUNE"
