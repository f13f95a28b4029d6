#!/usr/bin/env bash
# Builds Chromaset and starts it on the data files it ships (kept beside the program in build/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
exec build/chromaset "$@"
