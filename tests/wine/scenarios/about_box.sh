#!/usr/bin/env bash
# The About box from the help submenu shows the version line and copyright from the program's
# version block; each link hands its target to the system's handler (Wine's browser and mailer
# lists point at a recording script); OK closes the box. Screenshot: about_box/about.png.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin about_box

# The guide lies beside the program, as the zip has it.
cp "$WINE_SESSION_REPO/docs/koyomaru.html" "$E2E_APP_DIR/koyomaru.html"
links=$WINE_SESSION_DIR/links.log
e2e_record_browser "$links"
dlg_use_design_fonts
e2e_launch 1

e2e_log "the box shows the version line and the copyright"
w=$(dlg_open_about)
texts=$(e2e_window_texts "$ABOUT_NAME")
for line in "$ABOUT_VERSION" \
  $'Static\t(C) 2026 The Koyomaru developers' $'Static\tKSW-暦丸くん(爆)' \
  $'Static\t問題の報告：' $'Static\t使い方：' $'Static\t問題の報告のしかた（ガイド）' $'Static\t使い方ガイド（koyomaru.html）' $'Button\t&OK'; do
  grep -qxF "$line" <<<"$texts" || e2e_fail "missing '$line'; shown: $(tr '\n' '|' <<<"$texts")"
done
echo "screenshot: $(dlg_screenshot "$w" about)"

e2e_log "each link hands its target to the system"
# The links open file: addresses of the guide beside the program. Wine hands an address with a
# section to no browser, so each link falls back to the guide itself, which the browser gets;
# the addresses themselves are proven by unit tests.
guide_opened() { [ "$(grep -cF "$E2E_APP_DIR/koyomaru.html" "$links")" -ge "$1" ]; }
dlg_click "$w" 150 137
wait_until 30 guide_opened 1 || e2e_fail "the first link opened nothing; recorded: $(cat "$links")"
dlg_click "$w" 150 176
wait_until 30 guide_opened 2 || e2e_fail "the second link opened nothing; recorded: $(cat "$links")"
e2e_message_boxes_titled 'KSW-暦丸くん(爆)' &&
  e2e_fail "a link could not be opened; recorded: $(cat "$links")"
wine_window_shown "$ABOUT_TITLE" || e2e_fail "a link closed the box"

e2e_log "OK closes the box"
dlg_click "$w" 149 205
wait_until 10 wine_window_gone "$ABOUT_TITLE" || e2e_fail "OK did not close the box"
e2e_message_boxes_titled 'KSW-暦丸くん(爆)' && e2e_fail "an error box showed"
echo PASS
