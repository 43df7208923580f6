#!/usr/bin/env bash
# The program starts while the notification area refuses icons, as at sign-in before the taskbar
# exists: no box, it keeps running, and its icon shows once the area takes icons (found by the
# program's own retries). Then the area announces itself with TaskbarCreated while it still
# shows the icon, as Explorer does after a change of display scale: still one icon, no box.
# (Explorer started again under Wine makes no notification area while programs run, so a
# restart that forgets the icons is left to the unit tests.)
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin tray_late

# Blocks the tray until its input is closed; $1 is passed on (--announce or nothing).
start_blocker() {
  coproc BLOCKER { wine "$(e2e_helper tray-blocker.exe)" "$@" 2>/dev/null; }
  read -r -t 30 line <&"${BLOCKER[0]}" || e2e_fail "tray-blocker did not start"
  [ "${line%$'\r'}" = blocking ] || e2e_fail "tray-blocker said '$line'"
}
stop_blocker() {
  eval "exec ${BLOCKER[1]}>&-"
  wait "$BLOCKER_PID" 2>/dev/null
}
no_box_and_running() {
  e2e_message_boxes_titled "KSW-暦丸くん(爆)" && e2e_fail "an error box showed"
  e2e_message_boxes_titled "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ" && e2e_fail "the last-chance box showed"
  wine_process_running "${E2E_PIDS[0]}" || e2e_fail "the program ended"
}
e2e_log "the tray refuses icons while the program starts"
start_blocker
(cd "$E2E_APP_DIR" && exec wine koyomaru.exe) >"$WINE_SESSION_DIR/koyomaru-0.log" 2>&1 &
E2E_PIDS+=($!)
echo $! >>"$WINE_SESSION_DIR/launched"
read -r -t 30 line <&"${BLOCKER[0]}" || e2e_fail "the program asked the tray for nothing"
[ "${line%$'\r'}" = refused ] || e2e_fail "tray-blocker said '$line'"
# A failed start would show its box by now; the program goes on and keeps trying.
wait_until 2 e2e_message_boxes_titled "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ" && e2e_fail "the last-chance box showed"
e2e_cell_has_icon 1 && e2e_fail "the icon showed while the tray refused it"
no_box_and_running
stop_blocker
e2e_log "the tray takes icons again: a retry adds it within the retry period"
wait_until 15 e2e_has_icons 1 || e2e_fail "the icon did not show after the tray was ready"
no_box_and_running
e2e_open_menu 1 3
e2e_dismiss_menu

e2e_log "TaskbarCreated while the icon shows"
# The icon is still there when the announcement comes: the add is refused, the modify works.
start_blocker --announce
stop_blocker
# The add is refused and the modify taken, or a new icon would fill the second cell.
wait_until 2 e2e_cell_has_icon 2 && e2e_fail "the icon was added twice"
e2e_has_icons 1 || e2e_fail "the icon left the tray"
no_box_and_running

echo PASS
