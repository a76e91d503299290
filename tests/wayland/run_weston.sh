#!/bin/bash
# Runs a test program on weston's headless back end, as a client of its own private Wayland
# socket with Qt's Wayland plugin. Usage: run_weston.sh PROGRAM [ARGS...]
set -u
command -v weston >/dev/null || { echo "SKIPPED: weston is not installed"; exit 77; }
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=""
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
socket=tessar-test
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=$socket --width=1024 --height=768 \
    --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 100); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "weston did not start:"
    cat "$runtime/weston.log"
    exit 1
fi
# The desktop shell's panel takes its place before the first window asks for the space.
sleep 0.5
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
    ASAN_OPTIONS=detect_leaks=0 timeout 120 "$@"
