#!/usr/bin/env bash
# Drives koyomaru-stamp from the outside: stamps, the stamp menu of a settings file, and the
# refusals of bad command lines, help and version, and the language of its own words.
#   stamp_command_test.sh <koyomaru-stamp>           the native build: UTF-8 in and out
#   stamp_command_test.sh <koyomaru-stamp.exe> wine  the Windows build under Wine: code page 932
#                                                    out, CRLF line ends
set -u
stamp=$(realpath "$1")
mode=${2:-native}
failures=0
work=$(mktemp -d "${TMPDIR:-/tmp}/koyomaru-stamp.XXXXXX")

if [ "$mode" = wine ]; then
  export WINE_SESSION_NO_DISPLAY=1
  source "$(dirname "$0")/../wine/session.sh"
  wine_session_start || exit 1
  trap 'wine_session_stop; rm -rf "$work"' EXIT
  run() { wine_run "$stamp" "$@"; }
  run_to_stdout() { wine_run --stdout-as-is "$stamp" "$@"; }
else
  trap 'rm -rf "$work"' EXIT
  run() { "$stamp" "$@"; }
  run_to_stdout() { "$stamp" "$@"; }
fi

# The bytes the command should print for UTF-8 lines: as they are natively, code page 932 with
# CRLF under Windows.
expected_bytes() {
  if [ "$mode" = wine ]; then
    printf '%s' "$1" | iconv -f UTF-8 -t CP932 | sed 's/$/\r/'
  else
    printf '%s' "$1"
  fi
}

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs the command in the work folder with its output in $work/out and $work/err, and its
# exit status in $status.
run_captured() {
  (cd "$work" && run "$@") >"$work/out" 2>"$work/err"
  status=$?
}

# expect_stamps "<lines, UTF-8>" args...
expect_stamps() {
  local want=$1
  shift
  local status
  run_captured "$@"
  expected_bytes "$want" >"$work/want"
  if [ $status -ne 0 ] || ! cmp -s "$work/out" "$work/want"; then
    fail "koyomaru-stamp $* (status $status)"
    echo "--- wanted" >&2; od -c "$work/want" | head -20 >&2
    echo "--- got" >&2; od -c "$work/out" | head -20 >&2
    cat "$work/err" >&2
  fi
}

# expect_refusal args...: status 2, nothing on stdout, the reason on stderr in one line.
expect_refusal() {
  local status
  run_captured "$@"
  local lines
  lines=$(grep -c '^koyomaru-stamp: ' "$work/err")
  if [ $status -ne 2 ] || [ -s "$work/out" ] || [ "$lines" -ne 1 ]; then
    fail "koyomaru-stamp $* should be refused (status $status)"
    cat "$work/err" >&2
  elif [ "$mode" != wine ] && [ "$(wc -l <"$work/err")" -ne 1 ]; then
    fail "koyomaru-stamp $* should say why in one line"
    cat "$work/err" >&2
  fi
}

# expect_write_failure <how> args...: standard output on a full disk ("full") or closed
# ("closed"); the command says so in one line on stderr and ends with status 3, which neither
# a success, a finding of --check (1) nor a usage error (2) shares.
expect_write_failure() {
  local how=$1
  shift
  if [ "$how" = full ]; then
    (cd "$work" && run_to_stdout "$@") >/dev/full 2>"$work/err"
  else
    (cd "$work" && run_to_stdout "$@") >&- 2>"$work/err"
  fi
  local status=$?
  local lines shown="$*"
  lines=$(grep -c '^koyomaru-stamp: ' "$work/err")
  shown=${shown:0:80}
  if [ $status -ne 3 ] || [ "$lines" -ne 1 ]; then
    fail "koyomaru-stamp $shown with standard output $how should fail aloud (status $status)"
    cat "$work/err" >&2
  elif [ "$mode" != wine ] && [ "$(wc -l <"$work/err")" -ne 1 ]; then
    fail "koyomaru-stamp $shown with standard output $how should say why in one line"
    cat "$work/err" >&2
  fi
}

# A settings file as the settings dialog and Windows leave it: Shift_JIS with CRLF.
settings_file() {
  printf '%s\n' "$@" | iconv -f UTF-8 -t CP932 | sed 's/$/\r/' >"$work/settings.ini"
}

at=(--locale none --at 1998-07-15T21:05:03)

expect_stamps $'9:05 PM\n/07/15(Wed)\n21時05分\n' \
  "${at[@]}" 'h:mm AM/PM' 'gggee/mm/dd(aaa)' 'hh"時"nn"分"'
