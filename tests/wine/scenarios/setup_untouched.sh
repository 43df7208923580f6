#!/usr/bin/env bash
# OK in the settings dialog without a touch changes nothing: each settings file of the table
# keeps every byte, and the start-up entry (the Run value "Koyomaru" and Task Manager's record
# of it) stays as it was. A row is one file and one entry, opened in the settings dialog (which
# reads both afresh at each showing) and OK'd; one program serves the table, started again only
# after a failed row, and is closed after the last, so that a write at its end is seen too.
# The files are Shift_JIS with CRLF, as the program writes them, but for one in UTF-8 as Notepad
# saves it. A failed row prints the bytes that changed and the lines before and after.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin setup_untouched
e2e_windows_path "$WINE_SESSION_DIR" >/dev/null

# The government's holidays file, beside the settings file for the row that names it.
printf '%s\r\n' '国民の祝日・休日月日,国民の祝日・休日名称' '2026/12/28,試験の休日' '2027/1/1,元日' |
  iconv -f UTF-8 -t CP932 >"$E2E_APP_DIR/syukujitsu.csv"

# The program's own spelling, so that a row fails only for what it is about.
readonly PLAIN=('[Main]' 'Main=yy/m/d' 'SMenuNum=0')
readonly DAYS=('[Main]' 'Main=yyyy/mm/dd' 'Offset=+1b' 'SMenuNum=3'
  '[Menu1]' 'Name=yy/m/d' 'Offset=+1d' '[Menu2]' 'Name=m"月"d"日"' 'Offset=eom -0b'
  '[Menu3]' 'Name=hh:nn' 'Offset=明日')
# Blanks around "=" and a number spelt "03": the same settings, which only a key left
# untouched keeps so.
readonly ODD_SPELLING=('[Main]' 'Main = yyyy/mm/dd' 'Offset=+1b' 'SMenuNum=03'
  '[Menu1]' 'Name=yy/m/d' 'Offset=+1d' '[Menu2]' 'Name=m"月"d"日"' 'Offset=eom -0b'
  '[Menu3]' 'Name=hh:nn' 'Offset=明日')
readonly HOTKEY=('[Hotkey]' 'Key=Ctrl+Alt+D' 'Paste=1' 'Stamp=2')
readonly CLOSED=('[Holidays]' 'Closed=12/29-1/3')
# The document styles, one Digits value spelt otherwise and one the program cannot use, and the
# fiscal year's start month.
readonly STYLES=('[Main]' 'Main=gggee/mm/dd' 'Digits=kanji' 'Gannen=1' 'SMenuNum=3'
  '[Menu1]' 'Name=yyyy/mm/dd' 'Offset=+1d' 'Digits=Full' 'FiscalYear=1'
  '[Menu2]' 'Name=ge' 'Digits=daiji' 'Gannen=1' 'FiscalYear=1'
  '[Menu3]' 'Name=yy/m/d' 'Digits=roman'
  '[Calendar]' 'FiscalYearStart=10')
# Keys of the items, one spelt otherwise; with HOTKEY after them the old key names an item that
# has its own; and two items on one key, as only a hand can write them.
readonly ITEM_KEYS=('[Main]' 'Main=yyyy/mm/dd' 'Hotkey=Ctrl+Alt+1' 'SMenuNum=2'
  '[Menu1]' 'Name=yy/m/d' 'Offset=+1d' 'Hotkey=alt+ctrl+2' '[Menu2]' 'Name=hh:nn' 'Hotkey=Alt+Shift+F9')
readonly CLASHING_KEYS=('[Main]' 'Main=yy/m/d' 'Hotkey=Ctrl+Alt+1' 'SMenuNum=1'
  '[Menu1]' 'Name=m/d' 'Hotkey=Ctrl+Alt+1')

# Task Manager's record of an entry the user switched off (its first byte 3).
readonly SWITCHED_OFF=030000000000000000000000

# The start-up entry as `reg query` shows it: the Run value and Task Manager's record.
startup_entry() {
  local key
  for key in "$RUN_KEY" "$APPROVED_KEY"; do
    wine_run reg query "$key" /v Koyomaru 2>/dev/null | tr -d '\r' | grep -F Koyomaru ||
      echo "no value under $key"
  done
}

# Sets the entry before the program starts: none, the quoted path of this copy ("ours"), that
# with arguments after it ("ours-with-arguments"), or ours switched off in Task Manager.
set_startup_entry() {
  wine_run reg delete "$RUN_KEY" /v Koyomaru /f >/dev/null 2>&1
  wine_run reg delete "$APPROVED_KEY" /v Koyomaru /f >/dev/null 2>&1
  local value
  value=$(dlg_run_value_wanted)
  case $1 in
    none) return 0 ;;
    ours-with-arguments) value="$value /tray" ;;
    switched-off)
      wine_run reg add "$APPROVED_KEY" /v Koyomaru /t REG_BINARY /d "$SWITCHED_OFF" /f >/dev/null 2>&1 ||
        e2e_fail "could not write Task Manager's record"
      ;;
  esac
  wine_run reg add "$RUN_KEY" /v Koyomaru /d "$value" /f >/dev/null 2>&1 || e2e_fail "could not write the Run value"
  [ "$(dlg_run_value)" = "$value" ] || e2e_fail "the Run value reads '$(dlg_run_value)', not '$value'"
}

