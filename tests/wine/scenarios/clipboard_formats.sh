#!/usr/bin/env bash
# A copy puts the stamp three ways: CF_TEXT with its Shift_JIS bytes as always, CF_UNICODETEXT
# with the same text in UTF-16, and CF_LOCALE with the thread locale (0411). Wine would make the
# last two from CF_TEXT by itself, but lists what it makes after the formats a program put: the
# program puts both ahead of CF_TEXT, so they show first only when the program put them.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin clipboard_formats
e2e_write_ini "[Main]" 'Main=yyyy"年"mm"月"dd"日 ｺﾖﾐ"' "SMenuNum=0"
e2e_launch 1

e2e_log "choosing M_Main copies the stamp"
want="$(date +%Y)年$(date +%m)月$(date +%d)日 ｺﾖﾐ"
before=$(e2e_clipboard)
e2e_open_menu 1 3
e2e_choose 4
got=$(e2e_wait_clipboard_change "$before")
[ "$got" = "$want" ] || e2e_fail "clipboard '$got', want '$want'"

e2e_log "the formats on the clipboard"
listing=$(wine_run "$(e2e_helper clipboard-formats.exe)" 2>&1 | tr -d '\r') ||
  e2e_fail "clipboard-formats failed: $listing"
echo "$listing"
formats=$(sed -n 's/^format \([0-9]*\) .*/\1/p' <<<"$listing" | tr '\n' ' ')
case "$formats" in
  "13 16 1 "*) ;;
  *) e2e_fail "formats in the order '$formats', want CF_UNICODETEXT, CF_LOCALE, CF_TEXT first" ;;
esac
grep -qx "locale 0411" <<<"$listing" || e2e_fail "CF_LOCALE is not 0411"
grep -qxF "unicode $want" <<<"$listing" || e2e_fail "CF_UNICODETEXT is not '$want'"
text_hex=$(printf '%s' "$want" | iconv -f UTF-8 -t CP932 | od -An -tx1 | tr -s ' \n' ' ')
grep -qxF "text-hex${text_hex% }" <<<"$listing" || e2e_fail "CF_TEXT is not '$want' in Shift_JIS:$text_hex"
e2e_message_boxes_titled "KSW-暦丸くん(爆)" && e2e_fail "an error box showed"
echo PASS
