#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (Release, no sanitizers) and runs every one of them;
# arguments are passed to each benchmark (e.g. --benchmark_min_time=0.01 for a quick run through).
# A benchmark that crashes, exits non-zero or reports an error (a case that could not run) does not
# stop the others; the script names them at the end and exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DHORUNDA_TESTS=OFF -DHORUNDA_BENCH=ON
cmake --build build/bench -j "$(nproc)"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
results=build/bench/results
mkdir -p "$results"
failed=()
for b in build/bench/bench/*_bench; do
  [ -x "$b" ] || continue
  name=$(basename "$b")
  out="$results/$name.json"
  rm -f "$out"
  echo "=== $name"
  rc=0
  "$b" --benchmark_out="$out" --benchmark_out_format=json "$@" || rc=$?
  if [ "$rc" -ne 0 ]; then
    failed+=("$name (exit status $rc)")
  elif [ ! -s "$out" ]; then
    failed+=("$name (no results written)")
  elif grep -q '"error_occurred": true' "$out"; then
    failed+=("$name (a case reported an error)")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "FAILED benchmarks:" >&2
  printf '  %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "All benchmarks ran through."
