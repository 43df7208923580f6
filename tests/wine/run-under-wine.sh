#!/usr/bin/env bash
# CTest's emulator for the Windows build: runs one test program under Wine in a private session.
set -u
source "$(dirname "$0")/session.sh"
WINE_SESSION_NO_DISPLAY=${WINE_SESSION_NO_DISPLAY-1}
wine_session_start || exit 1
wine "$@"
status=$?
exit $status