# An empty stamp is an empty line; an empty pattern renders as "c".
expect_stamps $'\n7/15/98 11:59:59 pm\n23:59:59\n' \
  --locale none --at 1998-07-15T23:59:59.999 "''" '' 'hh:nn:ss'
expect_stamps $'-1998-\n' --at 1998-07-15T21:05:03 -- '-yyyy-'
expect_stamps "$(date +%Y)"$'\n' yyyy

settings_file '[Main]' 'Main=gggee/mm/dd(aaa) "年"' 'SMenuNum=3' \
  '[Menu1]' 'Name=h"時"n"分"' '[Menu3]' 'Name=yyyy' '[Menu4]' 'Name=never shown'
expect_stamps $'/07/15(Wed) 年\n21時5分\n1998/07/15\n1998\n' "${at[@]}" --ini settings.ini

# How numbers and years are written: for the patterns, the command line's options, with the
# fiscal year's start from --fiscal-start, else the file's [Calendar], else April; for --ini
# alone, each item's own keys.
expect_stamps $'１９９８/０７/１５\n' "${at[@]}" --digits full yyyy/mm/dd
expect_stamps $'1997\n' "${at[@]}" --fiscal-year --fiscal-start 10 yyyy
settings_file '[Main]' 'Main=yyyy/mm/dd' 'Digits=full' 'SMenuNum=2' '[Menu1]' 'Name=yyyy' \
  'FiscalYear=1' '[Menu2]' 'Name=yyyy' '[Calendar]' 'FiscalYearStart=10'
expect_stamps $'１９９８/０７/１５\n1997\n1998\n' "${at[@]}" --ini settings.ini
expect_stamps $'１９９８/０７/１５\n1998\n1998\n' "${at[@]}" --ini settings.ini --fiscal-start 4
expect_stamps $'一九九七\n' "${at[@]}" --ini settings.ini --digits kanji --fiscal-year yyyy

settings_file '[Main]' 'SMenuNum=0x0C'
expect_stamps "$(printf '1998/07/15\n%.0s' {1..11})"$'\n' "${at[@]}" --ini settings.ini
settings_file '[Main]' 'Main=' 'SMenuNum=-1' '[Menu1]' 'Name=yy'
expect_stamps $'7/15/98 9:05:03 pm\n' "${at[@]}" --ini settings.ini

# Other days. --offset renders every pattern for that day, its time of day kept, stepping over
# the law's closed days, or with --ini over the file's: its own closed days and its holidays
# file, found beside it, which replaces the law for the years it lists.
expect_stamps $'2027/01/04 09:05\n2027/01/04\n' \
  --locale none --at 2026-12-31T09:05:07 --offset 翌営業日 'yyyy/mm/dd hh:nn' yyyy/mm/dd
mkdir "$work/sub"
printf '%s\n' '国民の祝日・休日月日,国民の祝日・休日名称' '2026/12/28,試験の休日' '2027/1/1,元日' |
  iconv -f UTF-8 -t CP932 | sed 's/$/\r/' >"$work/sub/syukujitsu.csv"
# The items' days as the dialog stores them, and one typed by hand in Japanese.
printf '%s\n' '[Main]' 'Main=yyyy/mm/dd' 'Offset=+1b' 'SMenuNum=3' '[Menu1]' 'Name=yyyy/mm/dd' \
  '[Menu2]' 'Name=m/d' 'Offset=eom -0b' '[Menu3]' 'Name=yyyy/mm/dd hh:nn' 'Offset=明日' \
  '[Holidays]' 'File=syukujitsu.csv' 'Closed=12/29-1/3 年末年始' |
  iconv -f UTF-8 -t CP932 | sed 's/$/\r/' >"$work/sub/settings.ini"
friday=(--locale none --at 2026-12-25T09:05:07)
expect_stamps $'2027/01/04\n2026/12/25\n12/25\n2026/12/26 09:05\n' "${friday[@]}" --ini sub/settings.ini
expect_stamps $'2027/01/04\n' "${friday[@]}" --ini sub/settings.ini --offset +1b yyyy/mm/dd
expect_stamps $'2026/12/28\n' "${friday[@]}" --offset +1b yyyy/mm/dd
expect_stamps $'2026-01-01\t年末年始\n2026-01-02\t年末年始\n2026-01-03\t年末年始
2026-12-28\t試験の休日\n2026-12-29\t年末年始\n2026-12-30\t年末年始\n2026-12-31\t年末年始\n' \
  --holidays 2026 --ini sub/settings.ini