# The bytes of a file one line each, CR and the bytes past ASCII spelt out (sed's l).
visible_lines() { LC_ALL=C sed -n 'l 0' "$1"; }

# A row: the start-up entry $1, the file's encoding $2 (cp932 or utf-8), then the file's lines.
untouched() {
  local entry=$1 encoding=$2
  shift 2
  if [ "$encoding" = utf-8 ]; then printf '%s\r\n' "$@" >"$E2E_INI"; else e2e_write_ini "$@"; fi
  set_startup_entry "$entry"
  local before_file=$WINE_SESSION_DIR/before.ini before_entry
  cp "$E2E_INI" "$before_file"
  before_entry=$(startup_entry)

  local w
  w=$(dlg_open_setup)
  dlg_close_setup "$w" OK
  compare "$before_file" "$before_entry"
}

# The file and the start-up entry against what they were before the row.
compare() {
  local before_file=$1 before_entry=$2
  if ! e2e_check "OK without a touch changed the file" cmp -s "$before_file" "$E2E_INI"; then
    echo "  cmp -l (offset, octal before, octal after):"
    cmp -l "$before_file" "$E2E_INI" 2>&1 | head -n 20 | sed 's/^/    /'
    echo "  the lines, before and after:"
    diff -u <(visible_lines "$before_file") <(visible_lines "$E2E_INI") | tail -n +3 | sed 's/^/    /'
  fi
  local after_entry
  after_entry=$(startup_entry)
  if ! e2e_check "OK without a touch changed the start-up entry" [ "$after_entry" = "$before_entry" ]; then
    diff -u <(echo "$before_entry") <(echo "$after_entry") | tail -n +3 | sed 's/^/    /'
  fi
}
row() {
  e2e_part "$1" untouched "${@:2}" && return 0
  # A row that failed halfway may leave the dialog open: the next row starts afresh.
  e2e_end_programs
  e2e_launch 1
}
# After the last row: closing the program writes nothing either.
closed() {
  local before_file=$WINE_SESSION_DIR/before.ini before_entry
  before_entry=$(startup_entry)
  e2e_open_menu 1 3
  e2e_choose last
  e2e_wait_exit $((${#E2E_PIDS[@]} - 1))
  compare "$before_file" "$before_entry"
}

e2e_launch 1

# label                    start-up entry       encoding  the file
row days                   none                 cp932     "${DAYS[@]}"
row odd-spelling           none                 cp932     "${ODD_SPELLING[@]}"
row hotkey-paste-sub-stamp none                 cp932     "${DAYS[@]}" "${HOTKEY[@]}"
row key-spelt-otherwise    none                 cp932     "${PLAIN[@]}" '[Hotkey]' 'Key=alt+ctrl+d' 'Paste=1'
row closed-days            none                 cp932     "${PLAIN[@]}" "${CLOSED[@]}"
row holidays-file          none                 cp932     "${PLAIN[@]}" '[Holidays]' 'File=syukujitsu.csv'
row utf-8                  none                 utf-8     '; メモ帳で保存' '[Main]' 'Main=yyyy"年"m"月"d"日"' \
  'SMenuNum=1' '[Menu1]' 'Name=h"時"n"分"'
row start-up               ours                 cp932     "${PLAIN[@]}"
row start-up-arguments     ours-with-arguments  cp932     "${PLAIN[@]}"
row start-up-switched-off  switched-off         cp932     "${PLAIN[@]}"
row closed-paste-no-stamp  none                 cp932     "${PLAIN[@]}" '[Hotkey]' 'Key=Ctrl+Alt+D' 'Paste=1' \
  "${CLOSED[@]}"
row closed-start-up        ours                 cp932     "${PLAIN[@]}" "${CLOSED[@]}"
row closed-hotkey-start-up ours                 cp932     "${DAYS[@]}" "${HOTKEY[@]}" "${CLOSED[@]}"
row everything             switched-off         cp932     "${ODD_SPELLING[@]}" "${HOTKEY[@]}" \
  '[Holidays]' 'File=syukujitsu.csv' 'Closed=12/29-1/3 年末年始'
row styles                 none                 cp932     "${STYLES[@]}"
row item-keys              none                 cp932     "${ITEM_KEYS[@]}"
row item-keys-old-key      ours                 cp932     "${ITEM_KEYS[@]}" "${HOTKEY[@]}"
row item-keys-clashing     none                 cp932     "${CLASHING_KEYS[@]}"
row unusable-styles        none                 cp932     '[Main]' 'Main=yy/m/d' 'Digits=xyz' 'SMenuNum=0' \
  '[Calendar]' 'FiscalYearStart=13'
row fiscal-start-spelt     none                 cp932     "${PLAIN[@]}" '[Calendar]' 'FiscalYearStart=04'
e2e_part closing-the-program closed
e2e_report
