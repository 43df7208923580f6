#!/usr/bin/env bash
# Both help commands, the tray menu's ヘルプ(C) and the settings dialog's ヘルプ(H), hand the
# guide koyomaru.html from the program's folder to the default browser: Wine opens an htmlfile
# with winebrowser, which hands winebrowser's list of browsers, here a recording script, a
# file:// address. Without
# the guide, the error box names it and the program goes on; with an old KOYOMARU.hlp beside
# the program instead, the WinHelp viewer gets that file, as before.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin help
cp "$WINE_SESSION_REPO/docs/koyomaru.html" "$E2E_APP_DIR/koyomaru.html"

opened=$WINE_SESSION_DIR/opened.log
e2e_record_browser "$opened"
e2e_launch 1

# True once the browser was handed the guide $1 times.
guide_opened() { [ "$(grep -cF "$E2E_APP_DIR/koyomaru.html" "$opened")" -ge "$1" ]; }
no_error_box() { ! e2e_message_boxes_titled "KSW-暦丸くん(爆)"; }

e2e_log "ヘルプ(C) in the tray menu hands the guide to the browser"
dlg_menu_keys Down Down Down Right Return
wait_until 30 guide_opened 1 || e2e_fail "the browser got no guide; it got: $(cat "$opened")"
cat "$opened"
no_error_box || e2e_fail "an error box showed"

e2e_log "ヘルプ(H) in the settings dialog hands it over too; the dialog stays"
w=$(dlg_open_setup)
dlg_click "$w" "${SETUP_HELP[@]}"
wait_until 30 guide_opened 2 || e2e_fail "the dialog's help opened nothing; got: $(cat "$opened")"
wine_window_shown "$SETUP_TITLE" || e2e_fail "the dialog went away"
no_error_box || e2e_fail "an error box showed"
dlg_close_setup "$w" Cancel

e2e_log "with KOYOMARU.hlp beside the program instead, the WinHelp viewer gets it"
rm "$E2E_APP_DIR/koyomaru.html"
printf 'not a help file' >"$E2E_APP_DIR/KOYOMARU.hlp"
dlg_menu_keys Down Down Down Right Return
viewer_box() { e2e_window_texts "エラー" | grep -i "koyomaru.hlp"; }
wait_until 60 viewer_box || e2e_fail "the help viewer did not report KOYOMARU.hlp"
echo "screenshot: $(e2e_screenshot help-viewer)"
viewer_box
guide_opened 3 && e2e_fail "the browser was handed a guide that is not there"
no_error_box || e2e_fail "an error box showed"
box=$(wine_window_named 'エラー')
[ -n "$box" ] || e2e_fail "cannot find the viewer's box"
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return
viewer_gone() { ! viewer_box; }
wait_until 20 viewer_gone || e2e_fail "the viewer's box stayed"

e2e_log "without the guide, the error box names it and the program goes on"
rm "$E2E_APP_DIR/KOYOMARU.hlp"
box_text() { e2e_window_texts "KSW-暦丸くん(爆)"; }
box_names_guide() { box_text | grep -qF 'koyomaru.html が見つかりません.'; }
dlg_menu_keys Down Down Down Right Return
wait_until 20 box_names_guide || e2e_fail "no error box naming koyomaru.html; shown: $(box_text)"
echo "screenshot: $(e2e_screenshot missing-guide)"
box_text | grep -F koyomaru.html
box=$(wine_program_windows koyomaru.exe | head -n 1)
[ -n "$box" ] || e2e_fail "cannot find the error box's window"
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return
wait_until 10 no_error_box || e2e_fail "the error box stayed"
# Without a window manager the program's next popup gets no keys after its own box, so the
# copy that shows it going on is a double click on its icon.
wine_process_running "${E2E_PIDS[0]}" || e2e_fail "the program ended"
e2e_tray_double_click
got=$(e2e_wait_clipboard_change "e2e-start")
[ "$got" = "$(e2e_today)" ] || e2e_fail "clipboard '$got' after the error box"

echo PASS
