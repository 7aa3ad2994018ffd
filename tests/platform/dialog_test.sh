#!/bin/sh
# dialog_test.sh BIN MODE KEY WANT: under xvfb_session.sh, shows a dialog with
# dialog-probe, types KEY at it and wants exit status WANT (10 Yes, 11 No, 12 dismissed).
set -u
BIN=$1 MODE=$2 KEY=$3 WANT=$4
. "$(dirname "$0")/wait_lib.sh"
TITLE="Unhandled Error #5"
"$BIN/dialog-probe" "$MODE" "$TITLE" "Frame step 22
Illegal function call
Continue?" </dev/null &
pid=$!
fail() { kill $pid 2>/dev/null; echo "FAIL: $*"; exit 1; }

dialog_shown() {
  kill -0 $pid 2>/dev/null || fail "dialog-probe ended before any key"
  dialog=$(xdotool search --name "^$TITLE\$" 2>/dev/null | head -n 1)
  [ -n "$dialog" ]
}
# The dialog takes the focus once it is mapped: only then do keys reach it.
dialog_focused() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$dialog" ]; }
dialog_gone() { ! kill -0 $pid 2>/dev/null; }

wait_until 30 dialog_shown || fail "no dialog window"
wait_until 30 dialog_focused || fail "the dialog never took the focus"
xdotool key "$KEY"
wait_until 30 dialog_gone || fail "the dialog stayed after $KEY"
wait $pid
status=$?
[ $status -eq "$WANT" ] || fail "status $status after $KEY, wanted $WANT"
echo "ok: $MODE $KEY -> $status"
