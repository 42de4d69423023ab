#!/usr/bin/env bash
# Fuzzes every target of a build tree configured with TE_FUZZ for a bounded time each, several at
# once, starting from a copy of each target's committed seed corpus (which stays as it is).
#   tools/fuzz.sh <build> [seconds per target, default TE_FUZZ_SECONDS or 30]
# An input that breaks a target is kept in <build>/fuzz-findings/<target>/; to make it a regression
# case, copy it to tests/fuzz/regressions/<target>/ and add a test for the fault it shows.
set -euo pipefail
build="$(cd "$1" && pwd)"
seconds="${2:-${TE_FUZZ_SECONDS:-30}}"
# At most 8 jobs unless TE_JOBS says otherwise: the machine is shared with other builds.
jobs="${TE_JOBS:-$(( $(nproc 2>/dev/null || echo 4) < 8 ? $(nproc 2>/dev/null || echo 4) : 8 ))}"
list="$build/fuzz-targets.txt"
[ -f "$list" ] || { echo "no fuzz targets in $build (configure it with -DTE_FUZZ=ON)" >&2; exit 2; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
findings="$build/fuzz-findings"
rm -rf "$findings"

# Fuzzes one target; what it found goes to <scratch>/<target>/summary (a line, then the excerpt
# of a finding), and the status answers whether it found nothing.
fuzz_one() {
  local name="$1" binary="$2" corpus="$3" work="$scratch/$1" started
  shift 3 # the rest: the target's own libFuzzer options
  mkdir -p "$work/corpus" "$work/artifacts"
  cp -r "$corpus/." "$work/corpus/"
  started=$SECONDS
  if "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$work/artifacts/" "$@" "$work/corpus" >"$work/log" 2>&1 </dev/null; then
    echo "fuzz $name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$') runs in $((SECONDS - started)) s, no finding" >"$work/summary"
  else
    mkdir -p "$findings/$name"
    cp -r "$work/artifacts/." "$findings/$name/"
    cp "$work/log" "$findings/$name/log.txt"
    {
      echo "fuzz $name: FINDING (input and log in $findings/$name)"
      grep -A40 -m1 -E '^==[0-9]+==|fuzz check failed|runtime error' "$work/log" | head -60
    } >"$work/summary"
    return 1
  fi
}

# The targets run side by side, at most as many at once as the job count; each summary is printed
# once all have finished, in the order of the list, so that the output reads the same every time.
names=()
running=0
while read -r name binary corpus options; do
  [ -n "$name" ] || continue
  names+=("$name")
  # shellcheck disable=SC2086 # the options are words
  fuzz_one "$name" "$binary" "$corpus" $options &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done <"$list"
wait || true

failed=0
for name in "${names[@]}"; do
  if [ ! -f "$scratch/$name/summary" ]; then
    mkdir -p "$findings/$name"
    cp "$scratch/$name/log" "$findings/$name/log.txt" 2>/dev/null || true
    echo "fuzz $name: FAILED, it stopped before its end (log in $findings/$name)"
    failed=1
    continue
  fi
  cat "$scratch/$name/summary"
  [ ! -d "$findings/$name" ] || failed=1
done
exit "$failed"
