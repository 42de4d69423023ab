#!/usr/bin/env bash
# One entry for the set-up commands of the README:
#   tools/dev.sh run       install what is missing, build, start the editor
#   tools/dev.sh test      install what is missing, build, run every test
#   tools/dev.sh sanitize  the same tests in a second tree built with clang under AddressSanitizer
#                          and UndefinedBehaviorSanitizer, then every fuzz target for a bounded time
#   tools/dev.sh bench     build and run the benchmarks (by hand; they never fail a test run)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${TE_BUILD_DIR:-$here/build}"
# At most 8 jobs unless TE_JOBS says otherwise: the machine is shared with other builds.
jobs="${TE_JOBS:-$(( $(nproc 2>/dev/null || echo 4) < 8 ? $(nproc 2>/dev/null || echo 4) : 8 ))}"

bash "$here/tools/install-deps.sh"

case "${1:-}" in
  sanitize)
    build="${TE_SANITIZE_BUILD_DIR:-$here/build-sanitize}"
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DTE_SANITIZE=ON -DTE_FUZZ=ON >/dev/null
    cmake --build "$build" -j "$jobs"
    asan="detect_leaks=1:check_initialization_order=1:strict_string_checks=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    # The tests take full stacks on every allocation, so that the leak suppressions can match the
    # toolkit's libraries anywhere in a stack; the fuzzers keep the fast ones.
    ASAN_OPTIONS="$asan:fast_unwind_on_malloc=0" \
      LSAN_OPTIONS="suppressions=$here/tools/sanitize/lsan.supp:print_suppressions=0" \
      bash "$here/tests/run-all.sh" "$build"
    ASAN_OPTIONS="$asan" exec bash "$here/tools/fuzz.sh" "$build" "${TE_FUZZ_SECONDS:-30}"
    ;;
esac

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
  bench)
    shift
    exec "$build/tools/bench/te_bench" "$@"
    ;;
  *)
    echo "usage: tools/dev.sh run|test|sanitize|bench" >&2
    exit 2
    ;;
esac
