#!/usr/bin/env bash
# The README's first command, for real: from the checkout, `./run.sh --version` must print the
# version, and `./run.sh` on a virtual X display must build the program and show the menu window.
# A build failure, a missing executable or an abort before the menu shows fails the check.
# Usage: check_run.sh SOURCE_DIR
set -uo pipefail
src=$1
title="Tessar Algebra V1.1"
work=$(mktemp -d)
xvfb_pid="" run_pid=""
cleanup() {
    [ -n "$run_pid" ] && kill -- -"$run_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*"
    for f in "$work"/*.log; do
        [ -s "$f" ] && { echo "--- $(basename "$f") (last lines) ---"; tail -n 40 "$f"; }
    done
    exit 1
}
cd "$src" || fail "no checkout at $src"

# The program keeps its results under the data folder: a scratch one, never the real home.
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

version=$(./run.sh --version 2>"$work/version.log" | tail -n 1) || fail "./run.sh --version did not succeed"
[ "$version" = "Tessar Algebra 1.1" ] || fail "./run.sh --version printed '$version'"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "the virtual display did not start"
export DISPLAY=:$(head -n 1 "$work/display")

# Its own process group, so that the program started by run.sh's exec ends with it.
setsid ./run.sh >"$work/run.log" 2>&1 &
run_pid=$!
for _ in $(seq 1 1100); do
    if ! kill -0 "$run_pid" 2>/dev/null; then
        wait "$run_pid"
        fail "./run.sh ended (status $?) before the menu was shown"
    fi
    id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$title" | awk '{print $1}' | head -n 1)
    if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
        echo "the menu \"$title\" is shown (window $id)"
        exit 0
    fi
    sleep 0.5
done
fail "no shown window \"$title\" within the time limit"
