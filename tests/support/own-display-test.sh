#!/usr/bin/env bash
# Checks own-display.sh as the GUI tests meet it: the command runs on a display of its own, apart
# from a launcher started beside it, its exit status is the launcher's, and the X server and the
# command end with the launcher whichever way it ends (the command's end, a time-out's signal,
# Ctrl+C, a kill that runs no trap).
set -euo pipefail
launcher="$(cd "$(dirname "$0")" && pwd)/own-display.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# Background launchers get their own process group, and so take Ctrl+C as from a terminal.
set -m
unset DISPLAY XAUTHORITY

failures=0
fail() {
  echo "FAILED $*"
  failures=$((failures + 1))
}

# The process's state letter from /proc; nothing when it has gone. A process whose parent was
# killed may linger as a zombie (Z) until it is reaped: it has ended all the same.
state() {
  local fields
  fields="$(cat "/proc/$1/stat" 2>/dev/null)" || return 0
  fields="${fields##*) }"
  echo "${fields%% *}"
}
ended() {
  local s
  s="$(state "$1")"
  [ -z "$s" ] || [ "$s" = Z ]
}

# The command started by a launcher writes, into its folder, the display it got, its own pid and
# the pid of the launcher's X server (the launcher's other child), then does what it is told.
command_writing() {
  local folder="$1" then="$2"
  mkdir -p "$folder"
  cat <<EOF
launcher=\$PPID
for stat in /proc/[0-9]*/stat; do
  read -r pid name _ parent _ 2>/dev/null <"\$stat" || continue
  if [ "\$parent" = "\$launcher" ] && [ "\$name" = "(Xvfb)" ]; then echo "\$pid" >"$folder/server"; fi
done
xdotool getdisplaygeometry >"$folder/geometry"
echo "\$\$" >"$folder/command"
echo "\$DISPLAY" >"$folder/display.tmp" && mv "$folder/display.tmp" "$folder/display"
$then
EOF
}
wait_for_file() {
  for _ in $(seq 1 300); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Two launchers side by side: each command gets a display, and not the same one; each exit
# status comes back.
"$launcher" sh -c "$(command_writing "$scratch/first" "sleep 1; exit 7")" &
first=$!
"$launcher" sh -c "$(command_writing "$scratch/second" "sleep 1; exit 0")" &
second=$!
status=0
wait "$first" || status=$?
[ "$status" -eq 7 ] || fail "the command's exit status 7 came back as $status"
status=0
wait "$second" || status=$?
[ "$status" -eq 0 ] || fail "the command's exit status 0 came back as $status"
for run in first second; do
  [ "$(cat "$scratch/$run/geometry" 2>/dev/null)" = "1280 1024" ] ||
    fail "the $run command saw no 1280x1024 screen: $(cat "$scratch/$run/geometry" 2>/dev/null)"
  server="$(cat "$scratch/$run/server" 2>/dev/null || true)"
  [ -n "$server" ] || fail "the $run launcher had no X server"
  [ -z "$server" ] || ended "$server" || fail "the $run launcher left its X server running"
done
if [ -s "$scratch/first/display" ] && [ "$(cat "$scratch/first/display")" = "$(cat "$scratch/second/display")" ]; then
  fail "two launchers side by side shared the display $(cat "$scratch/first/display")"
fi

# Each way of stopping a launcher while its command runs: the server and the command go too, and
# what the command started in turn, and the launcher's scratch folder is removed; unless the
# launcher was killed outright: then its trap never runs, the kernel signals its own children
# alone, and its scratch folder stays (here in this test's own, removed with it).
for signal in TERM INT HUP KILL; do
  folder="$scratch/$signal"
  launcher_tmp="$scratch/tmp-$signal"
  mkdir -p "$launcher_tmp"
  if [ "$signal" = KILL ]; then
    then="exec sleep 60"
  else
    then="sleep 60 & echo \$! >$folder/started; wait"
  fi
  TMPDIR="$launcher_tmp" "$launcher" sh -c "$(command_writing "$folder" "$then")" &
  launcher_pid=$!
  if ! wait_for_file "$folder/display"; then
    fail "$signal: the command never started"
    kill -KILL "$launcher_pid" 2>/dev/null || true
    continue
  fi
  kill "-$signal" "$launcher_pid"
  wait "$launcher_pid" 2>/dev/null || true
  processes=(server command)
  [ "$signal" = KILL ] || { wait_for_file "$folder/started" && processes+=(started); }
  for process in "${processes[@]}"; do
    pid="$(cat "$folder/$process")"
    for _ in $(seq 1 50); do
      ended "$pid" && break
      sleep 0.1
    done
    ended "$pid" || { fail "$signal: the launcher's $process process is still running"; kill -KILL "$pid"; }
  done
  if [ "$signal" != KILL ] && [ -n "$(ls -A "$launcher_tmp")" ]; then
    fail "$signal: the launcher left its scratch folder: $(ls -A "$launcher_tmp")"
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "own-display.sh: every case passed"
