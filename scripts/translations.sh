#!/usr/bin/env bash
# The program's translations (i18n/*.ts), made from the texts the sources mark for translation.
# Usage: scripts/translations.sh update   takes new and changed texts into every .ts file, to be translated
#        scripts/translations.sh check    fails when a marked text has no translation in a .ts file, or a
#                                         text is marked where no translation can be found for it
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-check}
bash scripts/install-packages.sh qt6-l10n-tools >/dev/null
lupdate=$(command -v lupdate6 || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
# The same options as the build's translation target (src/CMakeLists.txt): no line numbers, so
# that a file changes only with its texts.
options=(-locations none -no-obsolete -recursive src)

case "$mode" in
update)
    for ts in i18n/*.ts; do
        "$lupdate" "${options[@]}" -ts "$ts"
    done
    ;;
check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    status=0
    for ts in i18n/*.ts; do
        cp "$ts" "$work/check.ts"
        "$lupdate" "${options[@]}" -ts "$work/check.ts" >"$work/out" 2>&1
        # lupdate warns of a tr() it cannot give a context to: that text could never be translated.
        if grep -E '^[^ ]+:[0-9]+: ' "$work/out"; then
            status=1
        fi
        untranslated=$(grep -c 'type="unfinished"' "$work/check.ts" || true)
        if [ "$untranslated" != 0 ]; then
            echo "$ts: $untranslated marked texts have no translation:"
            grep -B3 'type="unfinished"' "$work/check.ts" | sed -n 's/.*<source>\(.*\)<\/source>/  \1/p'
            status=1
        fi
    done
    # tr() of a name finds its text only where the name is defined with a marked text (QT_TR_NOOP,
    # QT_TRANSLATE_NOOP); a plain string constant or a variable would stay in English.
    while IFS=: read -r file line call; do
        name=${call#tr(}
        name=${name%)}
        if ! grep -rqE "\b$name\b[^;]*=[^;]*QT_TR(ANSLATE)?_NOOP" src; then
            echo "$file:$line: tr($name): $name is no text marked for translation; mark it with QT_TRANSLATE_NOOP"
            status=1
        fi
    done < <(grep -rnoE '\btr\([A-Za-z_][A-Za-z0-9_]*\)' src --include='*.cpp' --include='*.h')
    [ "$status" = 0 ] && echo "Every marked text has its translation in $(ls i18n/*.ts | tr '\n' ' ')"
    [ "$status" = 0 ] || echo "Run scripts/translations.sh update and translate the texts above."
    exit "$status"
    ;;
*)
    echo "usage: scripts/translations.sh update|check" >&2
    exit 2
    ;;
esac
