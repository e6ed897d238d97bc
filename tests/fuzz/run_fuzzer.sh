#!/usr/bin/env bash
# Builds the project-file fuzzer with clang and runs it.
#   tests/fuzz/run_fuzzer.sh [seconds]      (default 600)
# New inputs go to build/fuzz/corpus; the seeds under tests/fuzz/corpus are
# read, not changed. Not part of the test run: test_fuzz replays the seeds.
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: the fuzzer is built only with clang" >&2
  exit 1
fi
seconds=${1:-600}
cmake -S tests/fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/fuzz -j "$(nproc)"
mkdir -p build/fuzz/corpus
ASAN_OPTIONS=detect_leaks=0 build/fuzz/project_file_fuzzer build/fuzz/corpus tests/fuzz/corpus \
  -max_total_time="$seconds" -max_len=4096 -len_control=0 -timeout=10 -print_final_stats=1 \
  -artifact_prefix=build/fuzz/
