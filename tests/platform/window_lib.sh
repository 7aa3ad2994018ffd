# Helpers for the windowed tests; sourced under xvfb_session.sh by scripts
# beside this one. Needs BIN (the build's bin/) and WORK (a scratch directory).
# Every wait ends as soon as what it waits for holds, and at the latest after
# WAIT_SECONDS (30 unless set before sourcing) or the seconds a call names.
. "$(dirname "$0")/wait_lib.sh"
: "${WAIT_SECONDS:=30}"

# A failure keeps the test's pictures and logs in a new folder below
# $KEEP_FAILED, when that names a folder.
fail() {
  echo "FAIL: $*"
  [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null
  [ -f "$WORK/game.log" ] && cat "$WORK/game.log"
  if [ -d "${KEEP_FAILED:-}" ]; then
    kept=$(mktemp -d "$KEEP_FAILED/XXXXXX") && cp -r "$WORK"/. "$kept" && echo "kept in $kept"
  fi
  exit 1
}

# Starts the game with OpenAL Soft's null output; sets GAME_PID and WINDOW.
start_game() {
  ALSOFT_DRIVERS=null "$BIN/game" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  WINDOW=""
  wait_until "$WAIT_SECONDS" game_window_exists || fail "no window titled Untitled"
}
game_window_exists() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended at start"
  WINDOW=$(xdotool search --name '^Untitled$' 2>/dev/null | head -n 1)
  [ -n "$WINDOW" ]
}

# start_game_standing: start_game, then the full-screen window showing the
# figure at its start column on plain ground, in $WORK/before.ppm. A level can
# lay a slippery platform along the start platform's row (a key then slides the
# figure on) and a flame can heat it: such a game is ended and a new one started.
start_game_standing() {
  for games in 1 2 3 4 5; do
    start_game
    wait_geometry "$(screen_geometry)"
    retry_picture before figure 200 || fail "figure not at its start column"
    "$BIN/picture-check" "$WORK/before.ppm" ground 2>"$WORK/ground.why" && return 0
    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null
    wait_until "$WAIT_SECONDS" window_gone || fail "the window of an ended game stayed"
  done
  cat "$WORK/ground.why"
  fail "no plain start platform in $games games"
}

window_gone() { ! xwininfo -id "$WINDOW" >/dev/null 2>&1; }

# "WIDTHxHEIGHT+X+Y" of the X screen, and of the window.
screen_geometry() {
  xwininfo -root | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{printf "%sx%s+0+0\n", w, h}'
}
geometry() {
  xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{printf "%sx%s+%s+%s\n", w, h, x, y}'
}

# wait_geometry WANT [SECONDS]: the window is shown at WANT with the pointer over
# it, so that keys typed from now on reach it.
wait_geometry() {
  wait_until "${2:-$WAIT_SECONDS}" shown_at "$1" || fail "window is $(geometry), wanted $1"
}
shown_at() {
  [ "$(geometry)" = "$1" ] && xwininfo -id "$WINDOW" | grep -q 'Map State: IsViewable' && point_at_window
}

# Keys go to the window under the pointer (there is no window manager), and
# freeglut moves the pointer when it changes the window: put it back over it.
# True when the pointer is over the window.
point_at_window() {
  xdotool mousemove 5 5
  [ "$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')" = "$WINDOW" ]
}

# The X screen scaled back to the game's 640 x 350, into $WORK/$1.ppm.
screenshot() {
  xwd -root -silent >"$WORK/$1.xwd" || fail "xwd"
  convert "xwd:$WORK/$1.xwd" -sample '640x350!' -depth 8 "ppm:$WORK/$1.ppm" || fail "convert"
}

# retry_picture NAME CHECK-ARGS...: true once a screenshot passes picture-check
# (a passing enemy or shot may cover what is checked for a moment, and a busy
# machine may take seconds to show a key's effect); else says why not.
retry_picture() {
  wait_until "$WAIT_SECONDS" picture_passes "$@" && return 0
  cat "$WORK/$1.why"
  return 1
}
picture_passes() {
  name=$1
  shift
  screenshot "$name"
  "$BIN/picture-check" "$WORK/$name.ppm" "$@" 2>"$WORK/$name.why"
}

# game_playing: true when over half a second the game thread (named game-loop)
# never slept and was running or waiting to run most of the time, as its key
# polls, which only yield, keep it. Its id is remembered in GAME_THREAD.
game_playing() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
  GAME_THREAD=$(grep -lx game-loop /proc/"$GAME_PID"/task/*/comm 2>/dev/null | head -n 1 | cut -d/ -f5)
  [ -n "$GAME_THREAD" ] || return 1
  ran_before=$(game_thread_ns); slept_before=$(sleeps_of_game_thread)
  playing_since=$(date +%s%N)
  sleep 0.5
  ran_after=$(game_thread_ns); slept_after=$(sleeps_of_game_thread)
  wall=$(($(date +%s%N) - playing_since))
  [ -n "$ran_after" ] && [ "$slept_before" = "$slept_after" ] && [ $((2 * (ran_after - ran_before))) -gt "$wall" ]
}
# game_held: true when over half a second the game thread (see game_playing)
# went to sleep a few times, as it does held by a pause, looking for a key every 10 ms.
game_held() {
  [ -n "${GAME_THREAD:-}" ] || fail "game_held needs game_playing first"
  held_before=$(sleeps_of_game_thread)
  sleep 0.5
  held_after=$(sleeps_of_game_thread)
  if [ -z "$held_before" ] || [ -z "$held_after" ]; then fail "the game thread ended"; fi
  [ $((held_after - held_before)) -ge 3 ]
}
# Nanoseconds the game thread has run or waited to run; its voluntary sleeps.
game_thread_ns() { awk '{ printf "%.0f\n", $1 + $2 }' /proc/"$GAME_PID"/task/"$GAME_THREAD"/schedstat 2>/dev/null; }
sleeps_of_game_thread() {
  sed -n 's/^voluntary_ctxt_switches:[[:space:]]*//p' /proc/"$GAME_PID"/task/"$GAME_THREAD"/status 2>/dev/null
}

# wait_exit [SECONDS]: the game's exit status, or a failure when it is still running.
wait_exit() {
  wait_until "${1:-$WAIT_SECONDS}" game_ended || fail "the game did not end within ${1:-$WAIT_SECONDS} s"
  wait "$GAME_PID"
  EXIT_STATUS=$?
  GAME_PID=""
}
game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }
