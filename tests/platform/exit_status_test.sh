#!/bin/sh
# exit_status_test.sh WANT COMMAND...: COMMAND must end by itself (within 30 s) with status WANT.
set -u
want=$1; shift
timeout 30 "$@" >/dev/null 2>&1 </dev/null
status=$?
[ $status -eq "$want" ] || { echo "FAIL: exit status $status, wanted $want"; exit 1; }
echo "ok: status $status"
