#!/usr/bin/env bash
# Takes the pictures in docs/screenshots anew from the current Windows build, under Wine on a
# virtual display, as the documentation shows them.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"
KOYOMARU_WRITE_SCREENSHOTS=1 ctest --preset windows -R '^(dialogs_e2e_screenshots|e2e_tray_icon_dpi)$' --output-on-failure
