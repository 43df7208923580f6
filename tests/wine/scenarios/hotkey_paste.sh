#!/usr/bin/env bash
# Key=Ctrl+Alt+D, Paste=1, Stamp=2: the press types sub stamp 2 (Japanese text) into Notepad,
# which has the focus, and leaves it on the clipboard.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin hotkey_paste
e2e_write_ini '[Main]' 'Main=yyyy/mm/dd' 'SMenuNum=2' '[Menu1]' 'Name=yy/m/d' \
  '[Menu2]' 'Name=yyyy"年"m"月"d"日"' '[Hotkey]' 'Key=Ctrl+Alt+D' 'Paste=1' 'Stamp=2'
e2e_launch 1
hk_start_notepad
hk_focus_notepad
want=$(date +%Y年%-m月%-d日)

e2e_log "Ctrl+Alt+D pastes sub stamp 2 into Notepad"
before=$(e2e_clipboard)
xdotool key ctrl+alt+d
wait_until 10 hk_notepad_text_is "$want" || e2e_fail "Notepad holds '$(hk_notepad_text)', want '$want'"
got=$(e2e_wait_clipboard_change "$before")
[ "$got" = "$want" ] || e2e_fail "clipboard '$got', want '$want'"
echo "screenshot: $(e2e_screenshot pasted)"
e2e_message_boxes_titled "KSW-暦丸くん(爆)" && e2e_fail "an error box showed"
echo PASS
