#!/usr/bin/env bash
# Takes a screenshot of the editor's main window under Xvfb:
#   tools/screenshot-main-window.sh [build folder] [output.png] [editor arguments...]
# Without template files among the arguments a new template is made (File > New, Ctrl+N), so that
# the picture shows the drawn panel with its labels.
# The editor runs with a scratch home, so that the user's preferences are never touched.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
output="${2:-$build/main-window.png}"
shift $(( $# > 2 ? 2 : $# ))
editor="$build/TemplateEditor/edition/TrivexVentoQXEditor"
[ -x "$editor" ] || { echo "No editor at $editor: build first" >&2; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home"

cat >"$scratch/shoot.sh" <<'SHOOT'
#!/usr/bin/env bash
set -euo pipefail
editor="$1"; output="$2"; shift 2
"$editor" "$@" &
pid=$!
# Start-up notices (no MIDI device on this machine, say) come before the window: answer each
# with Return until the main window, whose title goes on after the application's, is shown.
window=""
for _ in $(seq 1 100); do
  window="$(xdotool search --onlyvisible --name "^Trivex Vento QX Editor - " 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && break
  notice="$(xdotool search --onlyvisible --name "^Trivex Vento QX Editor$" 2>/dev/null | head -n 1 || true)"
  if [ -n "$notice" ]; then
    xdotool windowfocus --sync "$notice" key Return || true
  fi
  sleep 0.2
done
[ -n "$window" ] || { echo "The main window did not appear" >&2; kill "$pid"; exit 1; }
if [ "$#" -eq 0 ]; then
  xdotool windowfocus --sync "$window" key ctrl+n || true
  sleep 0.5
  # With a template open the title names it: wait for the window under its new title.
  window="$(xdotool search --onlyvisible --name "^Trivex Vento QX Editor - " 2>/dev/null | head -n 1 || echo "$window")"
fi
sleep 1 # let the first idle passes paint the window
import -window "$window" "$output"
kill "$pid"
wait "$pid" 2>/dev/null || true
SHOOT
HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$scratch/shoot.sh" "$editor" "$output" "$@"
echo "$output"