expect_stamps '2026-01-01	元日
2026-01-12	成人の日
2026-02-11	建国記念の日
2026-02-23	天皇誕生日
2026-03-20	春分の日
2026-04-29	昭和の日
2026-05-03	憲法記念日
2026-05-04	みどりの日
2026-05-05	こどもの日
2026-05-06	振替休日
2026-07-20	海の日
2026-08-11	山の日
2026-09-21	敬老の日
2026-09-22	国民の休日
2026-09-23	秋分の日
2026-10-12	スポーツの日
2026-11-03	文化の日
2026-11-23	勤労感謝の日
' --holidays 2026

# --date renders for the day read from a text, at the time of day of --at; --offset counts from
# it, and --ini's items too. --between prints the days and business days between two texts'
# days. A date outside its era, or a weekday that is not the date's, is told on standard error
# (status 1 only under --check); a text without a date is refused.
expect_stamps $'2026/03/15 09:05\n' "${friday[@]}" --date '令和8年3月15日' 'yyyy/mm/dd hh:nn'
expect_stamps $'2026/03/16\n' "${friday[@]}" --date 'R8.3.13(金)' --offset 翌営業日 yyyy/mm/dd
expect_stamps $'2027/01/04\n2026/12/28\n12/25\n2026/12/29 09:05\n' \
  "${friday[@]}" --date 12/28 --ini sub/settings.ini
expect_stamps $'7\t1\n' --between 2026/12/28 令和九年一月四日 --ini sub/settings.ini
expect_stamps $'7\t4\n' --between 2026/12/28 令和九年一月四日
expect_stamps $'-7\t-4\n' --between ２０２７年１月４日 'R8.12.28(月)'
expect_refusal --date 'どこにも日付はない' yyyy
expect_refusal --date 2026/2/30 yyyy
expect_refusal --between 2026/1/1 13/40
expect_refusal --between 2026/1/1 yyyy 2026/1/2
expect_refusal --between 2026/1/1
expect_refusal --holidays 2026 --date 2026/1/1
for check in "" --check; do
  run_captured "${friday[@]}" $check --date '平成32年4月1日(月)' yyyy/mm/dd
  want_status=0
  [ -n "$check" ] && want_status=1
  if [ $status -ne $want_status ] || [ "$(grep -c '^koyomaru-stamp: --date: ' "$work/err")" -ne 2 ]; then
    fail "the findings of --date $check (status $status)"
    cat "$work/err" >&2
  fi
done
# A closed day that does not read is named; the others still close the year end.
settings_file '[Holidays]' 'Closed=12/29-1/3, 13/40'
expect_stamps $'2027/01/04\n' --date 2026/12/28 --ini settings.ini --offset 翌営業日 yyyy/mm/dd
run_captured --check --between 2026/12/28 2027/1/4 --ini settings.ini
expected_bytes $'7\t1\n' >"$work/want"
if [ $status -ne 1 ] || ! cmp -s "$work/out" "$work/want" || ! grep -q '13/40' "$work/err"; then
  fail "closed days that partly read (status $status)"
  cat "$work/out" "$work/err" >&2
fi

# An item whose Offset is no day keeps its line, empty, as the menu copies nothing for it; the
# reason goes to standard error and the status is 1.
settings_file '[Main]' 'Main=yyyy' 'SMenuNum=1' '[Menu1]' 'Name=yyyy' 'Offset=+1w xyz'
run_captured "${at[@]}" --ini settings.ini
expected_bytes $'1998\n\n' >"$work/want"
if [ $status -ne 1 ] || ! cmp -s "$work/out" "$work/want" ||
  [ "$(grep -c '^koyomaru-stamp: \[Menu1\] Offset: ' "$work/err")" -ne 1 ]; then
  fail "an item without a day (status $status)"
  od -c "$work/out" | head >&2
  cat "$work/err" >&2
fi

# A file that is not there, or cannot be read, would give the defaults' stamps as if they were
# the file's: the command refuses it instead.
rm -f "$work/settings.ini"
expect_refusal "${at[@]}" --ini settings.ini
[ ! -e "$work/settings.ini" ] || fail "reading a missing settings file created it"
expect_refusal "${at[@]}" --ini nosuch/settings.ini
mkdir "$work/folder.ini"
expect_refusal "${at[@]}" --ini folder.ini
rmdir "$work/folder.ini"

