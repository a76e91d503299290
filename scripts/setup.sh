#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing. Run as root it installs
# them itself; otherwise it prints the one command to run and stops.
set -euo pipefail

packages=(cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev qt6-qpa-plugins
          libqt6sql6-sqlite libsodium-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev fonts-liberation
          desktop-file-utils appstream dpkg-dev poppler-utils python3 clang-format libxcb1-dev libwayland-dev pkg-config
          # the run check and the screen-reader test: a virtual display, a private D-Bus session with the
          # accessibility bus, and an AT-SPI client
          xvfb xauth x11-utils dbus at-spi2-core python3-pyatspi
          # the Wayland test: a headless compositor and Qt's Wayland plugin
          weston qt6-wayland
          # Qt's own Dutch texts for the standard file, print and message dialogs
          qt6-translations-l10n)
if [[ "${TESSAR_NEEDS_SCREENSHOTS:-0}" == 1 ]]; then
  packages+=(xvfb xauth imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi
