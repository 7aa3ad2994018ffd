#!/bin/sh
# tsan_run.sh BUILD_DIR SECONDS: runs BUILD_DIR/bin/game (a -DSANITIZE=thread
# build) under an Xvfb of its own for about SECONDS seconds while typing at it:
# bursts of game keys, Alt+Enter toggles, a pause, and Alt+F4 at the end.
# Before that, play-tune plays a tune through the same sound path.
# Fails on any ThreadSanitizer report or a non-zero exit status.
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
if [ -z "${TSAN_RUN_INSIDE:-}" ]; then
  TSAN_RUN_INSIDE=1 exec sh "$HERE/xvfb_session.sh" sh "$0" "$@"
fi
BIN=$(cd "$1/bin" && pwd)
SECONDS_TO_RUN=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
WAIT_SECONDS=60  # everything runs several times slower under ThreadSanitizer
. "$HERE/window_lib.sh"
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=0} exitcode=66"
# Mesa's software rasteriser syncs its own worker threads in ways ThreadSanitizer
# cannot see (it is not instrumented): rasterise on the window thread instead.
export LP_NUM_THREADS=0

ALSOFT_DRIVERS=null "$BIN/play-tune" cbf >"$WORK/play-tune.log" 2>&1
status=$?
if [ $status -ne 0 ] || grep -q "ThreadSanitizer" "$WORK/play-tune.log"; then
  cat "$WORK/play-tune.log"
  echo "FAIL: play-tune under ThreadSanitizer: status $status"
  exit 1
fi

start_game
wait_geometry "$(screen_geometry)"
end=$(($(date +%s) + SECONDS_TO_RUN))
round=0
while [ "$(date +%s)" -lt "$end" ]; do
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended early"
  round=$((round + 1))
  # A burst faster than the game reads (the buffer holds 15), held keys as repeats.
  xdotool key --delay 2 4 4 6 6 a d w x s 8 2 4 6 a d w x s 6 4 Up Left F1 A S
  xdotool keydown 6; sleep 0.3; xdotool keyup 6
  case $((round % 3)) in
    0) xdotool key alt+Return; sleep 0.3; point_at_window ;;
    1) xdotool key Pause; sleep 0.1; xdotool key 4 ;;
    2) xdotool key ctrl+Num_Lock; sleep 0.1; xdotool key 6 ;;
  esac
  sleep 0.2
done
xdotool key alt+F4
wait_exit
if grep -q "ThreadSanitizer" "$WORK/game.log"; then
  cat "$WORK/game.log"
  echo "FAIL: ThreadSanitizer reported a problem"
  exit 1
fi
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
echo "ok: $round rounds of keys, no ThreadSanitizer report, status 0"
