#!/usr/bin/env bash
# Makes the README's screenshots (docs/*.png, or into the folder given) at 1024 x 768 under a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
TESSAR_NEEDS_SCREENSHOTS=1 scripts/setup.sh
cmake --preset test >/dev/null
cmake --build --preset test --target tessar_screenshots
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# The pictures go into the folder given as the first argument (with --alle after it: every screen
# in every state, for comparing two builds), with further pictures of the help,
# products and graphs screens; with none, only the README's pictures go into docs.
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1024x768x24" build/test/tests/tessar_screenshots "${1:-docs}" "${@:2}"
