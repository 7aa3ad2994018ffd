#!/bin/sh
# picture_write_fails_test.sh REPLAY: a picture that cannot be written whole
# (the file size limit stops it part way) fails the run with status 1 and
# leaves no file behind, neither the picture nor a partial one.
set -u
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/out"
(
  trap '' XFSZ  # the write fails instead of killing the tool
  ulimit -f 8
  printf 'frame\nscreen %s/out/s.pgm\n' "$dir" | "$1" >/dev/null 2>"$dir/err"
)
status=$?
cat "$dir/err"
[ $status -eq 1 ] || { echo "FAIL: status $status, not 1"; exit 1; }
grep -q "^game-replay: line 2: cannot write" "$dir/err" || { echo "FAIL: no message for line 2"; exit 1; }
left=$(ls -A "$dir/out")
[ -z "$left" ] || { echo "FAIL: left behind: $left"; exit 1; }
echo ok
