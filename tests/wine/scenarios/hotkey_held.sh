#!/usr/bin/env bash
# Ctrl+Alt+D already registered by another program: at start one warning box names the
# combination; after OK the program goes on and its menu copies as ever. A second copy started
# while the first holds the combination names the first copy instead.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin hotkey_held
coproc HOLDER { wine "$(e2e_helper hotkey-holder.exe)" Ctrl+Alt+D --stdin 2>/dev/null; }
read -r -t 30 line <&"${HOLDER[0]}" || e2e_fail "hotkey-holder did not start"
[ "${line%$'\r'}" = holding ] || e2e_fail "hotkey-holder said '$line'"
e2e_write_ini '[Main]' 'Main=yyyy/mm/dd' '[Hotkey]' 'Key=ctrl+alt+d'
e2e_launch 1

e2e_log "one warning box names the combination"
wait_until 20 hk_warning_boxes || e2e_fail "no warning box"
echo "screenshot: $(e2e_screenshot warning)"
[ "$(hk_warning_boxes | wc -l)" -eq 1 ] || e2e_fail "more than one box: $(hk_warning_boxes)"
e2e_window_texts "エラー" | grep -qF "ホットキー Ctrl+Alt+D は他のプログラムが使っているため登録できません。" ||
  e2e_fail "the box says: $(e2e_window_texts "エラー" | tr '\n' '|')"
hk_close_warning

e2e_log "the program goes on: the menu copies the main stamp"
wine_process_running "${E2E_PIDS[0]}" || e2e_fail "the program ended"
before=$(e2e_clipboard)
# The first popup after a message box has closed takes no keys under Wine without a window
# manager (nothing hands the focus back): it is dismissed, and the next one is used.
e2e_open_menu 1 3
e2e_dismiss_menu
e2e_open_menu 1 3
e2e_choose 4
got=$(e2e_wait_clipboard_change "$before")
[ "$got" = "$(e2e_today)" ] || e2e_fail "clipboard '$got', want '$(e2e_today)'"
hk_no_warning_box || e2e_fail "a second warning box showed"
eval "exec ${HOLDER[1]}>&-"
wait "$HOLDER_PID" 2>/dev/null

e2e_log "a second copy of the program names the first as the holder"
# Nothing else holds the combination now: the first copy, started anew, takes it.
e2e_end_programs
e2e_launch 1
second=$WINE_SESSION_DIR/second
mkdir -p "$second"
cp "$E2E_INI" "$second/koyomaru.ini"
e2e_launch 2 "$second"
wait_until 20 hk_warning_boxes || e2e_fail "no warning box from the second copy"
e2e_window_texts "エラー" |
  grep -qF "ホットキー Ctrl+Alt+D はもう一つ起動している暦丸くんが使っているため登録できません。" ||
  e2e_fail "the box says: $(e2e_window_texts "エラー" | tr '\n' '|')"
hk_close_warning
echo PASS
