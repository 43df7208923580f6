#!/usr/bin/env bash
# The hotkey and the start-up box in the settings dialog. Cancel after setting both changes
# neither the file nor the registry; OK writes [Hotkey] and the Run value (the quoted path of
# this copy), and the new hotkey copies the main stamp at once, without a restart. While the
# dialog shows, its field takes the registered combination; after Cancel the hotkey works again.
# A value the user switched off in Task Manager (Windows keeps that beside the Run key) shows
# unchecked, and OK with the box checked switches it on again.
# Screenshot: setup_hotkey/setup.png.
set -u
source "$(dirname "$0")/dialogs_e2e.sh"
source "$(dirname "$0")/../e2e/hotkey_steps.sh"
e2e_begin setup_hotkey
e2e_write_ini '[Main]' 'Main=yyyy/mm/dd'
cp "$E2E_INI" "$WINE_SESSION_DIR/before.ini"
dlg_use_design_fonts
e2e_launch 1

readonly SETUP_HOTKEY=(159 366) SETUP_CLEAR=(295 366) SETUP_STARTUP=(12 454)
readonly RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
readonly APPROVED_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run'
readonly CTRL_ALT_D=0644 # HOTKEYF_CONTROL | HOTKEYF_ALT in the high byte, "D" in the low

# The Run value "Koyomaru", or nothing (and failure) when there is none.
run_value() {
  wine reg query "$RUN_KEY" /v Koyomaru 2>/dev/null | tr -d '\r' |
    awk '$1 == "Koyomaru" && $2 == "REG_SZ" { sub(/^[ \t]*Koyomaru[ \t]+REG_SZ[ \t]+/, ""); print; found = 1 }
         END { exit !found }'
}
dialog_shows() { dlg_texts_of_setup | grep -qxF "$1"; }
dlg_texts_of_setup() { wine "${DIALOG_ITEMS:?}" "$SETUP_NAME" 2>/dev/null | tr -d '\r'; }

# Puts Ctrl+Alt+D into the hotkey field and checks the start-up box, as a person does.
set_hotkey_and_startup() {
  local w=$1
  dlg_click "$w" "${SETUP_HOTKEY[@]}"
  xdotool key ctrl+alt+d
  wait_until 5 dialog_shows "hotkey	$CTRL_ALT_D" ||
    e2e_fail "the field did not take Ctrl+Alt+D: $(dlg_texts_of_setup | grep hotkey)"
  dlg_click "$w" "${SETUP_STARTUP[@]}"
  wait_until 5 dialog_shows "check	1	Windows の起動時に実行" || e2e_fail "the start-up box is not checked"
}

e2e_log "a file without [Hotkey]: no hotkey, copy only, the main stamp, not started with Windows"
w=$(dlg_open_setup)
wait_until 5 dialog_shows "hotkey	0000" || e2e_fail "shown: $(dlg_texts_of_setup | tr '\n' '|')"
dialog_shows "check	0	貼り付けも行う" && dialog_shows "choice	メイン形式" &&
  dialog_shows "check	0	Windows の起動時に実行" || e2e_fail "shown: $(dlg_texts_of_setup | tr '\n' '|')"

e2e_log "Cancel after setting both changes neither the file nor the registry"
set_hotkey_and_startup "$w"
dlg_click "$w" "${SETUP_CANCEL[@]}"
wait_until 10 wine_window_gone "$SETUP_TITLE" || e2e_fail "Cancel did not close the dialog"
cmp -s "$E2E_INI" "$WINE_SESSION_DIR/before.ini" || e2e_fail "Cancel changed the settings file"
run_value >/dev/null && e2e_fail "Cancel wrote the Run value: $(run_value)"

