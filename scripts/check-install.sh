#!/usr/bin/env bash
# Installs a built Chromaset into a temporary prefix and checks what the desktop sees of it: every
# file in its place, the desktop entry and the AppStream description valid.
# Usage: scripts/check-install.sh [build directory]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}

bash scripts/install-packages.sh desktop-file-utils appstream

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

app_id=org.example.chromaset
expected=(
    bin/chromaset
    libexec/chromaset/chromaset-picture-decoder
    share/chromaset/config.crs
    share/chromaset/release.txt
    share/chromaset/help/crs.hlp
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/icons/hicolor/scalable/apps/$app_id.svg
)
for file in "${expected[@]}"; do
    if [ ! -f "$prefix/$file" ]; then
        echo "Not installed: $file"
        exit 1
    fi
done
# The screenshots the description names are kept beside it, to be published with the home page.
for image in $(grep -o 'screenshots/[a-z-]*\.png' "desktop/$app_id.metainfo.xml"); do
    if [ ! -f "desktop/$image" ]; then
        echo "No screenshot desktop/$image"
        exit 1
    fi
done
# The window runs the decoder for every picture: it decodes one as installed.
"$prefix/libexec/chromaset/chromaset-picture-decoder" --decode-picture desktop/org.example.chromaset.svg \
    >"$prefix/decoded" 2>/dev/null
if [ "$(head -c 8 "$prefix/decoded")" != CRSPICT1 ]; then
    echo "The installed picture decoder does not decode a picture"
    exit 1
fi
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
# The description, the desktop entry and the icon together, as a software centre finds them.
appstreamcli validate-tree --no-net "$prefix"
echo "Install check passed: ${#expected[@]} files in place, the decoder decodes, desktop entry and metainfo valid."
