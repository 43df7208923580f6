#!/usr/bin/env bash
# Items of other days: 明日 (+1d), 翌営業日 (+1b) and an offset that names no day. The menu shows
# each item's stamp with the day's name after a tab, and the broken one's reason, grayed
# (screenshot other_days/menu.png); choosing an item copies its stamp alone, the grayed one
# nothing; the hotkey with Stamp=2 copies the stamp of 翌営業日. The days expected are worked out
# here, the business day over Japan's public holidays as Debian's python3-holidays lists them;
# a check made across midnight takes either day's.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin other_days
readonly BROKEN='「+1x」は日の式として読めません（+3d、-1w、+1m、+1b、eom、mon、>fri、翌営業日 などと書きます）'
e2e_write_ini '[Main]' 'Main=yyyy/mm/dd' 'SMenuNum=3' \
  '[Menu1]' 'Name=yyyy/mm/dd' 'Offset=+1d' \
  '[Menu2]' 'Name=yy/m/d' 'Offset=+1b' \
  '[Menu3]' 'Name=yyyy/mm/dd' 'Offset=+1x' \
  '[Hotkey]' 'Key=Ctrl+Alt+D' 'Paste=0' 'Stamp=2'

# The stamps of the three days counted from the day $1 (yyyy-mm-dd): today (yyyy/mm/dd), the
# next day (yyyy/mm/dd) and the next business day (yy/m/d), one a line.
days_from() {
  /usr/bin/python3 - "$1" <<'EOF'
import datetime, sys
import holidays
today = datetime.date.fromisoformat(sys.argv[1])
japan = holidays.Japan(years=range(today.year, today.year + 2))
business = today + datetime.timedelta(days=1)
while business.weekday() >= 5 or business in japan:
    business += datetime.timedelta(days=1)
tomorrow = today + datetime.timedelta(days=1)
print(today.strftime("%Y/%m/%d"))
print(tomorrow.strftime("%Y/%m/%d"))
print(f"{business.year % 100:02d}/{business.month}/{business.day}")
EOF
}
# Sets TODAY, TOMORROW and BUSINESS from the day $1.
days_of() { { read -r TODAY; read -r TOMORROW; read -r BUSINESS; } < <(days_from "$1"); }
day_now() { date +%Y-%m-%d; }

# The menu's stamp items as the day $1 has them (menu-text shows the tab as "\t").
menu_shows_day() {
  local items
  days_of "$1"
  items=$(e2e_menu_items)
  grep -qxF "item	$TODAY" <<<"$items" &&
    grep -qxF "item	$TOMORROW\\t明日" <<<"$items" &&
    grep -qxF "item	$BUSINESS\\t翌営業日" <<<"$items" &&
    grep -qxF "disabled	$BROKEN" <<<"$items"
}
# What a check sees, taken between the days $1 and $2, is one of theirs.
menu_shows_either_day() { menu_shows_day "$1" || menu_shows_day "$2"; }
# True when the clipboard holds field $3 (1 today, 2 tomorrow, 3 business) of day $1's or $2's.
clipboard_is_of() {
  local got=$4
  [ "$got" = "$(days_from "$1" | sed -n "${3}p")" ] || [ "$got" = "$(days_from "$2" | sed -n "${3}p")" ]
}

e2e_launch 1

e2e_log "the menu shows each day's stamp with its name, and the broken offset's reason grayed"
before_day=$(day_now)
e2e_open_menu 1 3
echo "screenshot: $(e2e_menu_picture menu)"
wait_until 5 menu_shows_either_day "$before_day" "$(day_now)" ||
  e2e_fail "the menu: $(e2e_menu_items | tr '\n' '|'); want the days of $before_day (or $(day_now))"

e2e_log "choosing 明日 copies its stamp alone"
before=$(e2e_clipboard)
e2e_choose 5
got=$(e2e_wait_clipboard_change "$before")
clipboard_is_of "$before_day" "$(day_now)" 2 "$got" || e2e_fail "clipboard '$got', want tomorrow's stamp"

e2e_log "the grayed item copies nothing"
e2e_set_clipboard "e2e-grayed"
e2e_open_menu 1 3
xdotool key Down Down Down Down Down Down Down
echo "screenshot: $(e2e_menu_picture grayed)"
xdotool key Return
wait_until 2 e2e_clipboard_is_not "e2e-grayed" && e2e_fail "the grayed item copied '$(e2e_clipboard)'"
e2e_menu_open && e2e_dismiss_menu
wine_process_running "${E2E_PIDS[0]}" || e2e_fail "the program ended after the grayed item"

# Last: Notepad, which takes the focus the hotkey needs, covers the tray.
e2e_log "the hotkey with Stamp=2 copies the stamp of 翌営業日"
hk_start_notepad
hk_focus_notepad
before_day=$(day_now)
e2e_set_clipboard "e2e-hotkey"
xdotool key ctrl+alt+d
got=$(e2e_wait_clipboard_change "e2e-hotkey")
clipboard_is_of "$before_day" "$(day_now)" 3 "$got" ||
  e2e_fail "clipboard '$got', want the next business day's stamp"
e2e_message_boxes_titled "KSW-暦丸くん(爆)" && e2e_fail "an error box showed"
wine_process_running "${E2E_PIDS[0]}" || e2e_fail "the program ended"
echo PASS
