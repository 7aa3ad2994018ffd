#!/bin/sh
# under_load.sh BUILD_DIR ROUNDS [CTEST-ARGS...]: runs ctest (by default the
# windowed tests, -L window) ROUNDS times with a lowest-priority busy loop on
# every core, to show the tests hold on a busy machine; ends with the count of
# failed rounds. A failed windowed test keeps what it saw below $KEEP_FAILED
# (a new folder unless set). Not run by CI: it takes minutes.
set -u
build=$1 rounds=$2
shift 2
[ $# -gt 0 ] || set -- -L window
load=""
stop_load() { for pid in $load; do kill "$pid" 2>/dev/null; done; }
trap stop_load EXIT
trap 'exit 130' INT TERM
for _ in $(seq "$(nproc)"); do
  nice -n 19 sh -c 'while :; do :; done' &
  load="$load $!"
done
made_keep=""
if [ -z "${KEEP_FAILED:-}" ]; then
  KEEP_FAILED=$(mktemp -d)
  made_keep=1
fi
export KEEP_FAILED
failed=0
for round in $(seq "$rounds"); do
  if ctest --test-dir "$build" --output-on-failure "$@"; then
    echo "== round $round: passed"
  else
    failed=$((failed + 1))
    echo "== round $round: FAILED"
  fi
done
echo "== $failed of $rounds rounds failed"
if [ -n "$made_keep" ] && rmdir "$KEEP_FAILED" 2>/dev/null; then :; else echo "== failed windowed tests kept below $KEEP_FAILED"; fi
[ $failed -eq 0 ]
