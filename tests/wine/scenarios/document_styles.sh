#!/usr/bin/env bash
# Items in the styles Japanese documents write dates in: kanji digits, full-width digits and a
# fiscal year (年度) from April. The menu shows each item's stamp and choosing one copies exactly
# that stamp. Wine answers the Western era for every date, so era names and 元年 are proven by
# the unit tests against ICU and a calendar of the Japanese eras instead. The stamps expected are
# worked out here; a check made across midnight takes either day's.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin document_styles
e2e_write_ini '[Main]' 'Main=yyyy"年"m"月"d"日"' 'Digits=kanji' 'SMenuNum=3' \
  '[Menu1]' 'Name=yyyy/mm/dd' 'Digits=full' \
  '[Menu2]' 'Name=yyyy"年度" mm/dd' 'FiscalYear=1' \
  '[Menu3]' 'Name=yyyy"年"mm"月"dd"日"' 'Digits=daiji'

# The four stamps of the day $1 (yyyy-mm-dd), one a line, in menu order.
stamps_of() {
  /usr/bin/python3 - "$1" <<'PY'
import datetime, sys
day = datetime.date.fromisoformat(sys.argv[1])
kanji = "〇一二三四五六七八九"
def positional(n, digits=kanji, ten="十"):
    if n == 0:
        return digits[0]
    tens, units = divmod(n, 10)
    text = ("" if tens <= 1 else digits[tens]) + (ten if tens else "")
    return text + (digits[units] if units else "")
daiji = "〇壱弐参四五六七八九"
year = "".join(kanji[int(c)] for c in f"{day.year:04d}")
print(f"{year}年{positional(day.month)}月{positional(day.day)}日")
print(f"{day.year:04d}/{day.month:02d}/{day.day:02d}".translate(
    str.maketrans("0123456789", "０１２３４５６７８９")))
fiscal = day.year if day.month >= 4 else day.year - 1
print(f"{fiscal}年度 {day.month:02d}/{day.day:02d}")
daiji_year = "".join(daiji[int(c)] for c in f"{day.year:04d}")
print(f"{daiji_year}年{positional(day.month, daiji, '拾')}月{positional(day.day, daiji, '拾')}日")
PY
}
day_now() { date +%Y-%m-%d; }

menu_shows_day() {
  local items want
  items=$(e2e_menu_items)
  while IFS= read -r want; do
    grep -qxF "item	$want" <<<"$items" || return 1
  done < <(stamps_of "$1")
}
menu_shows_either_day() { menu_shows_day "$1" || menu_shows_day "$2"; }
# True when $4 is line $3 of the stamps of day $1 or of day $2.
stamp_is_of() {
  [ "$4" = "$(stamps_of "$1" | sed -n "${3}p")" ] || [ "$4" = "$(stamps_of "$2" | sed -n "${3}p")" ]
}

e2e_launch 1

e2e_log "the menu shows the kanji, full-width, fiscal-year and 大字 stamps"
before_day=$(day_now)
e2e_open_menu 1 3
echo "screenshot: $(e2e_menu_picture menu)"
wait_until 5 menu_shows_either_day "$before_day" "$(day_now)" ||
  e2e_fail "the menu: $(e2e_menu_items | tr '\n' '|'); want $(stamps_of "$before_day" | tr '\n' '|')"
e2e_dismiss_menu

for item in 1 2 3 4; do
  e2e_log "choosing item $item copies its stamp"
  before=$(e2e_clipboard)
  before_day=$(day_now)
  e2e_open_menu 1 3
  e2e_choose $((item + 3))
  got=$(e2e_wait_clipboard_change "$before")
  stamp_is_of "$before_day" "$(day_now)" "$item" "$got" ||
    e2e_fail "clipboard '$got', want '$(stamps_of "$before_day" | sed -n "${item}p")'"
done
e2e_message_boxes_titled "KSW-暦丸くん(爆)" && e2e_fail "an error box showed"
echo PASS
