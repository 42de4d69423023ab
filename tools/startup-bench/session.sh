# Sourced by startup.sh and idle-cpu.sh: a private X server, a private JACK server on its dummy
# driver with the stand-in unit's ports, and a scratch home, all stopped when the script ends.
# Sets: here, build, scratch, editor, bare_frame, first_window, standin_unit.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${TE_BUILD_DIR:-$here/build}"
editor="$build/TemplateEditor/edition/TrivexVentoQXEditor"
bare_frame="$build/tools/startup-bench/te_bare_frame"
first_window="$build/tools/startup-bench/te_first_window"
standin_unit="$build/tools/startup-bench/te_standin_unit"
for program in "$editor" "$bare_frame" "$first_window" "$standin_unit"; do
  [ -x "$program" ] || { echo "No $program: build first (cmake --build $build)" >&2; exit 1; }
done

scratch="$(mktemp -d)"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_STATE_HOME="$scratch/home/.local/state"
mkdir -p "$HOME"
session_pids=()
stop_session() {
  local pid
  for (( i=${#session_pids[@]}-1; i>=0; i-- )); do
    pid="${session_pids[$i]}"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap stop_session EXIT

# X: the first free display number, written by Xvfb once it accepts connections.
cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
xauth -q -f "$scratch/xvfb.auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
mkfifo "$scratch/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -auth "$scratch/xvfb.auth" -screen 0 1280x1024x24 \
  3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
session_pids+=($!)
display=""
read -r -t 30 display <"$scratch/display" || true
[ -n "$display" ] || { echo "Xvfb did not start:" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display" XAUTHORITY="$scratch/home/.Xauthority"
xauth -q add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null

# JACK: a server of this run's own, and the unit's ports on it before anything starts.
export JACK_NO_START_SERVER=1 JACK_DEFAULT_SERVER="te-bench-$$"
jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 256 >"$scratch/jackd.log" 2>&1 &
session_pids+=($!)
jack_wait -w -t 30 -s "$JACK_DEFAULT_SERVER" >/dev/null 2>&1 ||
  { echo "The JACK server did not start:" >&2; cat "$scratch/jackd.log" >&2; exit 1; }
"$standin_unit" </dev/null >"$scratch/unit.log" 2>&1 &
session_pids+=($!)
for _ in $(seq 1 100); do
  grep -q '^ready' "$scratch/unit.log" 2>/dev/null && break
  sleep 0.05
done
grep -q '^ready' "$scratch/unit.log" || { echo "The stand-in unit did not start:" >&2; cat "$scratch/unit.log" >&2; exit 1; }

# Medians of a list of numbers, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