if [ "$mode" != wine ]; then
  # A FIFO in the settings file's place is no settings file, and no reason to wait.
  mkfifo "$work/settings.ini"
  run() { timeout 60 "$stamp" "$@"; }
  expect_refusal "${at[@]}" --ini settings.ini
  run() { "$stamp" "$@"; }
  run_to_stdout() { "$stamp" "$@"; }
  rm -f "$work/settings.ini"
fi

for how in full closed; do
  expect_write_failure "$how" "${at[@]}" yyyy
  expect_write_failure "$how" --help
done
# Far more than a stream's buffer: the loss shows while writing, not only at the end.
expect_write_failure full "${at[@]}" "$(printf 'yyyy/mm/dd %.0s' {1..2000})"

# expect_check <status> "<lines, UTF-8>" args...: what --check prints, and its exit status.
expect_check() {
  local want_status=$1 want=$2
  shift 2
  local status
  run_captured --check "$@"
  expected_bytes "$want" >"$work/want"
  if [ $status -ne "$want_status" ] || ! cmp -s "$work/out" "$work/want"; then
    fail "koyomaru-stamp --check $* (status $status, wanted $want_status)"
    echo "--- wanted" >&2; od -c "$work/want" | head -30 >&2
    echo "--- got" >&2; od -c "$work/out" | head -30 >&2
    cat "$work/err" >&2
  fi
}

# The ready-made patterns of the settings dialog have nothing to report where the locale has
# an era calendar: --check prints their stamps alone, as rendering them does, and exits 0.
mapfile -t presets < <(sed -n 's/^    "\(.*\)",$/\1/p' "$(dirname "$0")/../../dialogs/setup_presets.h" |
  sed 's/\\"/"/g')
