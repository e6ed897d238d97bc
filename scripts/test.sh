#!/usr/bin/env bash
# Installs what is missing, builds the test suite with AddressSanitizer, UBSan and
# libstdc++ assertions, and runs every test offscreen, with a private CUPS server
# for the print-queue tests (stopped when the run ends, whatever its outcome).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DHORUNDA_SANITIZE=ON -DHORUNDA_TESTS=ON
cmake --build build/test -j "$jobs"
source ./scripts/test-cups.sh
trap stop_test_cups EXIT
trap "exit 130" INT
trap "exit 143" TERM
start_test_cups
cd build/test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" "$@"
