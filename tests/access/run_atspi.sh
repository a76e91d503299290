#!/bin/bash
# Runs the program on a virtual X display under a private D-Bus session and accessibility bus,
# with accessibility on, and a python3-pyatspi client that reads what a screen reader reads.
# Usage: run_atspi.sh PROGRAM CLIENT.py
# Exit 77 (reported as skipped) only when the accessibility bus cannot be started here.
set -u
skip() { echo "SKIPPED: $*"; exit 77; }

if [ "${1:-}" = "--inside" ]; then
    prog=$2 client=$3 work=$4
    launcher=""
    for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$l" ] && launcher=$l && break
    done
    [ -n "$launcher" ] || skip "at-spi-bus-launcher not found (package at-spi2-core)"
    "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
    launcher_pid=$!
    bus=""
    for _ in $(seq 1 50); do
        bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null)
        [ -n "$bus" ] && break
        sleep 0.1
    done
    if [ -z "$bus" ]; then
        kill "$launcher_pid" 2>/dev/null
        skip "the accessibility bus did not start: $(cat "$work/launcher.log")"
    fi
    echo "accessibility bus: $bus"
    cd "$work" || exit 1
    rm -rf "$work/data"
    # The program keeps its results in a data folder of the run's own.
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME="$work/data" \
        "$prog" >"$work/program.log" 2>&1 &
    prog_pid=$!
    timeout 90 /usr/bin/python3 "$client" "$prog_pid"
    rc=$?
    kill "$prog_pid" 2>/dev/null
    wait "$prog_pid" 2>/dev/null
    kill "$launcher_pid" 2>/dev/null
    if [ $rc -ne 0 ]; then
        echo "--- program output ---"
        cat "$work/program.log"
    fi
    exit $rc
fi

prog=$(readlink -f "$1")
client=$(readlink -f "$2")
for tool in xvfb-run xauth dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# A virtual display or bus that fails to come up on a busy machine gets one more try; a fault
# of the program fails both.
for attempt in 1 2; do
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        dbus-run-session -- bash "$0" --inside "$prog" "$client" "$work"
    rc=$?
    [ $rc -eq 0 ] || [ $rc -eq 77 ] && exit $rc
    echo "attempt $attempt failed with exit code $rc"
done
exit $rc
