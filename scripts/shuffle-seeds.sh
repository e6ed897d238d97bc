#!/usr/bin/env bash
# Runs every test program of a build in many shuffled orders, to find a case
# that passes alone but fails after some other one (not part of CI).
#
#   scripts/shuffle-seeds.sh [-j JOBS] [BUILD_DIR] [FIRST_SEED [LAST_SEED]]
#
# BUILD_DIR is a configured test build (default build/test; a Release build,
# -DCMAKE_BUILD_TYPE=Release -DHORUNDA_TESTS=ON, runs much faster). Each
# BUILD_DIR/tests/test_* runs once per seed N from FIRST_SEED to LAST_SEED
# (default 1 to 100; one number alone runs that seed only) with --gtest_shuffle
# --gtest_random_seed=N, JOBS runs at a time (default: the number of
# processors). The runs see what the CTest runs see: the offscreen platform,
# the sanitizer options and, where cupsd is installed, a private CUPS server
# for the print-queue tests. Each run's output goes to
# BUILD_DIR/shuffle-seeds/<program>.<seed>.log; the summary names every
# program and seed that failed with its log. Exits non-zero when one did.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
if [ "${1:-}" = "-j" ]; then
  jobs=$2
  shift 2
fi
build=${1:-build/test}
first=${2:-1}
last=${3:-${2:-100}}

programs=()
for p in "$build"/tests/test_*; do
  [ -f "$p" ] && [ -x "$p" ] && programs+=("$p")
done
if [ ${#programs[@]} -eq 0 ]; then
  echo "shuffle-seeds: no test programs under $build/tests (build with -DHORUNDA_TESTS=ON first)" >&2
  exit 2
fi

logs="$build/shuffle-seeds"
rm -rf "$logs"
mkdir -p "$logs"

# The environment tests/CMakeLists.txt gives every test run (HORUNDA_TEST_ENV).
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1
export QT_LOGGING_RULES=qt.qpa.fonts=false

if command -v cupsd >/dev/null 2>&1; then
  source ./scripts/test-cups.sh
  trap stop_test_cups EXIT
  trap "exit 130" INT
  trap "exit 143" TERM
  start_test_cups
else
  echo "shuffle-seeds: no cupsd: the print-queue tests are skipped" >&2
fi

# One run: "<program> <seed>" in, a line "ok|FAILED <program> <seed> <log>" out.
run_one() {
  local program=$1 seed=$2
  local log="$LOGS/$(basename "$program").$seed.log"
  if "$program" --gtest_shuffle --gtest_random_seed="$seed" >"$log" 2>&1; then
    echo "ok $program $seed $log"
  else
    echo "FAILED $program $seed $log"
  fi
}
export -f run_one
export LOGS=$logs

echo "shuffle-seeds: ${#programs[@]} programs x seeds $first..$last, $jobs at a time, logs in $logs"
results="$logs/results.txt"
for seed in $(seq "$first" "$last"); do
  for p in "${programs[@]}"; do
    printf '%s %s\n' "$p" "$seed"
  done
done | xargs -P "$jobs" -L 1 bash -c 'run_one "$0" "$1"' | tee "$results" | grep '^FAILED' || true

echo
echo "Runs per program:"
for p in "${programs[@]}"; do
  total=$(grep -cF " $p " "$results" || true)
  failed=$(grep -cF "FAILED $p " "$results" || true)
  printf '  %-28s %4d runs, %d failed\n' "$(basename "$p")" "$total" "$failed"
done
total=$(wc -l <"$results")
failed=$(grep -c '^FAILED' "$results" || true)
echo "$total runs, $failed failed."
if [ "$failed" -ne 0 ]; then
  echo "Failed (program, seed, log):"
  grep '^FAILED' "$results" | sort -k2,2 -k3,3n | while read -r _ program seed log; do
    echo "  $(basename "$program") seed $seed: $log"
  done
  exit 1
fi
