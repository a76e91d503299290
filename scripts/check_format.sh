#!/usr/bin/env bash
# Fails when a C++ file of the program, its tests, benchmarks, fuzz targets or tools is not
# formatted as .clang-format says; `clang-format -i FILE` formats one.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run -Werror
