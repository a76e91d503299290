#!/usr/bin/env bash
# Installs the program into a scratch prefix, validates its desktop entry and metainfo, and starts
# the installed program from a directory without pictures: it must come up and keep running.
set -euo pipefail
build=$1
src=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/usr" >/dev/null
desktop-file-validate "$stage/usr/share/applications/nl.veltrum.tessar.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/nl.veltrum.tessar.metainfo.xml"
test -f "$stage/usr/share/icons/hicolor/scalable/apps/nl.veltrum.tessar.svg"
mkdir -p "$stage/elders"
cd "$stage/elders"
set +e
QT_QPA_PLATFORM=offscreen timeout 5 "$stage/usr/bin/tessar" 2>"$stage/stderr"
rc=$?
set -e
if [[ $rc -ne 124 ]]; then
  echo "the installed program ended by itself (exit $rc):"
  cat "$stage/stderr"
  exit 1
fi
if grep -E 'ERROR: AddressSanitizer|runtime error' "$stage/stderr"; then
  exit 1
fi
echo "installed program starts from $PWD"
