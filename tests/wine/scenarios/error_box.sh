#!/usr/bin/env bash
# 設定(R) chosen while the settings dialog already shows: the refusal appears in the
# application's error box (the title as caption, a "." after the message's last character) and
# the dialog stays open; the program goes on.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin error_box
e2e_launch 1

open_tray_menu_over_dialog() {
  local window
  window=$(e2e_tray)
  xdotool windowraise "$window"
  e2e_tray_click "$window" 10 10 3
  wait_until 10 e2e_windows_at_least 2 || e2e_fail "the menu did not open"
}

e2e_open_menu 1 3
xdotool key Down Down Return
wait_until 10 e2e_dialog_shows || e2e_fail "the settings dialog did not show"
wait_until 10 e2e_windows_exactly 1 || e2e_fail "the menu stayed over the dialog"
dialog=$(e2e_dialog_window)

e2e_log "設定(R) again while it shows"
open_tray_menu_over_dialog
xdotool key Down Down Return
box_text() { e2e_message_boxes_titled "KSW-暦丸くん(爆)" >/dev/null && e2e_window_texts "KSW-暦丸くん(爆)"; }
wait_until 20 e2e_message_boxes_titled "KSW-暦丸くん(爆)" || e2e_fail "no error box"
echo "screenshot: $(e2e_screenshot error-box)"
text=$(box_text)
echo "$text"
grep -qF "表示されているｳｨﾝﾄﾞｳをﾓｰﾀﾞﾙにすることはできません." <<<"$text" ||
  e2e_fail "the box does not show the refusal with its full stop"

e2e_log "OK closes the box; the dialog and the program stay"
box=$(wine_program_windows koyomaru.exe | grep -vx "$dialog" | head -n 1)
[ -n "$box" ] || e2e_fail "cannot find the error box's window"
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT - 22)) click 1
box_gone() { ! e2e_message_boxes_titled "KSW-暦丸くん(爆)"; }
wait_until 10 box_gone || e2e_fail "the error box stayed"
e2e_dialog_shows || e2e_fail "the settings dialog went away"
wine_process_running "${E2E_PIDS[0]}" || e2e_fail "the program ended"
echo PASS
