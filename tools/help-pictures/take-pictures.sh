#!/usr/bin/env bash
# Takes the pictures of the help page: screenshots of the built editor under a private X server,
# showing the sample templates that te_help_samples writes.
#   tools/help-pictures/take-pictures.sh [build folder] [output folder]
# The output folder is resources/help/ unless given; afterwards look at the pictures before
# committing them. The editor runs with a scratch home, so the user's preferences are never
# touched. When jackd is installed, a private JACK server with the stand-in unit gives the editor a
# MIDI input and output, so that the transfer buttons show as they do with a unit connected.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
# A private session bus for the whole run: the toolkit's accessibility tree on it tells where the
# controls to click are (find-control.py), wherever the layout puts them.
if [ -z "${TE_PICTURES_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "take-pictures.sh needs dbus-run-session" >&2; exit 1; }
  TE_PICTURES_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
find_control="$here/tools/help-pictures/find-control.py"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "take-pictures.sh needs python3-gi and gir1.2-atspi-2.0" >&2; exit 1; }
build="${1:-$here/build}"
output="${2:-$here/resources/help}"
editor="$build/TemplateEditor/edition/TrivexVentoQXEditor"
samples="$build/tools/help-pictures/te_help_samples"
for program in "$editor" "$samples"; do
  [ -x "$program" ] || { echo "No $program: build first" >&2; exit 1; }
done
for tool in Xvfb xauth xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "take-pictures.sh needs $tool" >&2; exit 1; }
done
mkdir -p "$output"

scratch="$(mktemp -d)"
pids=()
cleanup() {
  # The processes this script started, newest first.
  for (( i=${#pids[@]}-1; i>=0; i-- )); do
    kill "${pids[$i]}" 2>/dev/null || true
    wait "${pids[$i]}" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_STATE_HOME="$scratch/home/.local/state"
mkdir -p "$HOME"

"$samples" "$scratch"

# A private X server on the first free display (tests/support/own-display.sh says why -displayfd).
cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
xauth -q -f "$scratch/xvfb.auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
mkfifo "$scratch/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -auth "$scratch/xvfb.auth" -screen 0 1280x1024x24 \
  3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
display=""
read -r -t 30 display <"$scratch/display" || true
[ -n "$display" ] || { echo "Xvfb did not start:" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display" XAUTHORITY="$HOME/.Xauthority"
xauth -q add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null

# The stand-in unit of tools/startup-bench on a private JACK server gives the editor its MIDI
# ports; without it the pictures show the dialogs of an editor without a unit.
standin_unit="$build/tools/startup-bench/te_standin_unit"
export JACK_NO_START_SERVER=1 JACK_DEFAULT_SERVER="te-help-pictures-$$"
if [ -x "$standin_unit" ] && command -v jackd >/dev/null && command -v jack_wait >/dev/null; then
  jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 256 >"$scratch/jackd.log" 2>&1 &
  pids+=($!)
  if jack_wait -w -t 30 -s "$JACK_DEFAULT_SERVER" >/dev/null 2>&1; then
    "$standin_unit" </dev/null >"$scratch/unit.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 1 100); do
      grep -q '^ready' "$scratch/unit.log" 2>/dev/null && break
      sleep 0.05
    done
  fi
else
  echo "take-pictures.sh: no stand-in unit (jackd or te_standin_unit missing): the pictures show no unit" >&2
fi

# The first visible window whose name matches, waiting up to 20 s; notices of the editor (its
# title alone) are answered with Return meanwhile.
find_window() {
  local pattern="$1" window="" notice=""
  for _ in $(seq 1 100); do
    window="$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && { echo "$window"; return 0; }
    notice="$(xdotool search --onlyvisible --name "^Trivex Vento QX Editor$" 2>/dev/null | head -n 1 || true)"
    [ -n "$notice" ] && xdotool windowfocus --sync "$notice" key Return 2>/dev/null || true
    sleep 0.2
  done
  echo "No window named $pattern appeared" >&2
  return 1
}

# A screenshot of one window without the time stamps of the PNG format, so that an unchanged
# picture is an unchanged file.
shoot() {
  import -window "$1" "$scratch/shot.png"
  convert "$scratch/shot.png" -strip -define png:exclude-chunks=date,time "$output/$2"
  echo "$output/$2"
}

"$editor" "$scratch/Studio Set.syx" >"$scratch/editor.log" 2>&1 &
pids+=($!)

# The main window with the sample template; Tab selects the first control (Pan 1), whose name
# the status bar then shows.
main="$(find_window "^Trivex Vento QX Editor - ")"
xdotool windowfocus --sync "$main"
sleep 1
xdotool key Tab
sleep 1
shoot "$main" main-window.png

# Return opens the selected control's settings.
xdotool key Return
settings="$(find_window "Control settings$")"
sleep 1
shoot "$settings" settings-window.png

# The bulk-dump dialog with the sample bank opened through its "Open..." button, found where the
# dialog shows it, and the second entry selected.
xdotool windowfocus --sync "$main"
xdotool key ctrl+b
bulk="$(find_window "^Bulk dump$")"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$bulk")"
read -r open_x open_y < <(/usr/bin/python3 "$find_control" "Bulk dump" "push button" "Open...")
xdotool mousemove "$open_x" "$open_y" click 1
sleep 2
xdotool type --delay 40 "$scratch/Studio Bank.blk"
xdotool key Return
sleep 2
xdotool windowraise "$bulk"
sleep 0.5
xdotool mousemove $((X + 100)) $((Y + 99)) click 1
xdotool mousemove $((X + WIDTH + 40)) $((Y + 10))
sleep 1
shoot "$bulk" bulk-dump.png
