#!/usr/bin/env bash
# Builds everything and runs every test: the portable unit tests natively, then the Windows
# build's tests and end-to-end scenarios under Wine on virtual displays.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

jobs=$(nproc)
cmake --preset linux
cmake --build --preset linux -j "$jobs"
cmake --preset windows
cmake --build --preset windows -j "$jobs"

ctest --preset linux -j "$jobs"
# Wine sessions are heavy on a small machine: one at a time keeps their timing honest.
ctest --preset windows -j 1
