#!/usr/bin/env bash
# One entry for the two set-up commands of the README:
#   tools/dev.sh run    install what is missing, build, start the editor
#   tools/dev.sh test   install what is missing, build, run every test
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${TE_BUILD_DIR:-$here/build}"
# At most 8 jobs unless TE_JOBS says otherwise: the machine is shared with other builds.
jobs="${TE_JOBS:-$(( $(nproc 2>/dev/null || echo 4) < 8 ? $(nproc 2>/dev/null || echo 4) : 8 ))}"

bash "$here/tools/install-deps.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"

case "${1:-}" in
  run)
    shift
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "The Trivex Vento QX Editor needs a display: run it from a desktop session (or under xvfb-run)." >&2
      exit 1
    fi
    exec "$build/TemplateEditor/edition/TrivexVentoQXEditor" "$@"
    ;;
  test)
    exec bash "$here/tests/run-all.sh" "$build"
    ;;
  *)
    echo "usage: tools/dev.sh run|test" >&2
    exit 2
    ;;
esac
