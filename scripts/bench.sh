#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (Release, no sanitizers) and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DHORUNDA_TESTS=OFF -DHORUNDA_BENCH=ON
cmake --build build/bench -j "$(nproc)"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for b in build/bench/bench/*_bench; do
  [ -x "$b" ] && "$b"
done
