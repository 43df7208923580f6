#!/usr/bin/env bash
# Starting with Windows, as far as Wine has it. The box writes the Run value; a new sign-in
# (wineboot runs the current user's Run key as Windows does) starts this copy from the value,
# with another folder as its working folder, and it finds its settings beside itself. A value
# the user switched off in Task Manager (Windows keeps that beside the Run key, Wine knows no
# such list) shows unchecked, and OK with the box checked switches it on; unchecking deletes
# the value.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin setup_startup
e2e_write_ini '[Main]' 'Main=yy/m/d'
e2e_launch 1

e2e_log "the box writes the Run value"
w=$(dlg_open_setup)
wait_until 5 dlg_setup_shows "$SETUP_STARTUP_UNCHECKED" || e2e_fail "the box shows checked"
dlg_click_startup "$w" 1
dlg_close_setup "$w" OK
dlg_run_value_is_ours || e2e_fail "Run value '$(dlg_run_value)', want $(dlg_run_value_wanted)"

e2e_log "after closing, a new sign-in starts this copy from the value"
e2e_open_menu 1 3
e2e_choose last
e2e_wait_exit 0
wait_until 10 e2e_tray_empty || e2e_fail "the tray icon stayed"
(cd "$WINEPREFIX/drive_c/windows/system32" && wine_run wineboot) >"$WINE_SESSION_DIR/wineboot.log" 2>&1 ||
  e2e_fail "wineboot failed"
wait_until 30 e2e_has_icons 1 || e2e_fail "the sign-in did not start the program"
before=$(e2e_clipboard)
e2e_open_menu 1 3
e2e_choose 4
got=$(e2e_wait_clipboard_change "$before")
[ "$got" = "$(date +%y/%-m/%-d)" ] || e2e_fail "main stamp '$got': the settings beside it were not read"

e2e_log "a value switched off in Task Manager shows unchecked; OK with the box checked turns it on"
wine_run reg add "$APPROVED_KEY" /v Koyomaru /t REG_BINARY /d 030000000000000000000000 /f \
  >/dev/null 2>&1 || e2e_fail "could not write Task Manager's record"
w=$(dlg_open_setup)
wait_until 5 dlg_setup_shows "$SETUP_STARTUP_UNCHECKED" || e2e_fail "a switched-off value shows checked"
dlg_click_startup "$w" 1
dlg_close_setup "$w" OK
wine_run reg query "$APPROVED_KEY" /v Koyomaru >/dev/null 2>&1 && e2e_fail "Task Manager's record stayed"
dlg_run_value_is_ours || e2e_fail "Run value '$(dlg_run_value)' after switching it on"

e2e_log "unchecking deletes the value"
w=$(dlg_open_setup)
wait_until 5 dlg_setup_shows "$SETUP_STARTUP_CHECKED" || e2e_fail "the box shows unchecked"
dlg_click_startup "$w" 0
dlg_close_setup "$w" OK
dlg_run_value >/dev/null && e2e_fail "the Run value stayed: $(dlg_run_value)"
echo PASS
