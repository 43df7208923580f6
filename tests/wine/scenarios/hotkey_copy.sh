#!/usr/bin/env bash
# Key=Ctrl+Alt+D, Paste=0: pressed while Notepad has the focus, the hotkey puts the main stamp
# on the clipboard, types nothing, and shows no box.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin hotkey_copy
e2e_write_ini '[Main]' 'Main=yyyy/mm/dd' '[Hotkey]' 'Key=Ctrl+Alt+D' 'Paste=0'
e2e_launch 1
hk_start_notepad
hk_focus_notepad

e2e_log "Ctrl+Alt+D copies the main stamp"
before=$(e2e_clipboard)
xdotool key ctrl+alt+d
got=$(e2e_wait_clipboard_change "$before")
[ "$got" = "$(e2e_today)" ] || e2e_fail "clipboard '$got', want '$(e2e_today)'"

e2e_log "nothing was typed into Notepad, no box showed"
wait_until 2 hk_notepad_text_is "$(e2e_today)" && e2e_fail "the stamp was pasted with Paste=0"
hk_notepad_text_is "" || e2e_fail "Notepad holds '$(hk_notepad_text)'"
e2e_message_boxes_titled "KSW-暦丸くん(爆)" && e2e_fail "an error box showed"
hk_no_warning_box || e2e_fail "a warning box showed"

e2e_log "a second press copies again"
e2e_set_clipboard "e2e-again"
xdotool key ctrl+alt+d
got=$(e2e_wait_clipboard_change "e2e-again")
[ "$got" = "$(e2e_today)" ] || e2e_fail "clipboard '$got' after the second press"
echo PASS
