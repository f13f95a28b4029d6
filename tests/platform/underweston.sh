#!/usr/bin/env bash
# Runs a test program as a native Wayland client under a headless Weston of its own; exits 77
# (skipped) where Weston or Qt's Wayland plugin is not installed (Debian packages weston and
# qt6-wayland).
# Usage: tests/platform/underweston.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
if ! command -v weston >/dev/null || ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    echo "Weston or Qt's Wayland plugin is not installed: skipped"
    exit 77
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 --no-config >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 50); do
    [ -S "$runtime/wayland-test" ] && break
    sleep 0.1
done
unset DISPLAY DBUS_SESSION_BUS_ADDRESS
WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland "$@"
status=$?
kill "$weston_pid"
wait "$weston_pid" 2>/dev/null
rm -rf "$runtime"
exit $status
