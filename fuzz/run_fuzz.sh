#!/usr/bin/env bash
# Runs a fuzz target from the committed corpus for a bounded number of inputs. New inputs go to
# a temporary folder that is removed afterwards, so the committed corpus is only read.
# Usage: run_fuzz.sh TARGET CORPUS DICTIONARY [libFuzzer options...]
set -euo pipefail
target=$1 corpus=$2 dictionary=$3
shift 3
nieuw=$(mktemp -d)
trap 'rm -rf "$nieuw"' EXIT
"$target" -dict="$dictionary" "$@" "$nieuw" "$corpus"
