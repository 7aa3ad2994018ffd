#!/bin/sh
# thread_names_test.sh BIN: each of the program's own threads carries its own name; run under xvfb_session.sh.
set -u
BIN=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
. "$(dirname "$0")/window_lib.sh"

names() { cat /proc/"$GAME_PID"/task/*/comm 2>/dev/null; }
start_game
named() { names | grep -qx "$1"; }
for want in game-loop game-timer game-present game-window; do
  wait_until "$WAIT_SECONDS" named "$want" || fail "no thread named $want among: $(names | sort | uniq -c | tr '\n' ' ')"
done
kill "$GAME_PID"
echo "ok"
