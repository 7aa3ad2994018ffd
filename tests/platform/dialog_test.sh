#!/bin/sh
# dialog_test.sh BIN MODE KEY WANT: under xvfb_session.sh, shows a dialog with
# dialog-probe, types KEY at it and wants exit status WANT (10 Yes, 11 No, 12 dismissed).
set -u
BIN=$1 MODE=$2 KEY=$3 WANT=$4
TITLE="Unhandled Error #5"
"$BIN/dialog-probe" "$MODE" "$TITLE" "Frame step 22
Illegal function call
Continue?" </dev/null &
pid=$!
i=0
until xdotool search --name "^$TITLE\$" >/dev/null 2>&1; do
  i=$((i + 1))
  [ $i -gt 100 ] && { kill $pid; echo "FAIL: no dialog window"; exit 1; }
  sleep 0.05
done
sleep 0.2
xdotool key "$KEY"
i=0
while kill -0 $pid 2>/dev/null; do
  i=$((i + 1))
  [ $i -gt 40 ] && { kill $pid; echo "FAIL: the dialog stayed after $KEY"; exit 1; }
  sleep 0.05
done
wait $pid
status=$?
[ $status -eq "$WANT" ] || { echo "FAIL: status $status after $KEY, wanted $WANT"; exit 1; }
echo "ok: $MODE $KEY -> $status"
