#!/usr/bin/env bash
# Makes the Debian package as the README says (release preset, then the package preset), unpacks
# it into a scratch root, validates its desktop entry and metainfo, checks its dependencies, and
# starts the packaged program from a directory without pictures: it must come up and keep running.
# Usage: check_install.sh SOURCE_DIR
set -euo pipefail
src=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cd "$src"
cmake --preset release >/dev/null
cmake --build --preset release >"$stage/build.log" || { tail -n 40 "$stage/build.log"; exit 1; }
cpack --preset deb >"$stage/cpack.log" || { cat "$stage/cpack.log"; exit 1; }
deb=$(ls -t build/package/tessar_*.deb | head -n 1)
echo "package: $deb"

depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6widgets6 libqt6sql6-sqlite qt6-qpa-plugins; do
  if ! grep -q "$need" <<<"$depends"; then
    echo "the package does not depend on $need: $depends"
    exit 1
  fi
done

root=$stage/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/nl.veltrum.tessar.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/nl.veltrum.tessar.metainfo.xml"
test -f "$root/usr/share/icons/hicolor/scalable/apps/nl.veltrum.tessar.svg"
version=$("$root/usr/bin/tessar" --version)
[[ "$version" == "Tessar Algebra 1.1" ]] || { echo "--version printed '$version'"; exit 1; }

export HOME=$stage/home
mkdir -p "$HOME" "$stage/elders"
cd "$stage/elders"
set +e
QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/tessar" 2>"$stage/stderr"
rc=$?
set -e
if [[ $rc -ne 124 ]]; then
  echo "the packaged program ended by itself (exit $rc):"
  cat "$stage/stderr"
  exit 1
fi
echo "packaged program starts from $PWD"
