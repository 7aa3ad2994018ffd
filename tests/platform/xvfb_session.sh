#!/bin/sh
# xvfb_session.sh COMMAND...: runs COMMAND with DISPLAY naming an Xvfb of its
# own (1280 x 700: the 640 x 350 picture stretches exactly 2x), then stops it.
# The server picks a free display itself, so sessions can run side by side.
# XVFB_ARGS adds server options (e.g. "-extension GLX").
set -u
dir=$(mktemp -d)
# shellcheck disable=SC2086
Xvfb -displayfd 3 -screen 0 1280x700x24 -nolisten tcp ${XVFB_ARGS:-} 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
tries=0
while [ ! -s "$dir/display" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 200 ] || ! kill -0 $xvfb 2>/dev/null; then
    echo "Xvfb did not start:"; cat "$dir/xvfb.log"
    kill $xvfb 2>/dev/null; rm -rf "$dir"; exit 1
  fi
  sleep 0.05
done
DISPLAY=":$(cat "$dir/display")"
export DISPLAY
"$@"
status=$?
kill $xvfb 2>/dev/null
wait $xvfb 2>/dev/null
rm -rf "$dir"
exit $status
