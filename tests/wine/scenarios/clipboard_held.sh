#!/usr/bin/env bash
# While another program holds the clipboard open, choosing a stamp changes nothing and shows no
# error box, but a balloon from the tray says the copy did not happen; once the holder lets go,
# copying works again.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin clipboard_held

# Wine's tray shows a balloon as a window of its own process (explorer), as tall as two lines
# of text at least; the tray's row of icons and an icon's tip are one line high.
tray_balloon_shown() {
  local window height
  for window in $(wine_program_windows explorer.exe); do
    height=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    [ "${height:-0}" -ge 40 ] && return 0
  done
  return 1
}
e2e_launch 1

e2e_set_clipboard "e2e-held"
coproc HOLDER { wine "$(e2e_helper clipboard-holder.exe)" --stdin 2>/dev/null; }
read -r -t 30 line <&"${HOLDER[0]}" || e2e_fail "clipboard-holder did not start"
[ "${line%$'\r'}" = holding ] || e2e_fail "clipboard-holder said '$line'"

e2e_log "choosing M_Main while the clipboard is held"
e2e_open_menu 1 3
e2e_choose 4
wait_until 15 tray_balloon_shown || e2e_fail "no balloon showed from the tray"
e2e_screenshot balloon >/dev/null
# A failed copy leaves no trace to wait for: give it a moment to show any change or box.
wait_until 2 e2e_clipboard_is_not "e2e-held" && e2e_fail "the clipboard changed to '$(e2e_clipboard)'"
e2e_message_boxes_titled "KSW-暦丸くん(爆)" && e2e_fail "an error box showed"
wine_process_running "${E2E_PIDS[0]}" || e2e_fail "the program ended"

e2e_log "after the holder lets go, copying works"
eval "exec ${HOLDER[1]}>&-"
wait "$HOLDER_PID" 2>/dev/null
e2e_open_menu 1 3
e2e_choose 4
got=$(e2e_wait_clipboard_change "e2e-held")
[ "$got" = "$(e2e_today)" ] || e2e_fail "clipboard '$got' after the holder ended"
echo PASS
