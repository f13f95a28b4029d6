#!/usr/bin/env bash
# Takes the screenshots the AppStream description shows (desktop/screenshots/light.png and
# dark.png): the main window and the Contrast window on a sample style sheet, on a light and on a
# dark desktop palette, each window as the program draws it (no window manager, no frames).
# Needs a built program (scripts/run.sh or scripts/test.sh) and takes half a minute.
# Usage: scripts/take-screenshots.sh [build directory]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
bash scripts/install-packages.sh xvfb xdotool imagemagick qt6ct

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r data "$work/data"
cat > "$work/site.css" <<'CSS'
body { background: #fdfcf8; color: #2b2b2b; }
a:link { color: #1a5fb4; }
a:visited { color: #813d9c; }
a:hover { color: #c64600; }
a:active { color: #a51d2d; }
CSS
# qt6ct's own dark colour scheme, for the dark shot.
mkdir -p "$work/config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    > "$work/config/qt6ct/qt6ct.conf"

export DISPLAY=:97
Xvfb "$DISPLAY" -noreset -screen 0 1600x1000x24 >/dev/null 2>&1 &
sleep 1
geometry() { # the window whose title holds $1: X Y WIDTH HEIGHT
    eval "$(xdotool search --onlyvisible --name "$1" getwindowgeometry --shell)"
    echo "$X $Y $WIDTH $HEIGHT"
}
for theme in light dark; do
    if [ "$theme" = dark ]; then theme_env=(QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work/config"); desk="#2e3440"
    else theme_env=(QT_QPA_PLATFORMTHEME=); desk="#d8dee9"; fi
    env "${theme_env[@]}" "$build_dir/chromaset" --data-dir "$work/data" --contrast "$work/site.css" >/dev/null 2>&1 &
    app=$!
    sleep 4
    read -r _ _ mw mh < <(geometry "Chromaset V")
    read -r cx cy cw ch < <(geometry "Contrast")
    import -window root "$work/root.png"
    kill "$app"
    wait "$app" 2>/dev/null || true
    /usr/bin/convert "$work/root.png" -crop "${mw}x${mh}+0+0" +repage "$work/main.png"
    /usr/bin/convert "$work/root.png" -crop "${cw}x${ch}+${cx}+${cy}" +repage "$work/contrast.png"
    height=$(( (ch > mh ? ch : mh) + 48 ))
    /usr/bin/convert -size "$(( mw + cw + 72 ))x$height" "xc:$desk" \
        "$work/main.png" -geometry +24+24 -composite "$work/contrast.png" -geometry "+$(( mw + 48 ))+24" -composite \
        -strip "desktop/screenshots/$theme.png"
    echo "desktop/screenshots/$theme.png"
done
