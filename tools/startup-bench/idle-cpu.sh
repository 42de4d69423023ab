#!/usr/bin/env bash
# tools/startup-bench/idle-cpu.sh [seconds]: the editor's CPU use while nothing happens, with a
# new template open, under a private X server with a private JACK server and the stand-in unit's
# ports present (the editor opens them as it would the unit's). Prints the CPU time of all its
# threads over the period (default 10 s) as a share of one core; with strace installed, also how
# often it wrote to its X server connection over a second period of the same length. Uses the
# build folder $TE_BUILD_DIR (default build/). Figures only: it never fails on a high result.
source "$(dirname "$0")/session.sh"
seconds="${1:-10}"

# Start-up action 2: a new template, so that the panel is drawn.
title="Trivex Vento QX Editor"
mkdir -p "$XDG_CONFIG_HOME/$title"
printf 'StartupAction=2\n' >"$XDG_CONFIG_HOME/$title/$title.conf"
"$editor" >"$scratch/editor.log" 2>&1 &
pid=$!
session_pids+=("$pid")
window=""
for _ in $(seq 1 150); do
  window="$(xdotool search --onlyvisible --name "^$title - " 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && break
  # The new template's settings come first: accept them as they are, as a user pressing Return.
  settings="$(xdotool search --onlyvisible --name "^Template settings$" 2>/dev/null | head -n 1 || true)"
  [ -n "$settings" ] && { xdotool windowfocus --sync "$settings" key Return 2>/dev/null || true; }
  sleep 0.2
done
[ -n "$window" ] || { echo "The editor's window did not appear:" >&2; cat "$scratch/editor.log" >&2; exit 1; }
case "$(xdotool getwindowname "$window")" in
  *"No Template Loaded"*) echo "The editor opened no template" >&2; exit 1 ;;
esac
sleep 2 # start-up's own work and first paints are over

# Nanoseconds on a CPU, from the scheduler's account of each thread: the GUI thread (the
# process's first), and all threads together (the MIDI system's among them).
cpu_ns() { cat /proc/"$pid"/task/"$1"/schedstat 2>/dev/null | awk '{ print $1 }'; }
all_ns() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.0f\n", n }'; }
gui_before="$(cpu_ns "$pid")"; all_before="$(all_ns)"
sleep "$seconds"
gui_after="$(cpu_ns "$pid")"; all_after="$(all_ns)"
awk -v a="$all_before" -v b="$all_after" -v g="$gui_before" -v h="$gui_after" -v s="$seconds" 'BEGIN {
  printf "idle CPU with a template open over %d s: %.2f %% of one core\n", s, (b - a) / 1e7 / s
  printf "  of which the GUI thread: %.2f %%, the other threads (MIDI system): %.2f %%\n", (h - g) / 1e7 / s, ((b - a) - (h - g)) / 1e7 / s
}'

if command -v strace >/dev/null; then
  # The editor's ends of its connections to this X server: the peers of the server's sockets.
  peers="$(ss -xa 2>/dev/null | awk -v d="X11-unix/X${DISPLAY#:}" '$0 ~ d { print $NF }' | sort -u)"
  xfds=""
  for fd in /proc/"$pid"/fd/*; do
    inode="$(readlink "$fd" 2>/dev/null | sed -n 's/^socket:\[\([0-9]*\)\]$/\1/p')"
    [ -n "$inode" ] && grep -qx "$inode" <<<"$peers" && xfds="$xfds ${fd##*/}"
  done
  if [ -n "$xfds" ]; then
    timeout -s INT "$seconds" strace -qq -p "$pid" -e trace=read,write,readv,writev,recvmsg,sendmsg \
      -o "$scratch/x.trace" 2>/dev/null || true
    writes=0
    for fd in $xfds; do
      writes=$(( writes + $(grep -cE "^(write|writev|sendmsg)\($fd," "$scratch/x.trace" || true) ))
    done
    awk -v c="$writes" -v s="$seconds" \
      'BEGIN { printf "X server traffic: %.1f writes to the X connection a second (under strace)\n", c / s }'
  else
    echo "X server traffic: the editor's X connection was not found (ss?)"
  fi
fi
