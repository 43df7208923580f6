#!/usr/bin/env bash
# The settings dialog's previews: under each pattern box the stamp that its text gives now and
# the first trap of the pattern, read with window-text. The Japanese patterns come from the
# file (xdotool cannot type Japanese into a Wine program); ASCII ones are typed. The fix
# buttons quote the vanishing characters, OK saves the fixed patterns, and the menu shows the
# stamps they give. Screenshot: setup_preview/preview.png.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin setup_preview
e2e_write_ini '[Main]' 'Main=yyyy年mm月dd日' 'SMenuNum=1' '[Menu1]' 'Name=h時m分'
dlg_use_design_fonts
e2e_launch 1

readonly MAIN_EDIT=(200 42)
readonly VANISH_YEAR='※「年」は引用符で囲まないと表示されません'
readonly VANISH_HOUR='※「時」は引用符で囲まないと表示されません'
readonly UNCLOSED="※引用符 ' が閉じていません（後ろはすべてそのまま出ます）"

# The preview under the box labelled $1 ("メイン形式" or "サブ形式"): its stamp, a "|" and its
# warning. Each box has a label "プレビュー" in front of its stamp, the main box's first; its
# fix button comes between the stamp and the warning.
preview() {
  e2e_window_texts "$SETUP_NAME" | awk -F'\t' -v nth="$([ "$1" = メイン形式 ] && echo 1 || echo 2)" '
    $1 == "Static" && $2 == "プレビュー" && ++seen == nth { getline; stamp = $2
      do getline; while ($1 != "Static")
      print stamp "|" $2; exit }'
}
preview_is() { [ "$(preview "$1")" = "$2|$3" ]; }
preview_stamp() { preview "$1" | cut -d'|' -f1; }
# Waits for the preview, with either of two stamps: the clock may pass a minute meanwhile.
expect_preview() {
  local label=$1 warning=$2
  shift 2
  local stamp
  for stamp in "$@"; do
    wait_until 5 preview_is "$label" "$stamp" "$warning" && return 0
  done
  e2e_fail "preview under $label: $(preview "$label"), want ${*}|$warning"
}

e2e_log "the patterns of the file show their stamps and what vanishes from them"
w=$(dlg_open_setup)
expect_preview メイン形式 "$VANISH_YEAR" "$(date +%Y%m%d)"
dlg_click_row "$w" 0
wait_until 5 dlg_state_line_is 2 "sub:h時m分" || e2e_fail "the entry did not reach the sub box"
# The vanished 時 makes the m the month.
expect_preview サブ形式 "$VANISH_HOUR" "$(date +%-H%-m)" "$(date -d '+1 min' +%-H%-m)"
echo "screenshot: $(dlg_screenshot "$w" preview)"

e2e_log "the fix buttons quote what vanishes; the previews follow"
dlg_click "$w" "${SETUP_SUB_FIX[@]}"
wait_until 5 dlg_state_line_is 2 'sub:h"時"m"分"' || e2e_fail "sub fix: $(dlg_setup_state | tr '\n' '|')"
expect_preview サブ形式 "" "$(date +%-H時%-M分)" "$(date -d '+1 min' +%-H時%-M分)"
dlg_click "$w" "${SETUP_ADD[@]}"
wait_until 5 dlg_has_item 'h"時"m"分"' || e2e_fail "Add added nothing"
dlg_click "$w" "${SETUP_MAIN_FIX[@]}"
wait_until 5 dlg_state_line_is 1 'main:yyyy"年"mm"月"dd"日"' ||
  e2e_fail "main fix: $(dlg_setup_state | tr '\n' '|')"
expect_preview メイン形式 "" "$(date +%Y年%m月%d日)"

e2e_log "typing updates the preview at once; a second later it shows the new second"
dlg_click "$w" "${MAIN_EDIT[@]}"
xdotool key End
xdotool type --delay 20 " 'x"
expect_preview メイン形式 "$UNCLOSED" "$(date +%Y年%m月%d日) x"
xdotool key BackSpace BackSpace BackSpace
expect_preview メイン形式 "" "$(date +%Y年%m月%d日)"
dlg_type_sub "$w" 'ss'
wait_until 5 eval '[ "$(preview_stamp サブ形式 | wc -c)" -eq 3 ]' || e2e_fail "no preview of ss"
first=$(preview_stamp サブ形式)
second_passed() { [ "$(preview_stamp サブ形式)" != "$first" ]; }
wait_until 5 second_passed || e2e_fail "the preview of ss kept $first"

e2e_log "OK saves the fixed patterns, and the menu shows their stamps"
dlg_close_setup "$w" OK
want_ini=$'[Main]\nMain=yyyy"年"mm"月"dd"日"\nSMenuNum=2\n[Menu1]\nName=h時m分\n[Menu2]\nName=h"時"m"分"'
wait_until 5 dlg_ini_is "$want_ini" || e2e_fail "settings file: $(dlg_ini_text | tr '\n' '|')"
got=$(dlg_copy_from_menu 4)
[ "$got" = "$(date +%Y年%m月%d日)" ] || e2e_fail "main stamp '$got', want $(date +%Y年%m月%d日)"
got=$(dlg_copy_from_menu 6)
[ "$got" = "$(date +%-H時%-M分)" ] || [ "$got" = "$(date -d '-1 min' +%-H時%-M分)" ] ||
  e2e_fail "second sub stamp '$got', want $(date +%-H時%-M分)"
echo PASS
