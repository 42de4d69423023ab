#!/usr/bin/env bash
# tools/startup-bench/startup.sh [runs]: the time from launch to the first window of a bare wxGTK
# frame and of the editor, started alternately under one private X server with a private JACK
# server and the stand-in unit's ports present; prints the median of each (seconds) and their
# ratio. The editor starts as on a first run (its welcome dialog is the first window). Uses the
# build folder $TE_BUILD_DIR (default build/). Figures only: it never fails on a slow result.
source "$(dirname "$0")/session.sh"
runs="${1:-9}"

# One warm-up of each, so that both find the libraries in the page cache.
"$first_window" "$bare_frame" >/dev/null
"$first_window" "$editor" >/dev/null
rm -rf "$XDG_CONFIG_HOME"


# The editor is stopped with SIGTERM, which leaves its JACK clients for the server to remove (it
# takes the server about half a second a client, and a client that starts meanwhile waits): each
# start waits until the server has removed the previous editor's clients.
wait_for_clean_server() {
  for _ in $(seq 1 100); do
    jack_lsp 2>/dev/null | grep -q '^OrvantaEditor' || return 0
    sleep 0.1
  done
}
for _ in $(seq 1 "$runs"); do
  wait_for_clean_server
  "$first_window" "$bare_frame" >>"$scratch/bare"
  wait_for_clean_server
  "$first_window" "$editor" >>"$scratch/editor"
  rm -rf "$XDG_CONFIG_HOME" # every start is a first start
done
bare="$(median <"$scratch/bare")"
edited="$(median <"$scratch/editor")"
printf 'runs: %d each, JACK server with the stand-in unit present\n' "$runs"
printf 'bare wxGTK frame, median to first window: %.3f s\n' "$bare"
printf 'editor, median to first window:           %.3f s\n' "$edited"
awk -v e="$edited" -v b="$bare" 'BEGIN { printf "ratio editor / bare frame:                %.2f\n", e / b }'
