#!/bin/sh
# flags_test.sh GAME_BENCH: the library's own output flags still rule the output: JSON on
# standard output for --benchmark_format=json (the ratios go to standard error), and
# --benchmark_out writes its file in its own format.
set -u
bench=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; for f in "$dir"/*; do echo "--- $f"; cat "$f"; done; exit 1; }

"$bench" --benchmark_filter='^BM_(ClearFloor|FrameSteps)$' --benchmark_min_time=0.001 \
  --benchmark_format=json --benchmark_out="$dir/out.csv" --benchmark_out_format=csv \
  >"$dir/stdout" 2>"$dir/stderr" || fail "status $?"
[ "$(head -c 1 "$dir/stdout")" = "{" ] || fail "standard output is not JSON"
[ "$(tail -n 1 "$dir/stdout")" = "}" ] || fail "standard output does not end the JSON"
grep -q '"name": "BM_FrameSteps"' "$dir/stdout" || fail "no BM_FrameSteps in the JSON"
grep -q 'Ratios' "$dir/stdout" && fail "the ratios are mixed into the JSON"
grep -q '^BM_FrameSteps  */ BM_ClearFloor *= ' "$dir/stderr" || fail "no ratio on standard error"
grep -q '^name,iterations,' "$dir/out.csv" || fail "--benchmark_out wrote no CSV"
grep -q '^"BM_ClearFloor",' "$dir/out.csv" || fail "no BM_ClearFloor in the CSV"
echo "PASS"
