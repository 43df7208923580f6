#!/usr/bin/env bash
# CTest's emulator for the Windows build: runs one test program under Wine in a private session.
# WINE_SESSION_DPI, when set, is the display scale the program sees (dots per inch; 144 = 150 %).
set -u
source "$(dirname "$0")/session.sh"
WINE_SESSION_NO_DISPLAY=${WINE_SESSION_NO_DISPLAY-1}
wine_session_start || exit 1
if [ -n "${WINE_SESSION_DPI:-}" ]; then
  wine_run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$WINE_SESSION_DPI" /f \
    >/dev/null 2>&1 || { echo "could not set LogPixels" >&2; exit 1; }
  # Wine's processes read the scale when they start: end the ones the command above started.
  wineserver -k
  wineserver -w
fi
wine_run "$@"
