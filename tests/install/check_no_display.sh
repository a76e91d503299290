#!/usr/bin/env bash
# Starts the program where no graphical display can be reached and checks that it says so in
# one line and ends with status 1.
#   check_no_display.sh <tessar> none     an empty environment: no X display, no Wayland socket
#   check_no_display.sh <tessar> plugin   only a Wayland socket name, and no platform plugin
#                                         in the folder the toolkit is told to load them from
set -euo pipefail
program=$1
case=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/runtime" "$scratch/plugins"
chmod 700 "$scratch/runtime"
expected="Tessar Algebra heeft een grafisch bureaublad nodig: er is geen beeldscherm gevonden."
cd "$scratch"
set +e
case $case in
  none)
    env -i timeout 20 "$program" >"$scratch/out" 2>&1 ;;
  plugin)
    env -i XDG_RUNTIME_DIR="$scratch/runtime" WAYLAND_DISPLAY=wayland-tessar XDG_SESSION_TYPE=wayland \
      QT_QPA_PLATFORM_PLUGIN_PATH="$scratch/plugins" timeout 20 "$program" >"$scratch/out" 2>&1 ;;
  *)
    echo "unknown case $case"; exit 2 ;;
esac
rc=$?
set -e
if [[ $rc -ne 1 ]]; then
  echo "exit status $rc, expected 1; output:"
  cat "$scratch/out"
  exit 1
fi
if [[ "$(cat "$scratch/out")" != "$expected" ]]; then
  echo "expected exactly one line:"
  echo "$expected"
  echo "got:"
  cat "$scratch/out"
  exit 1
fi
echo "no display ($case): one line, status 1"
