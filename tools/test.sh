#!/usr/bin/env bash
# Builds everything and runs every test: the portable unit tests natively, then the Windows
# build's tests and end-to-end scenarios under Wine on virtual displays, then a short run of
# each fuzz target (the fuzz build with clang and the sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

jobs=$(nproc)
for preset in linux windows fuzz; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
done

ctest --preset linux -j "$jobs"
# Each Wine test has a display, a prefix and a wineserver of its own and polls for what it waits
# for, so two run side by side; more would mostly wait for the two cores.
ctest --preset windows -j 2
# Every fuzz target for about 10 s from its seed inputs (fuzz/corpus/<target>/).
ctest --preset fuzz -j "$jobs"
