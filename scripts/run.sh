#!/usr/bin/env bash
# Builds Chromaset and starts it on the data files it ships (kept beside the program in build/).
set -euo pipefail
cd "$(dirname "$0")/.."
echo "Building the program alone (about 2 minutes on a 4-core laptop the first time, seconds after)..."
bash scripts/setup.sh --program build
exec build/chromaset "$@"
