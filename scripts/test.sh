#!/usr/bin/env bash
# Builds Chromaset and runs the whole test suite headless.
# Usage: scripts/test.sh [build directory] [extra CMake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
echo "Building the program, its tests and benchmark (about 5 minutes on a 4-core laptop the first time), then running the suite (under a minute)..."
bash scripts/setup.sh "$@"
cd "$build_dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 120
