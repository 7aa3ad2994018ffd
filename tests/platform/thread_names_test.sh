#!/bin/sh
# thread_names_test.sh BIN: each of the program's own threads carries its own name; run under xvfb_session.sh.
set -u
BIN=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
. "$(dirname "$0")/window_lib.sh"

names() { cat /proc/"$GAME_PID"/task/*/comm 2>/dev/null; }
start_game
i=0
for want in game-loop game-timer game-present game-window; do
  until names | grep -qx "$want"; do
    i=$((i + 1)); [ $i -gt 200 ] && fail "no thread named $want among: $(names | sort | uniq -c | tr '\n' ' ')"
    sleep 0.05
  done
done
kill "$GAME_PID"
echo "ok"
