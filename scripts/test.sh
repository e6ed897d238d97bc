#!/usr/bin/env bash
# Installs what is missing, builds the test suite with AddressSanitizer, UBSan and
# libstdc++ assertions, and runs every test offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DHORUNDA_SANITIZE=ON -DHORUNDA_TESTS=ON
cmake --build build/test -j "$jobs"
cd build/test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" "$@"
