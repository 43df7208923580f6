#!/usr/bin/env bash
# The hotkey and the start-up box in the settings dialog. Cancel after setting both changes
# neither the file nor the registry; OK writes [Hotkey] and the Run value (the quoted path of
# this copy), and the new hotkey copies the main stamp at once, without a restart. While the
# dialog shows, its field takes the registered combination; after Cancel the hotkey works again.
# Screenshot: setup_hotkey/setup.png.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin setup_hotkey
e2e_write_ini '[Main]' 'Main=yyyy/mm/dd'
cp "$E2E_INI" "$WINE_SESSION_DIR/before.ini"
dlg_use_design_fonts
e2e_launch 1

readonly CTRL_ALT_D=0644 # HOTKEYF_CONTROL | HOTKEYF_ALT in the high byte, "D" in the low

# Puts Ctrl+Alt+D into the hotkey field and checks the start-up box, as a person does.
set_hotkey_and_startup() {
  local w=$1
  dlg_click "$w" "${SETUP_HOTKEY[@]}"
  xdotool key ctrl+alt+d
  wait_until 5 dlg_setup_shows "hotkey	$CTRL_ALT_D" ||
    e2e_fail "the field did not take Ctrl+Alt+D: $(dlg_setup_controls | grep hotkey)"
  dlg_click_startup "$w" 1
}

e2e_log "a file without [Hotkey]: no hotkey, copy only, the main stamp, not started with Windows"
w=$(dlg_open_setup)
wait_until 5 dlg_setup_shows "hotkey	0000" || e2e_fail "shown: $(dlg_setup_controls | tr '\n' '|')"
dlg_setup_shows "check	0	貼り付けも行う" && dlg_setup_shows "choice	メイン形式" &&
  dlg_setup_shows "$SETUP_STARTUP_UNCHECKED" || e2e_fail "shown: $(dlg_setup_controls | tr '\n' '|')"

e2e_log "Cancel after setting both changes neither the file nor the registry"
set_hotkey_and_startup "$w"
dlg_close_setup "$w" Cancel
cmp -s "$E2E_INI" "$WINE_SESSION_DIR/before.ini" || e2e_fail "Cancel changed the settings file"
dlg_run_value >/dev/null && e2e_fail "Cancel wrote the Run value: $(dlg_run_value)"

e2e_log "OK writes [Hotkey] and the Run value"
w=$(dlg_open_setup)
wait_until 5 dlg_setup_shows "hotkey	0000" || e2e_fail "the canceled hotkey is still shown"
set_hotkey_and_startup "$w"
echo "screenshot: $(dlg_screenshot "$w" setup)"
dlg_close_setup "$w" OK
# Only what was changed: the patterns, and Paste and Stamp left alone, are not written.
want_ini=$'[Main]\nMain=yyyy/mm/dd\n[Hotkey]\nKey=Ctrl+Alt+D'
wait_until 5 dlg_ini_is "$want_ini" || e2e_fail "settings file: $(dlg_ini_text | tr '\n' '|')"
dlg_run_value_is_ours || e2e_fail "Run value '$(dlg_run_value)', want $(dlg_run_value_wanted)"

e2e_log "the new hotkey copies the main stamp without a restart"
hk_start_notepad
hk_focus_notepad
before=$(e2e_clipboard)
xdotool key ctrl+alt+d
got=$(e2e_wait_clipboard_change "$before")
[ "$got" = "$(date +%Y/%m/%d)" ] || e2e_fail "clipboard '$got', want $(date +%Y/%m/%d)"
hk_no_warning_box || e2e_fail "a warning box showed"

e2e_log "the dialog shows both as saved"
xdotool windowraise "$(e2e_tray)" # Notepad lies over the tray window's corner
w=$(dlg_open_setup)
xdotool windowraise "$w" # and may lie over the dialog, which then takes no clicks
wait_until 5 dlg_setup_shows "hotkey	$CTRL_ALT_D" || e2e_fail "shown: $(dlg_setup_controls | tr '\n' '|')"
dlg_setup_shows "$SETUP_STARTUP_CHECKED" || e2e_fail "the start-up box shows unchecked"

e2e_log "while the dialog shows, the field takes the registered combination instead of a stamp"
dlg_click "$w" "${SETUP_CLEAR[@]}"
wait_until 5 dlg_setup_shows "hotkey	0000" || e2e_fail "クリア left the field holding a combination"
e2e_set_clipboard "e2e-in-dialog"
dlg_click "$w" "${SETUP_HOTKEY[@]}"
xdotool key ctrl+alt+d
wait_until 5 dlg_setup_shows "hotkey	$CTRL_ALT_D" || e2e_fail "the keys did not reach the field"
e2e_clipboard_is "e2e-in-dialog" || e2e_fail "the keys made a stamp: '$(e2e_clipboard)'"

e2e_log "after Cancel the hotkey works again"
dlg_close_setup "$w" Cancel
hk_focus_notepad
xdotool key ctrl+alt+d
got=$(e2e_wait_clipboard_change "e2e-in-dialog")
[ "$got" = "$(date +%Y/%m/%d)" ] || e2e_fail "clipboard '$got' after Cancel"
echo PASS
