# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds (true) or
# SECONDS have passed (false). On a busy machine anything can take seconds, so
# a wait is bounded by time, never by a count of tries; it ends as soon as
# COMMAND succeeds. Not reentrant: COMMAND must not wait itself.
wait_until() {
  wait_until_end=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$wait_until_end" ] || return 1
    sleep 0.05
  done
}
