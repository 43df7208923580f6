#!/usr/bin/env bash
# The program under code page 1252, as on an English Windows (Wine takes a program's code page
# from the Unix locale of the wine command that starts it), with Japanese patterns in its
# settings file. What it shows reads as Japanese, read through the W functions: the caption of
# its window, the menu's items, the settings dialog's labels and pattern boxes, the clipboard's
# Unicode text and a message box. A Japanese pattern pasted into the dialog (xdotool cannot
# type Japanese) and saved is the same Shift_JIS bytes in the file, beside the file's own
# patterns saved back unchanged. Every check runs and the report names all that fail.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin code_page_1252
readonly TITLE='KSW-暦丸くん(爆)'
readonly MAIN='yyyy"年"m"月"d"日"' SUB='h"時"n"分"'
# 表 and ソ end in 0x5C, the byte of "\": a conversion through the wrong code page, or one that
# takes the bytes for ASCII, shows there. (Not quoted at both ends: the file quotes such a value
# once more, for readers that drop the quotes around a whole value.)
readonly PASTED='"表ソ"yyyy"年"m'
e2e_write_ini '[Main]' "Main=$MAIN" 'SMenuNum=1' '[Menu1]' "Name=$SUB"
e2e_in_cp1252 e2e_launch 1
main_stamp=$(date +%Y年%-m月%-d日)

has_line() { grep -qxF -- "$2" <<<"$1"; }
# Each expected line of a listing, checked one by one, so that the report names every one
# missing; the listing itself is shown once when any is.
expect_lines() {
  local what=$1 listing=$2 line missing=0
  shift 2
  for line in "$@"; do
    e2e_check "$what: no line '$line'" has_line "$listing" "$line" || missing=1
  done
  [ $missing -eq 0 ] || echo "  $what: $(tr '\n' '|' <<<"$listing")"
}

e2e_log "the caption of the program's window"
caption=$(wine_run "$(e2e_helper window-text.exe)" --all TKoyomaruHiddenWindow 2>/dev/null | grep -v '^	')
expect_lines "the hidden window" "$caption" "TKoyomaruHiddenWindow	$TITLE"

e2e_log "the menu and its help submenu"
e2e_open_menu 1 3
xdotool key Down Down Down Right
two_menus() { [ "$(e2e_menu_items | grep -c '^menu$')" -eq 2 ]; }
wait_until 10 two_menus || e2e_fail "the help submenu did not open"
menus=$(e2e_menu_items)
expect_lines "the menus" "$menus" $'item\tリロード(&R)' $'item\t設定(&R)' $'submenu\tヘルプ(&H)' \
  "item	$main_stamp" $'item\t閉じる(&E)' $'item\tヘルプ(&C)\\tF1' $'item\tバージョン情報(&A)'
sub_shown() { grep -qx "item	[0-9]*時[0-9]*分" <<<"$menus"; }
e2e_check "the menus: no sub stamp like 9時5分" sub_shown
xdotool key Escape Escape
wait_until 10 e2e_menu_closed || e2e_fail "the menu did not close"

e2e_log "the copy: CF_UNICODETEXT is the Japanese stamp, CF_TEXT its Shift_JIS bytes"
before=$(e2e_clipboard)
e2e_open_menu 1 3
e2e_choose 4
got=$(e2e_wait_clipboard_change "$before")
e2e_check "the clipboard as X sees it is '$got', not '$main_stamp'" [ "$got" = "$main_stamp" ]
text_hex=$(printf '%s' "$main_stamp" | iconv -f UTF-8 -t CP932 | od -An -v -tx1 | tr -s ' \n' ' ')
formats=$(wine_run "$(e2e_helper clipboard-formats.exe)" 2>/dev/null | tr -d '\r')
expect_lines "the clipboard" "$formats" "unicode $main_stamp" "text-hex${text_hex% }" "locale 0411"

e2e_log "the settings dialog's labels and pattern boxes"
w=$(dlg_open_setup)
expect_lines "the dialog" "$(e2e_window_texts "$SETUP_NAME")" $'Static\t暦丸くん(爆)の設定' \
  $'Static\tメイン形式' $'Button\tキャンセル(&C)' $'Button\tWindows の起動時に実行' \
  "Static	$main_stamp"
want_state="main:$MAIN"$'\n'"sub:"$'\n'"item:$SUB"
e2e_check "the pattern boxes" wait_until 5 dlg_state_is "$want_state" ||
  echo "  shown: $(dlg_setup_state | tr '\n' '|')"

e2e_log "a Japanese pattern pasted into the dialog is saved as its Shift_JIS bytes"
e2e_set_clipboard "$PASTED"
dlg_type_sub "$w" ''
xdotool key ctrl+v
e2e_check "the pasted pattern in the sub-pattern box" wait_until 5 dlg_state_line_is 2 "sub:$PASTED" ||
  echo "  shown: $(dlg_setup_state | tr '\n' '|')"
dlg_click "$w" "${SETUP_ADD[@]}"
e2e_check "Add put the pasted pattern in the list" wait_until 5 dlg_has_item "$PASTED" ||
  echo "  shown: $(dlg_setup_state | tr '\n' '|')"
dlg_close_setup "$w" OK
wanted=$WINE_SESSION_DIR/wanted.ini
printf '%s\r\n' '[Main]' "Main=$MAIN" 'SMenuNum=2' '[Menu1]' "Name=$SUB" '[Menu2]' "Name=$PASTED" |
  iconv -f UTF-8 -t CP932 >"$wanted"
e2e_check "the saved file's bytes" wait_until 5 cmp -s "$E2E_INI" "$wanted" ||
  echo "  the file: $(od -An -c "$E2E_INI" | tr -s ' \n' ' ')"

e2e_log "a message box: help without the guide names it"
dlg_menu_keys Down Down Down Right Return
boxes() { e2e_window_texts '#32770'; }
box_shows() { [ -n "$(boxes)" ]; }
wait_until 20 box_shows || e2e_fail "no message box showed"
box=$(boxes)
e2e_check "the box's caption: $(head -n 1 <<<"$box")" has_line "$box" "#32770	$TITLE"
e2e_check "the box's text: $(tr '\n' '|' <<<"$box")" grep -q '^Static	.*koyomaru\.html が見つかりません\.$' <<<"$box"
e2e_report
