#!/bin/sh
# window_test.sh BIN CASE: one windowed check of the real program; run under xvfb_session.sh.
set -u
BIN=$1
CASE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
. "$(dirname "$0")/window_lib.sh"

SCREEN=$(screen_geometry)
WINDOWED="640x400+0+0"

# Where a key moves the figure, the figure must stand on plain ground.
case "$CASE" in
  key-moves-figure | auto-repeat | pause | ctrl-numlock) start_game_standing ;;
  *) start_game ;;
esac
case "$CASE" in
  picture)
    wait_geometry "$SCREEN"
    retry_picture start status || fail "status line and figure not shown at the start"
    ;;
  key-moves-figure)
    xdotool key 4
    retry_picture after figure 199 || fail "figure not one column left after a 4"
    ;;
  auto-repeat)
    # Held past the server's repeat delay, the key repeats; it stays down until
    # the figure is seen to have walked on.
    xdotool keydown 4
    retry_picture held figure-within 150 198
    walked=$?
    xdotool keyup 4
    [ $walked -eq 0 ] || fail "a held 4 moved the figure by less than two columns"
    ;;
  pause | ctrl-numlock)
    wait_until "$WAIT_SECONDS" game_playing || fail "the game thread was not playing"
    if [ "$CASE" = pause ]; then xdotool key Pause; else xdotool key ctrl+Num_Lock; fi
    wait_until "$WAIT_SECONDS" game_held || fail "the game was not held after $CASE"
    # The 4 ends the pause and is swallowed, the 6 moves the figure right: an
    # applied 4 or a swallowed 6 never shows it at 201.
    xdotool key 4 6
    retry_picture after figure 201 || fail "the key that ended the pause was not swallowed"
    ;;
  alt-enter)
    wait_geometry "$SCREEN"
    xdotool key alt+Return
    wait_geometry "$WINDOWED"
    xdotool key alt+Return
    wait_geometry "$SCREEN"
    ;;
  close-button)
    wait_geometry "$SCREEN"
    "$BIN/send-close" "$WINDOW" || fail "send-close"
    ;;
  alt-f4)
    wait_geometry "$SCREEN"
    xdotool key alt+F4
    ;;
  ctrl-break)
    wait_geometry "$SCREEN"
    xdotool key ctrl+Pause
    ;;
  *) fail "unknown case $CASE" ;;
esac

case "$CASE" in
  close-button | alt-f4 | ctrl-break)
    wait_exit
    [ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS after $CASE"
    ;;
  *)
    xdotool key alt+F4
    wait_exit
    [ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
    ;;
esac
echo "ok: $CASE"
