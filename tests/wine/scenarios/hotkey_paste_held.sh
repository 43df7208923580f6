#!/usr/bin/env bash
# Key=Ctrl+Alt+D, Paste=1 while another program holds the clipboard open. Held for a moment, as
# clipboard viewers do after every change: the copy waits for it and the stamp is typed. Held
# for longer than the copy waits: nothing at all is typed, and above all not the text that was
# on the clipboard before, also once the holder lets go.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin hotkey_paste_held
e2e_write_ini '[Main]' 'Main=yyyy/mm/dd' '[Hotkey]' 'Key=Ctrl+Alt+D' 'Paste=1'
e2e_launch 1
hk_start_notepad
hk_focus_notepad
earlier="e2e-earlier-text"

# Starts clipboard-holder with its arguments and waits until it holds.
hold_clipboard() {
  coproc HOLDER { wine "$(e2e_helper clipboard-holder.exe)" "$@" 2>/dev/null; }
  read -r -t 30 line <&"${HOLDER[0]}" || e2e_fail "clipboard-holder did not start"
  [ "${line%$'\r'}" = holding ] || e2e_fail "clipboard-holder said '$line'"
}

notepad_has_text() { [ -n "$(hk_notepad_text)" ]; }

e2e_log "held for half a second: the stamp is typed"
e2e_set_clipboard "$earlier"
hold_clipboard 0.5
xdotool key ctrl+alt+d
wait_until 10 hk_notepad_text_is "$(e2e_today)" ||
  e2e_fail "Notepad holds '$(hk_notepad_text)', want '$(e2e_today)'"
[ -z "${HOLDER_PID:-}" ] || wait "$HOLDER_PID" 2>/dev/null

e2e_log "held throughout: nothing is typed"
xdotool key ctrl+a BackSpace
wait_until 5 hk_notepad_text_is "" || e2e_fail "Notepad could not be emptied"
e2e_set_clipboard "$earlier"
hold_clipboard --stdin
xdotool key ctrl+alt+d
# The copy gives up after under a second; a Ctrl+V would have arrived by then.
wait_until 3 notepad_has_text && e2e_fail "Notepad received '$(hk_notepad_text)'"
[ -z "${HOLDER_PID:-}" ] || eval "exec ${HOLDER[1]}>&-"
[ -z "${HOLDER_PID:-}" ] || wait "$HOLDER_PID" 2>/dev/null
# Once the clipboard is free again, a late paste would bring the earlier text.
wait_until 2 hk_notepad_text_is "$earlier" && e2e_fail "Notepad received the earlier text"
hk_notepad_text_is "" || e2e_fail "Notepad received '$(hk_notepad_text)'"
e2e_clipboard_is "$earlier" || e2e_fail "the clipboard changed to '$(e2e_clipboard)'"
e2e_message_boxes_titled "KSW-暦丸くん(爆)" && e2e_fail "an error box showed"
echo PASS
