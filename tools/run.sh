#!/usr/bin/env bash
# Builds Koyomaru and starts it under Wine with the Japanese locale on your display. Without a
# display it starts a virtual one, opens the tray menu once and saves a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"
exec tools/run-koyomaru.sh "$@"
