#!/bin/sh
# window_fault_test.sh BIN CASE: the real program under a fault from outside; run
# under xvfb_session.sh.
#   destroyed      the window destroyed without a close request: ends as closed (0)
#   geometry-0x0, geometry-32767x32767
#                  a window the display or OpenGL cannot give: status 1, a message,
#                  the audio device closed
#   audio-lost     the audio output fails mid-game: said once, the game plays on
#   thread-start   the game thread cannot be started ($FAIL_THREAD_SHIM makes it
#                  fail): the critical-error dialog, then status 3
set -u
REAL_BIN=$(cd "$1" && pwd)
CASE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
BIN=$REAL_BIN
. "$(dirname "$0")/window_lib.sh"

SCREEN=$(xwininfo -root | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{printf "%sx%s+0+0\n", w, h}')

# wave_conf FILE: an OpenAL Soft configuration writing its output to FILE.
wave_conf() {
  printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$1" >"$WORK/alsoft.conf"
}

# The wave file's sizes are written when the device is closed.
wave_closed() {
  size=$(stat -c %s "$WORK/out.wav")
  riff=$(od -An -tu4 -j4 -N4 "$WORK/out.wav" | tr -d ' ')
  [ "$size" -gt 44 ] && [ "$riff" -eq $((size - 8)) ]
}

case "$CASE" in
  destroyed)
    start_game
    wait_geometry "$SCREEN"
    retry_picture start status || fail "status line and figure not shown at the start"
    xdotool windowclose "$WINDOW"
    wait_exit
    [ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS after the window was destroyed"
    ;;
  geometry-*)
    size=${CASE#geometry-}
    wave_conf "$WORK/out.wav"
    env -u ALSOFT_DRIVERS ALSOFT_CONF="$WORK/alsoft.conf" timeout 60 "$BIN/game" -geometry "$size" \
      >"$WORK/game.log" 2>&1
    status=$?
    [ $status -eq 1 ] || fail "exit status $status with -geometry $size"
    case "$size" in
      0x0) grep -q "The display refused a request of the game" "$WORK/game.log" ;;
      *) grep -q "larger than OpenGL can draw" "$WORK/game.log" ;;
    esac || fail "no message saying why"
    wave_closed || fail "the audio device was not closed"
    ;;
  audio-lost)
    # start_game plays through the null output: give it a game that writes to a full device.
    BIN=$WORK/bin
    mkdir "$BIN"
    ln -s "$REAL_BIN/picture-check" "$BIN/picture-check"
    wave_conf /dev/full
    printf '#!/bin/sh\nexec env -u ALSOFT_DRIVERS ALSOFT_CONF="%s" "%s" "$@"\n' "$WORK/alsoft.conf" "$REAL_BIN/game" \
      >"$BIN/game"
    chmod +x "$BIN/game"
    start_game
    wait_geometry "$SCREEN"
    wait_until "$WAIT_SECONDS" grep -q "The audio device was lost" "$WORK/game.log" ||
      fail "the lost audio device was not reported"
    retry_picture before figure 200 || fail "figure not at its start column"
    xdotool key 4
    retry_picture after figure 199 || fail "the game did not go on after the audio device was lost"
    [ "$(grep -c "The audio device was lost" "$WORK/game.log")" -eq 1 ] || fail "the loss was reported more than once"
    xdotool key alt+F4
    wait_exit
    [ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
    ;;
  thread-start)
    FAIL_THREAD_START=1 LD_PRELOAD="$FAIL_THREAD_SHIM" ASAN_OPTIONS=verify_asan_link_order=0 ALSOFT_DRIVERS=null \
      "$BIN/game" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    dialog_shown() {
      kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended without the dialog"
      dialog=$(xdotool search --name '^Critical Error #' 2>/dev/null | head -n 1) && [ -n "$dialog" ]
    }
    wait_until "$WAIT_SECONDS" dialog_shown || fail "no critical-error dialog"
    # Enter dismisses it once the dialog takes keys (under the pointer: no window manager).
    dismissed() {
      xdotool mousemove --window "$dialog" 5 5 key Return 2>/dev/null
      sleep 0.2
      game_ended
    }
    wait_until "$WAIT_SECONDS" dismissed || fail "the dialog stayed"
    wait_exit
    [ "$EXIT_STATUS" -eq 3 ] || fail "exit status $EXIT_STATUS after the critical error"
    ;;
  *) fail "unknown case $CASE" ;;
esac
echo "ok: $CASE"
