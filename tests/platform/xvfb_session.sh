#!/bin/sh
# xvfb_session.sh COMMAND...: runs COMMAND with DISPLAY naming an Xvfb of its
# own (1280 x 700: the 640 x 350 picture stretches exactly 2x), then stops it.
# The server picks a free display itself, so sessions can run side by side.
# It never resets: Xvfb otherwise resets whenever its last client leaves, and
# drops a client connecting meanwhile ("failed to open display").
# A held key repeats after 500 ms, 5 times a second: slow enough for a test
# to see the figure at each column it walks through.
# XVFB_ARGS adds server options (e.g. "-extension GLX").
set -u
. "$(dirname "$0")/wait_lib.sh"
dir=$(mktemp -d)
: >"$dir/display"
# shellcheck disable=SC2086
Xvfb -displayfd 3 -noreset -ardelay 500 -arinterval 200 -screen 0 1280x700x24 -nolisten tcp ${XVFB_ARGS:-} \
  3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
trap 'exit 1' INT TERM

give_up() { echo "Xvfb $1:"; cat "$dir/xvfb.log"; exit 1; }
# The display number is whole once its line ends.
display_known() {
  kill -0 $xvfb 2>/dev/null || give_up "ended at start"
  [ "$(wc -l <"$dir/display")" -gt 0 ]
}
accepts_clients() { xdpyinfo >/dev/null 2>&1; }

wait_until 30 display_known || give_up "named no display within 30 s"
DISPLAY=":$(cat "$dir/display")"
export DISPLAY
wait_until 30 accepts_clients || give_up "accepted no client within 30 s"
"$@"
