#!/usr/bin/env bash
# The settings dialog's document styles: 漢数字 is chosen from the main item's 数字 list and 元年
# is ticked, and OK writes exactly Digits=kanji and Gannen=1 into [Main] and nothing else; the
# dialog opens again showing them. Screenshot: setup_styles/setup.png.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin setup_styles
e2e_write_ini '[Main]' 'Main=yyyy/mm/dd' 'SMenuNum=1' '[Menu1]' 'Name=yy/m/d' '[Hotkey]' 'Paste=1'
before=$WINE_SESSION_DIR/before.ini
cp "$E2E_INI" "$before"
dlg_use_design_fonts
e2e_launch 1

# The main item's options as the dialog shows them: its 数字 choice, 元年 and 年度 (the first of
# each in the dialog's order).
main_options() {
  dlg_setup_controls | awk -F'\t' '
    $1 == "choice" && !digits { digits = 1; print "digits:" $2 }
    $1 == "check" && $3 == "元年" && !gannen { gannen = 1; print "gannen:" $2 }
    $1 == "check" && $3 == "年度" && !fiscal { fiscal = 1; print "fiscal:" $2 }'
}
main_options_are() { [ "$(main_options)" = "$1" ]; }

e2e_log "a file without styles shows 半角 and neither box ticked"
w=$(dlg_open_setup)
wait_until 5 main_options_are $'digits:半角\ngannen:0\nfiscal:0' ||
  e2e_fail "options shown: $(main_options | tr '\n' '|')"

e2e_log "漢数字 from the 数字 list, and 元年"
dlg_click "$w" "${SETUP_MAIN_DIGITS[@]}"
wait_until 5 e2e_windows_at_least 2 || e2e_fail "the drop-down list did not open"
xdotool key Down Down Return # from 半角, the first choice, to the third
dlg_click "$w" "${SETUP_MAIN_GANNEN[@]}"
wait_until 5 main_options_are $'digits:漢数字\ngannen:1\nfiscal:0' ||
  e2e_fail "options shown: $(main_options | tr '\n' '|')"
echo "screenshot: $(dlg_screenshot "$w" setup)"

e2e_log "OK adds exactly Digits=kanji and Gannen=1 to [Main]"
dlg_close_setup "$w" OK
want_ini=$'[Main]\nMain=yyyy/mm/dd\nSMenuNum=1\nDigits=kanji\nGannen=1\n[Menu1]\nName=yy/m/d\n[Hotkey]\nPaste=1'
wait_until 5 dlg_ini_is "$want_ini" || {
  diff <(iconv -f CP932 -t UTF-8 "$before" | tr -d '\r') <(dlg_ini_text)
  e2e_fail "settings file: $(dlg_ini_text | tr '\n' '|')"
}
cmp -s "$E2E_INI" <(printf '%s\n' "$want_ini" | sed 's/$/\r/' | iconv -f UTF-8 -t CP932) ||
  e2e_fail "the file's bytes are not the expected Shift_JIS lines"

e2e_log "the dialog opens again with the saved options"
w=$(dlg_open_setup)
wait_until 5 main_options_are $'digits:漢数字\ngannen:1\nfiscal:0' ||
  e2e_fail "options shown: $(main_options | tr '\n' '|')"
dlg_close_setup "$w" Cancel
echo PASS
