#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test
