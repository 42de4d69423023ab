#!/usr/bin/env bash
# Runs every test suite of a build tree, the GUI suites in real windows, each test on an Xvfb of
# its own; with a private home so that preferences and logs never touch the user's own.
set -euo pipefail
build="$1"
# At most 8 jobs unless TE_JOBS says otherwise: the machine is shared with other builds.
jobs="${TE_JOBS:-$(( $(nproc 2>/dev/null || echo 4) < 8 ? $(nproc 2>/dev/null || echo 4) : 8 ))}"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_STATE_HOME="$scratch/home/.local/state"
mkdir -p "$HOME"

# A private JACK server on its dummy driver for the MIDI round trip over JACK, stopped on exit
# whatever happens. Nothing else needs it: its tests skip when it does not answer.
export JACK_NO_START_SERVER=1 JACK_DEFAULT_SERVER="te-tests-$$"
jack_pid=""
stop_jack() {
  if [ -n "$jack_pid" ]; then
    kill "$jack_pid" 2>/dev/null || true
    wait "$jack_pid" 2>/dev/null || true
    jack_pid=""
  fi
}
trap 'stop_jack; rm -rf "$scratch"' EXIT
if command -v jackd >/dev/null && command -v jack_wait >/dev/null; then
  # Synchronous (--sync): each cycle waits for every client to finish. The asynchronous server
  # starts the next cycle without a client the loaded machine has made late ("was not finished"),
  # and the MIDI another client wrote for it in the cycle it missed is overwritten unread.
  jackd --no-realtime --sync -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 256 >"$scratch/jackd.log" 2>&1 &
  jack_pid=$!
  # A loaded machine can take more than 10 s to bring the server up.
  if jack_wait -w -t 30 -s "$JACK_DEFAULT_SERVER" >/dev/null 2>&1; then
    export TE_JACK_SERVER_RUNNING=1
  else
    echo "run-all.sh: the JACK server did not start, the JACK tests will be skipped:" >&2
    cat "$scratch/jackd.log" >&2
    stop_jack
  fi
else
  echo "run-all.sh: jackd is not installed, the JACK tests will be skipped" >&2
fi

# Each test of the GUI suites starts an X server of its own (support/own-display.sh); the other
# suites need none and get no display, not even the user's.
unset DISPLAY XAUTHORITY WAYLAND_DISPLAY

cd "$build"
ctest --output-on-failure -j "$jobs"
