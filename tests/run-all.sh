#!/usr/bin/env bash
# Runs every test suite of a build tree: the GUI suites in a real window under Xvfb, with a
# private home so that preferences and logs never touch the user's own.
set -euo pipefail
build="$1"
# At most 8 jobs unless TE_JOBS says otherwise: the machine is shared with other builds.
jobs="${TE_JOBS:-$(( $(nproc 2>/dev/null || echo 4) < 8 ? $(nproc 2>/dev/null || echo 4) : 8 ))}"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_STATE_HOME="$scratch/home/.local/state"
mkdir -p "$HOME"

cd "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$jobs"
