#!/usr/bin/env bash
# Keys of the items: with Ctrl+Alt+3 already held by another program, one warning box names
# that key and its item, once; the three other items' keys each copy their own stamp, one of
# them tomorrow's, and the menu names each key after the item's day.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin item_keys
coproc HOLDER { wine "$(e2e_helper hotkey-holder.exe)" Ctrl+Alt+3 --stdin 2>/dev/null; }
read -r -t 30 line <&"${HOLDER[0]}" || e2e_fail "hotkey-holder did not start"
[ "${line%$'\r'}" = holding ] || e2e_fail "hotkey-holder said '$line'"
e2e_write_ini '[Main]' 'Main=yyyy/mm/dd' 'Hotkey=Ctrl+Alt+1' 'SMenuNum=3' \
  '[Menu1]' 'Name=yyyy/mm/dd' 'Offset=+1d' 'Hotkey=alt+ctrl+2' \
  '[Menu2]' 'Name=mm/dd' 'Hotkey=Ctrl+Alt+3' \
  '[Menu3]' 'Name=yyyymmdd' 'Hotkey=Ctrl+Alt+4'
e2e_launch 1

e2e_log "one warning box names the held key and its item"
wait_until 20 hk_warning_boxes || e2e_fail "no warning box"
[ "$(hk_warning_boxes | wc -l)" -eq 1 ] || e2e_fail "more than one box: $(hk_warning_boxes)"
e2e_window_texts "エラー" |
  grep -qF "サブ形式 2 のホットキー Ctrl+Alt+3 は他のプログラムが使っているため登録できません。" ||
  e2e_fail "the box says: $(e2e_window_texts "エラー" | tr '\n' '|')"
e2e_window_texts "エラー" | grep -qF "Ctrl+Alt+1" && e2e_fail "the box names a key that works"
hk_close_warning

hk_start_notepad
hk_focus_notepad
press() {
  local keys=$1 want=$2 before
  e2e_log "$keys copies '$want'"
  before="e2e-before-$keys"
  e2e_set_clipboard "$before"
  xdotool key "$keys"
  got=$(e2e_wait_clipboard_change "$before")
  [ "$got" = "$want" ] || e2e_fail "$keys: clipboard '$got', want '$want'"
}
# The day is read once for all three, so that a run across midnight is seen as such.
today=$(date +%Y/%m/%d)
press ctrl+alt+2 "$(date -d tomorrow +%Y/%m/%d)"
press ctrl+alt+4 "$(date +%Y%m%d)"
press ctrl+alt+1 "$today"
[ "$(date +%Y/%m/%d)" = "$today" ] || e2e_fail "midnight passed during the test; run it again"
hk_no_warning_box || e2e_fail "a second warning box showed"
hk_notepad_text_is "" || e2e_fail "Notepad holds '$(hk_notepad_text)' without Paste=1"
wine_process_running "${E2E_PIDS[0]}" || e2e_fail "the program ended"
eval "exec ${HOLDER[1]}>&-"
wait "$HOLDER_PID" 2>/dev/null
echo PASS
