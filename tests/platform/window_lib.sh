# Helpers for the windowed tests; sourced under xvfb_session.sh.
# Needs BIN (the build's bin/) and WORK (a scratch directory).

fail() { echo "FAIL: $*"; [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null; [ -f "$WORK/game.log" ] && cat "$WORK/game.log"; exit 1; }

# Starts the game with OpenAL Soft's null output; sets GAME_PID and WINDOW.
start_game() {
  ALSOFT_DRIVERS=null "$BIN/game" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  WINDOW=""
  i=0
  while [ -z "$WINDOW" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "no window titled Untitled"
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended at start"
    WINDOW=$(xdotool search --name '^Untitled$' 2>/dev/null | head -n 1)
    sleep 0.05
  done
}

# "WIDTHxHEIGHT+X+Y" of the window.
geometry() {
  xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{printf "%sx%s+%s+%s\n", w, h, x, y}'
}

# wait_geometry WANT SECONDS
wait_geometry() {
  i=0
  while [ "$(geometry)" != "$1" ]; do
    i=$((i + 1)); [ $i -gt $(($2 * 20)) ] && fail "window is $(geometry), wanted $1"
    sleep 0.05
  done
  point_at_window
}

# Keys go to the window under the pointer (there is no window manager), and
# freeglut moves the pointer when it changes the window: put it back over it.
point_at_window() { xdotool mousemove 5 5; }

# The X screen scaled back to the game's 640 x 350, into $WORK/$1.ppm.
screenshot() {
  xwd -root -silent >"$WORK/$1.xwd" || fail "xwd"
  convert "xwd:$WORK/$1.xwd" -sample '640x350!' -depth 8 "ppm:$WORK/$1.ppm" || fail "convert"
}

# retry_picture NAME CHECK-ARGS...: true once a screenshot passes picture-check
# (within about 3 s: a passing enemy or shot may cover what is checked for a moment).
retry_picture() {
  name=$1; shift
  i=0
  while :; do
    screenshot "$name"
    "$BIN/picture-check" "$WORK/$name.ppm" "$@" 2>"$WORK/$name.why" && return 0
    i=$((i + 1)); [ $i -gt 15 ] && { cat "$WORK/$name.why"; return 1; }
    sleep 0.2
  done
}

# wait_exit SECONDS: the game's exit status, or a failure when it is still running.
wait_exit() {
  i=0
  while kill -0 "$GAME_PID" 2>/dev/null; do
    i=$((i + 1)); [ $i -gt $(($1 * 20)) ] && fail "the game did not end within $1 s"
    sleep 0.05
  done
  wait "$GAME_PID"
  EXIT_STATUS=$?
  GAME_PID=""
}
