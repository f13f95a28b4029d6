#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then configures and builds Chromaset.
# Usage: scripts/setup.sh [--program] [build directory] [extra CMake arguments...]
# With --program only the program and its data are built, not the tests, fuzz replays and
# benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
if [ "${1:-}" = "--program" ]; then
    targets=(--target chromaset)
    shift
fi
build_dir=${1:-build}
shift || true

bash scripts/install-packages.sh g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-image-formats-plugins libgl-dev libfontconfig-dev fonts-dejavu-core libwmf-dev fonts-urw-base35 locales
# The screen-picking tests start their own message bus, X server and desktop portal service; the
# Wayland test its own headless compositor.
bash scripts/install-packages.sh dbus xvfb xdg-desktop-portal weston qt6-wayland

cmake -S . -B "$build_dir" -G Ninja "$@"
cmake --build "$build_dir" "${targets[@]}"
