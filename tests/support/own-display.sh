#!/usr/bin/env bash
# Runs one command on an X server of its own, started for it and stopped after it:
#   tests/support/own-display.sh <program> [arguments...]
# Each test of the GUI suites runs this way (tests/CMakeLists.txt), so that the tests that type on
# the keyboard, move the pointer or count repaints have the screen to themselves while the others
# run beside them. The command's exit status is the launcher's.
set -euo pipefail

scratch="$(mktemp -d "${TMPDIR:-/tmp}/te-display.XXXXXX")"
xvfb_pid=""
command_pid=""
command_group=""
# Whatever ends the launcher (the command's end, a time-out, Ctrl+C), the command, what it left
# running and the server go with it.
stop() {
  if [ -n "$command_group" ]; then
    kill -- "-$command_group" 2>/dev/null || true
  fi
  if [ -n "$command_pid" ]; then
    kill "$command_pid" 2>/dev/null || true
    wait "$command_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# A launcher killed outright (SIGKILL) runs no trap: its children then get a signal from the
# kernel when it dies (setpriv --pdeathsig).
orphan_guard=()
if command -v setpriv >/dev/null && setpriv --pdeathsig TERM true 2>/dev/null; then
  orphan_guard=(setpriv --pdeathsig TERM)
fi

# Xvfb takes the first display number whose socket it can bind (-displayfd) and writes it once it
# accepts connections, so that launchers started together never pick the same one. -noreset: the
# server would otherwise reset each time its last client leaves, under a test about to connect.
# The server takes every cookie of its file whatever display the entry names.
cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
touch "$scratch/server.auth" "$scratch/client.auth"
xauth -q -f "$scratch/server.auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
mkfifo "$scratch/display"
"${orphan_guard[@]}" Xvfb -displayfd 3 -noreset -nolisten tcp -auth "$scratch/server.auth" \
  -screen 0 1280x1024x24 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
read -r -t 30 display <"$scratch/display" || true
if [ -z "$display" ]; then
  echo "own-display.sh: Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display" XAUTHORITY="$scratch/client.auth"
xauth -q add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"

# The command runs in the background, so that a signal to the launcher is handled at once (bash
# runs a trap only between commands, and wait returns for it); in a process group of its own
# (setsid, which forks no further here: a background child leads no group), so that what it
# starts in turn (an editor, a JACK server) is stopped with it.
"${orphan_guard[@]}" setsid "$@" &
command_pid=$!
command_group=$command_pid
status=0
wait "$command_pid" || status=$?
command_pid=""
exit "$status"
