#!/usr/bin/env bash
# Takes a screenshot of the editor's main window under Xvfb:
#   tools/screenshot-main-window.sh [build folder] [output.png] [editor arguments...]
# Without template files among the arguments a new template is made (the welcome dialog's first
# task on a fresh home, File > New otherwise), so that the picture shows the drawn panel with its
# labels.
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
# Answers, with Return, each dialog that stands before the window: start-up notices (no MIDI
# device on this machine, say), captioned with the application's title; on a fresh home the
# welcome dialog, whose first task, chosen from the start, is a new template; and the settings of
# a new template, taken as they come.
answer_dialogs() {
  local title dialog
  for title in "^Trivex Vento QX Editor$" "^Welcome$" "^Template settings$"; do
    dialog="$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1 || true)"
    if [ -n "$dialog" ]; then
      xdotool windowfocus --sync "$dialog" key Return || true
    fi
  done
}
# Waits, answering the dialogs, until the main window shows a title that matches the pattern.
main_window() {
  local window=""
  for _ in $(seq 1 100); do
    window="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && break
    answer_dialogs
    sleep 0.2
  done
  echo "$window"
}
# The main window's title goes on after the application's.
window="$(main_window "^Trivex Vento QX Editor - ")"
[ -n "$window" ] || { echo "The main window did not appear" >&2; kill "$pid"; exit 1; }
if [ "$#" -eq 0 ] && xdotool getwindowname "$window" | grep -q " - No Template Loaded$"; then
  xdotool windowfocus --sync "$window" key ctrl+n || true
  # With a template open the title names it.
  window="$(main_window "^Trivex Vento QX Editor - .*\.syx$")"
  [ -n "$window" ] || { echo "No new template was made" >&2; kill "$pid"; exit 1; }
fi
sleep 1 # let the first idle passes paint the window
import -window "$window" "$output"
kill "$pid"
wait "$pid" 2>/dev/null || true
SHOOT
HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$scratch/shoot.sh" "$editor" "$output" "$@"
echo "$output"
