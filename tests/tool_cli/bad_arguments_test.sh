#!/bin/sh
# bad_arguments_test.sh PROGRAM 'ARGUMENTS': PROGRAM, given ARGUMENTS (shell
# words), refuses them before it starts anything: status 2, a usage line on
# standard error and nothing on standard output, though a scenario waits on
# standard input. With no display and no audio output a tool that went on
# would end with another status.
set -u
program=$1
eval "set -- $2"
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
printf 'frame\n' | env -u DISPLAY ALSOFT_DRIVERS=no-such-output "$program" "$@" >"$dir/out" 2>"$dir/err"
status=$?
cat "$dir/err"
[ $status -eq 2 ] || { echo "FAIL: status $status, not 2"; exit 1; }
grep -q '^usage: ' "$dir/err" || { echo "FAIL: no usage line on standard error"; exit 1; }
[ ! -s "$dir/out" ] || { echo "FAIL: it wrote to standard output:"; head -c 300 "$dir/out"; exit 1; }
echo ok
