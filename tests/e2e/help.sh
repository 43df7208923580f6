#!/usr/bin/env bash
# ヘルプ(C) asks the help viewer for the topics of KOYOMARU.hlp; the file is not part of the
# program, so Wine's viewer reports it missing, naming it. The program goes on afterwards.
set -u
source "$(dirname "$0")/lib.sh"
e2e_begin help
e2e_launch 1

e2e_open_menu 1 3
xdotool key Down Down Down Right Return  # H1, then C1 in its submenu
viewer_box() { wine "$(e2e_helper window-text.exe)" "エラー" 2>/dev/null | tr -d '\r' | grep -i "koyomaru.hlp"; }
wait_until 60 viewer_box || e2e_fail "the help viewer did not report KOYOMARU.hlp"
echo "screenshot: $(e2e_screenshot help-viewer)"
viewer_box

e2e_log "answering the viewer's question lets the program go on"
box=$(xdotool search --onlyvisible --name 'エラー' 2>/dev/null | head -n 1)
[ -n "$box" ] || e2e_fail "cannot find the viewer's box"
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key n
viewer_gone() { ! viewer_box; }
wait_until 20 viewer_gone || e2e_fail "the viewer's box stayed"
e2e_open_menu 1 3
e2e_choose 4
got=$(e2e_wait_clipboard_change "e2e-start")
[ "$got" = "$(e2e_today)" ] || e2e_fail "clipboard '$got' after help"
echo PASS
