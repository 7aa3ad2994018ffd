#!/bin/sh
# status_message_test.sh WANT TEXT COMMAND...: COMMAND must end by itself (within
# 60 s) with status WANT and TEXT on its standard error, without a core dump.
set -u
want=$1; text=$2; shift 2
err=$(mktemp)
trap 'rm -f "$err"' EXIT
timeout 60 "$@" >/dev/null 2>"$err" </dev/null
status=$?
[ $status -eq "$want" ] || { echo "FAIL: exit status $status, wanted $want"; cat "$err"; exit 1; }
grep -qF -- "$text" "$err" || { echo "FAIL: no \"$text\" on standard error:"; cat "$err"; exit 1; }
echo "ok: status $status, \"$text\""
