#!/usr/bin/env bash
# Close1 ends the program with exit code 0 and its icon leaves the tray.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin close
e2e_launch 1
e2e_open_menu 1 3
e2e_choose last
e2e_wait_exit 0
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit code $E2E_STATUS"
wait_until 10 e2e_tray_empty || e2e_fail "the tray icon stayed"
echo PASS