[ ${#presets[@]} -eq 25 ] || fail "read ${#presets[@]} preset patterns, not 25"
# Wine's own locale answers every era query (with 西暦); natively ICU's Japanese one does.
if [ "$mode" = wine ]; then with_eras=(); else with_eras=(--locale ja_JP); fi
(cd "$work" && run "${with_eras[@]}" --at 1998-07-15T21:05:03 "${presets[@]}") >"$work/rendered"
(cd "$work" && run --check "${with_eras[@]}" --at 1998-07-15T21:05:03 "${presets[@]}") \
  >"$work/checked"
status=$?
if [ $status -ne 0 ] || ! cmp -s "$work/rendered" "$work/checked"; then
  fail "--check over the preset patterns (status $status)"
  diff "$work/rendered" "$work/checked" >&2
fi

# Each trap is named where it begins, counted in bytes of code page 932, with the fix.
expect_check 1 $'19980715
  5バイト目: 「年」は引用符で囲まないと表示されません
  9バイト目: 「月」は引用符で囲まないと表示されません
  13バイト目: 「日」は引用符で囲まないと表示されません
  修正案: yyyy"年"mm"月"dd"日"\n' "${at[@]}" 'yyyy年mm月dd日'
expect_check 1 $'217
  2バイト目: 「時」は引用符で囲まないと表示されません
  4バイト目: 「m」は分ではなく月になります（前の「時」が消えるため）
  5バイト目: 「分」は引用符で囲まないと表示されません
  修正案: h"時"m"分"\n' "${at[@]}" 'h時m分'
# One pattern with a finding is enough for status 1; the others print their stamps alone.
expect_check 1 $'1998\nabc yy
  1バイト目: 引用符 \' が閉じていません（後ろはすべてそのまま出ます）\n' \
  "${at[@]}" yyyy "'abc yy"
expect_check 1 "$(printf 'x%.0s' {1..256})"$'
  257バイト目: 256バイトを超えた分は切り捨てられます\n' "${at[@]}" "$(printf 'x%.0s' {1..300})"
expect_check 1 "$(printf '/%.0s' {1..256})"$'
  257バイト目: 256バイトを超えた分は切り捨てられます
  1024バイト目: 1023バイトを超えた分は設定ファイルに残りません\n' \
  "${at[@]}" "$(printf '/%.0s' {1..1024})"
expect_check 0 $'21時05分\n' "${at[@]}" 'hh"時"nn"分"'
# The day of an item that cannot be made, and a holidays file that cannot be read, are
# findings; the calendar goes on without the file.
settings_file '[Main]' 'Main=yyyy' 'Offset=+1w xyz' 'SMenuNum=1' '[Menu1]' 'Name=yyyy/mm/dd' \
  'Offset=+1b' '[Holidays]' 'File=nosuch.csv'
expect_check 1 $'
  日付: 「xyz」は日の式として読めません（+3d、-1w、+1m、+1b、eom、mon、>fri、翌営業日 などと書きます）
1998/07/16
[Holidays]
  祝日ファイル nosuch.csv が見つかりません\n' "${at[@]}" --ini settings.ini
# Business days in a year the law's rules are not known for may be wrong, and --check says so.
expect_check 1 $'2100/01/05
  日付: 2100年の祝日は法律の決まりから計算したもので、違っているかもしれません（[Holidays] File= に内閣府の祝日ファイルを指定できます）\n' \
  --locale none --at 2099-12-30T09:05:07 --offset 3営業日後 yyyy/mm/dd
expect_check 0 $'2100/01/02\n' --locale none --at 2099-12-30T09:05:07 --offset 3日後 yyyy/mm/dd
# A Digits value that names no style renders ASCII digits and is named with its section; a
# FiscalYearStart that names no month counts as April and is told under [Calendar], also where
# --fiscal-start stands in for it.
settings_file '[Main]' 'Main=yyyy' 'Digits=roman' 'Gannen=1' 'SMenuNum=1' '[Menu1]' \
  'Name=mm/dd' 'FiscalYear=1' '[Calendar]' 'FiscalYearStart=13'
expect_check 1 $'1998
  [Main] Digits=roman: 数字の書き方は full、kanji、daiji のどれかです（半角数字で出します）
07/15
[Calendar]
  FiscalYearStart=13: 年度の始まる月は 1 から 12 までの数です（4月として扱います）\n' \
  "${at[@]}" --ini settings.ini
expect_check 1 $'1998\n[Calendar]
  FiscalYearStart=13: 年度の始まる月は 1 から 12 までの数です（4月として扱います）\n' \
  "${at[@]}" --ini settings.ini --fiscal-start 4 --fiscal-year yyyy
settings_file '[Main]' 'Main="a"' 'Digits=Kanji' 'Gannen=0' '[Calendar]' 'FiscalYearStart= 04 '
expect_check 0 $'a\n' "${at[@]}" --ini settings.ini
# The keys the tray program does not register are told under [Hotkey]: the old key where the
# item it names has its own, the later of two items with one key, a text that names no key.
settings_file '[Main]' 'Main=yyyy' 'Hotkey=Ctrl+Alt+1' 'SMenuNum=2' '[Menu1]' 'Name=mm' \
  'Hotkey=alt+ctrl+1' '[Menu2]' 'Name=dd' 'Hotkey=Ctrl+Hyper+3' '[Hotkey]' 'Key=Ctrl+Alt+D'
expect_check 1 $'1998\n07\n15\n[Hotkey]
  [Hotkey] Key=Ctrl+Alt+D は [Main] Hotkey=Ctrl+Alt+1 があるため使われません
  [Menu1] Hotkey=alt+ctrl+1 は [Main] Hotkey= と同じキーのため使われません
  [Menu2] Hotkey=Ctrl+Hyper+3 は使えません: 「Hyper」というキーはありません\n' \
  "${at[@]}" --ini settings.ini
settings_file '[Main]' 'Main=yyyy' 'Hotkey=Ctrl+Alt+1' 'SMenuNum=1' '[Menu1]' 'Name=mm' \
  '[Hotkey]' 'Key=Ctrl+Alt+D' 'Stamp=1'
expect_check 0 $'1998\n07\n' "${at[@]}" --ini settings.ini

expect_refusal --check
expect_refusal --check --bogus yyyy
expect_refusal --at '1998-07-15 21:05:03' yyyy
expect_refusal --at 1998-02-30T00:00:00 yyyy
expect_refusal --at 1998-07-15T24:00:00 yyyy
expect_refusal --at 1998-07-15T21:05:03.5 yyyy
expect_refusal --at
expect_refusal --bogus yyyy
expect_refusal --ini settings.ini yyyy
expect_refusal
expect_refusal --offset 3営業日後x yyyy
expect_refusal --at 9999-12-31T00:00:00 --offset +1d yyyy
expect_refusal --ini settings.ini --offset +1d
expect_refusal --ini settings.ini --digits full
expect_refusal --ini settings.ini --gannen
expect_refusal --digits roman yyyy
expect_refusal --digits
expect_refusal --fiscal-start 13 yyyy
expect_refusal --fiscal-start x yyyy
expect_refusal --holidays 2026 --fiscal-year
expect_refusal --holidays 0
expect_refusal --holidays 2026 yyyy
expect_refusal --holidays 2026 --ini nosuch.ini
if [ "$mode" != wine ]; then
  expect_refusal --at 1998-07-15T21:05:03 '😀'
fi

# The command's own words follow the locale: Japanese under a Japanese one (code page 932 on
# Windows), English otherwise. Each case: locale, what it is asked, the status, the stream and
# the first line that stream should hold (UTF-8).
if [ "$mode" = wine ]; then english=C.UTF-8; else english=C; fi
version_line='^koyomaru-stamp Ver\.[0-9]+\.[0-9]+\.[0-9]+ \[build : [0-9]+\] \(Release\)$'
language_cases=(
  "ja_JP.UTF-8|-h|0|out|使い方: koyomaru-stamp [--check] [--at 日時] [--locale 名前] [--fiscal-start 月] [--ini ファイル] [形式...]"
  "ja_JP.UTF-8|/?|0|out|使い方: koyomaru-stamp [--check] [--at 日時] [--locale 名前] [--fiscal-start 月] [--ini ファイル] [形式...]"
  "$english|--help|0|out|usage: koyomaru-stamp [--check] [--at DATETIME] [--locale NAME] [--fiscal-start M] [--ini FILE] [PATTERN...]"
  "$english|/?|0|out|usage: koyomaru-stamp [--check] [--at DATETIME] [--locale NAME] [--fiscal-start M] [--ini FILE] [PATTERN...]"
  "ja_JP.UTF-8|--bogus yyyy|2|err|koyomaru-stamp: 不明なオプションです: --bogus"
  "$english|--bogus yyyy|2|err|koyomaru-stamp: unknown option --bogus"
  "ja_JP.UTF-8|--ini nosuch.ini|2|err|koyomaru-stamp: 設定ファイルが見つかりません: nosuch.ini"
  "$english|--ini nosuch.ini|2|err|koyomaru-stamp: no such settings file: nosuch.ini"
  "ja_JP.UTF-8||2|err|koyomaru-stamp: 形式か --ini ファイルを指定してください（--help で使い方を表示）"
  "ja_JP.UTF-8|--offset 明日x yyyy|2|err|koyomaru-stamp: --offset の日の式が正しくありません: 「明日x」は日の式として読めません（+3d、-1w、+1m、+1b、eom、mon、>fri、翌営業日 などと書きます）"
  "$english|--holidays 2026x|2|err|koyomaru-stamp: --holidays wants a year from 1 to 9999: 2026x"
)
for case in "${language_cases[@]}"; do
  IFS='|' read -r locale arguments want_status stream want <<<"$case"
  # shellcheck disable=SC2086 # the arguments are words without blanks
  (cd "$work" && LANG=$locale LC_ALL=$locale run $arguments) >"$work/out" 2>"$work/err"
  status=$?
  got=$(head -n 1 "$work/$stream" | tr -d '\r')
  [ "$mode" = wine ] && got=$(printf '%s' "$got" | iconv -f CP932 -t UTF-8)
  if [ $status -ne "$want_status" ] || [ "$got" != "$want" ]; then
    fail "LANG=$locale koyomaru-stamp $arguments: status $status, first line of std$stream:"
    echo "  got:    $got" >&2
    echo "  wanted: $want" >&2
    echo "--- standard error" >&2
    cat "$work/err" >&2
  fi
done
for locale in ja_JP.UTF-8 "$english"; do
  (cd "$work" && LANG=$locale LC_ALL=$locale run --version) >"$work/out" 2>"$work/err"
  status=$?
  if [ $status -ne 0 ] || [ "$(wc -l <"$work/out")" -ne 1 ] ||
    ! tr -d '\r' <"$work/out" | grep -Eq "$version_line"; then
    fail "LANG=$locale koyomaru-stamp --version (status $status)"
    cat "$work/out" "$work/err" >&2
  fi
done

# Without an era calendar the era tokens render nothing, and --check says so.
expect_check 1 $'/07/15
  1バイト目: 「ggg」は何も表示されません（このロケールには元号の暦がありません）
  4バイト目: 「ee」は何も表示されません（このロケールには元号の暦がありません）\n' \
  "${at[@]}" 'gggee/mm/dd'

[ $failures -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "all koyomaru-stamp checks passed"