e2e_log "OK writes [Hotkey] and the Run value"
w=$(dlg_open_setup)
wait_until 5 dialog_shows "hotkey	0000" || e2e_fail "the canceled hotkey is still shown"
set_hotkey_and_startup "$w"
echo "screenshot: $(dlg_screenshot "$w" setup)"
dlg_click "$w" "${SETUP_OK[@]}"
wait_until 10 wine_window_gone "$SETUP_TITLE" || e2e_fail "OK did not close the dialog"
want_ini=$'[Main]\nMain=yyyy/mm/dd\nSMenuNum=0\n[Hotkey]\nKey=Ctrl+Alt+D\nPaste=0\nStamp=0'
wait_until 5 dlg_ini_is "$want_ini" || e2e_fail "settings file: $(dlg_ini_text | tr '\n' '|')"
want_run="\"$(wine winepath -w "$E2E_APP_DIR/koyomaru.exe" 2>/dev/null | tr -d '\r')\""
got_run=$(run_value) || e2e_fail "no Run value after OK"
# Windows compares file names without regard to case; so does the program.
[ "${got_run,,}" = "${want_run,,}" ] || e2e_fail "Run value '$got_run', want '$want_run'"

e2e_log "the new hotkey copies the main stamp without a restart"
hk_start_notepad
hk_focus_notepad
before=$(e2e_clipboard)
xdotool key ctrl+alt+d
got=$(e2e_wait_clipboard_change "$before")
[ "$got" = "$(date +%Y/%m/%d)" ] || e2e_fail "clipboard '$got', want $(date +%Y/%m/%d)"
hk_no_warning_box || e2e_fail "a warning box showed"

e2e_log "the dialog shows both as saved"
xdotool windowraise "$(wine_tray_window)" # Notepad lies over the tray window's corner
w=$(dlg_open_setup)
xdotool windowraise "$w" # and may lie over the dialog, which then takes no clicks
wait_until 5 dialog_shows "hotkey	$CTRL_ALT_D" || e2e_fail "shown: $(dlg_texts_of_setup | tr '\n' '|')"
dialog_shows "check	1	Windows の起動時に実行" || e2e_fail "the start-up box shows unchecked"

e2e_log "while the dialog shows, the field takes the registered combination instead of a stamp"
dlg_click "$w" "${SETUP_CLEAR[@]}"
wait_until 5 dialog_shows "hotkey	0000" || e2e_fail "クリア left the field holding a combination"
e2e_set_clipboard "e2e-in-dialog"
dlg_click "$w" "${SETUP_HOTKEY[@]}"
xdotool key ctrl+alt+d
wait_until 5 dialog_shows "hotkey	$CTRL_ALT_D" || e2e_fail "the keys did not reach the field"
e2e_clipboard_is "e2e-in-dialog" || e2e_fail "the keys made a stamp: '$(e2e_clipboard)'"

e2e_log "after Cancel the hotkey works again"
dlg_click "$w" "${SETUP_CANCEL[@]}"
wait_until 10 wine_window_gone "$SETUP_TITLE" || e2e_fail "Cancel did not close the dialog"
hk_focus_notepad
xdotool key ctrl+alt+d
got=$(e2e_wait_clipboard_change "e2e-in-dialog")
[ "$got" = "$(date +%Y/%m/%d)" ] || e2e_fail "clipboard '$got' after Cancel"

e2e_log "a value switched off in Task Manager shows unchecked; OK with the box checked turns it on"
wine reg add "$APPROVED_KEY" /v Koyomaru /t REG_BINARY /d 030000000000000000000000 /f \
  >/dev/null 2>&1 || e2e_fail "could not write Task Manager's record"
xdotool windowraise "$(wine_tray_window)"
w=$(dlg_open_setup)
xdotool windowraise "$w"
wait_until 5 dialog_shows "check	0	Windows の起動時に実行" ||
  e2e_fail "a switched-off value shows checked"
dlg_click "$w" "${SETUP_STARTUP[@]}"
wait_until 5 dialog_shows "check	1	Windows の起動時に実行" || e2e_fail "the start-up box is not checked"
dlg_click "$w" "${SETUP_OK[@]}"
wait_until 10 wine_window_gone "$SETUP_TITLE" || e2e_fail "OK did not close the dialog"
wine reg query "$APPROVED_KEY" /v Koyomaru >/dev/null 2>&1 && e2e_fail "Task Manager's record stayed"
[ "$(run_value)" = "$got_run" ] || e2e_fail "the Run value changed to '$(run_value)'"
echo PASS
