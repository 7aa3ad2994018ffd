#!/bin/sh
# latency_probe_test.sh BIN: the latency probe runs the real program, types a few
# keys at it and prints its numbers; run under xvfb_session.sh. Only that it
# works is checked: the numbers belong to the machine, not to the test.
set -u
out=$(ALSOFT_DRIVERS=null "$1/latency-probe" 5 2>&1)
status=$?
echo "$out"
[ $status -eq 0 ] || { echo "FAIL: latency-probe exit status $status"; exit 1; }
echo "$out" | grep -q "^key to picture median: [0-9.]* ms" || { echo "FAIL: no key-to-picture median"; exit 1; }
echo "$out" | grep -q "^thread CPU, % of a core: presentation [0-9.]*" || { echo "FAIL: no presentation CPU use"; exit 1; }
echo "$out" | grep -q "^process CPU, % of a core: whole [0-9.]*, outside the game thread [0-9.-]*" ||
  { echo "FAIL: no whole-process CPU use"; exit 1; }
echo "ok"
