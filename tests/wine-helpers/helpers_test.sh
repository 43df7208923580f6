#!/usr/bin/env bash
# Checks the helpers themselves under Wine, so that an end-to-end test that relies on one of
# them fails for its own reason and not for a helper's. Argument: the folder of the .exe files.
set -u
helpers=$1
source "$(dirname "$0")/../wine/session.sh"
wine_session_start || exit 1
work=$WINE_SESSION_DIR
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
# Background helpers are started with wine directly, so that $! is the process to kill.
helper() {
  local name=$1
  shift
  wine_run "$helpers/$name.exe" "$@"
}

# clipboard-holder: a second holder is refused while the first holds; killing or closing the
# input releases the clipboard.
wine "$helpers/clipboard-holder.exe" 60 >"$work/hold1" 2>&1 </dev/null &
first=$!
wait_until 30 grep -qx holding "$work/hold1" || fail "clipboard-holder did not print holding"
helper clipboard-holder 0 >/dev/null 2>&1
[ $? -eq 3 ] || fail "a second clipboard-holder was not refused with exit 3"
kill "$first"
wait "$first" 2>/dev/null
wait_until 10 helper clipboard-holder 0 || fail "the clipboard stayed held after a kill"

coproc holder { exec wine "$helpers/clipboard-holder.exe" --stdin 2>&1; }
holder_pid=$holder_PID
read -r -t 30 line <&"${holder[0]}"
[ "${line:-}" = holding ] || fail "clipboard-holder --stdin printed '${line:-}'"
helper clipboard-holder 0 >/dev/null 2>&1
[ $? -eq 3 ] || fail "the clipboard was not held in --stdin mode"
exec {holder[1]}>&-
wait "$holder_pid"
[ $? -eq 0 ] || fail "clipboard-holder did not end cleanly when its input closed"
helper clipboard-holder 0 >/dev/null 2>&1 || fail "the clipboard stayed held after input closed"

# hotkey-holder: while one holds a combination, a second is refused; other combinations are not.
wine "$helpers/hotkey-holder.exe" Ctrl+Alt+D 60 >"$work/hotkey1" 2>&1 </dev/null &
hotkey_holder=$!
wait_until 30 grep -qx holding "$work/hotkey1" || fail "hotkey-holder did not print holding"
helper hotkey-holder ctrl+alt+d 0 >/dev/null 2>&1
[ $? -eq 3 ] || fail "a second hotkey-holder of the same combination was not refused with exit 3"
helper hotkey-holder Ctrl+Alt+E 0 >/dev/null 2>&1 || fail "another combination was refused"
kill "$hotkey_holder"
wait "$hotkey_holder" 2>/dev/null
helper hotkey-holder Ctrl+Ctrl+D >/dev/null 2>&1
[ $? -eq 2 ] || fail "hotkey-holder took a combination that does not parse"

# file-locker: while it runs, a write from another Windows program does not reach the file.
printf '[Main]\r\n' >"$work/locked.ini"
wine "$helpers/file-locker.exe" "$work/locked.ini" 60 >"$work/lock" 2>&1 &
locker=$!
wait_until 30 grep -qx locked "$work/lock" || fail "file-locker did not print locked"
wine_run cmd /c "echo written>> $(winepath -w "$work/locked.ini" 2>/dev/null)" >/dev/null 2>&1
grep -q written "$work/locked.ini" && fail "a write got through the lock"
kill "$locker"
wait "$locker" 2>/dev/null
helper file-locker "$work/missing/x.ini" 0 >/dev/null 2>&1
[ $? -eq 3 ] || fail "file-locker on an impossible path did not exit 3"

# intl-broadcast reaches the windows of the session.
out=$(helper intl-broadcast 2>/dev/null)
[ $? -eq 0 ] && [ "$out" = "result=1 error=0" ] || fail "intl-broadcast printed '$out'"

# file-locker takes its path whole, outside code page 932 and past MAX_PATH: the file it
# creates is where the test asked.
wide=$work/한국
long=$wide
for i in $(seq 1 12); do long="$long/a folder with a long name $i"; done
mkdir -p "$long"
for path in "$wide/𠮷田 José.ini" "$long/koyomaru.ini"; do
  helper file-locker "$path" 0 >/dev/null 2>&1 && [ -f "$path" ] ||
    fail "file-locker did not open $path"
done

# shell-open reports the shell's refusal of a file that is not there.
helper shell-open 'Z:\no\such\folder\guide.html' >"$work/open" 2>&1
[ $? -eq 1 ] && grep -q '^result=2 ' "$work/open" || fail "shell-open printed '$(cat "$work/open")'"

# What the helpers print must not depend on the ANSI code page of their own process, which
# Wine takes from the Unix locale: each is run under code page 932 and under 1252.
cp1252() { LANG=C.UTF-8 LC_ALL=C.UTF-8 "$@"; }
same_output() {
  local first second
  first=$("$@" 2>&1)
  second=$(cp1252 "$@" 2>&1)
  [ "$first" = "$second" ] || fail "$* prints differently under code page 1252: '$second', not '$first'"
}

# window-text finds a window by a part of its title outside code page 932 and by class, lists its
# child controls as UTF-8; --raw is code page 932 with "?" for what it lacks, never a best fit.
printf 'x' >"$wide/𠮷田 José.txt"
wine notepad "Z:${wide//\//\\}\\𠮷田 José.txt" >/dev/null 2>&1 &
notepad=$!
wait_until 30 helper window-text "𠮷田 José" || fail "window-text did not find notepad by its title"
helper window-text "𠮷田 José" 2>/dev/null | grep -q "^Notepad	𠮷田 José.txt - " ||
  fail "window-text printed the title as '$(helper window-text "𠮷田 José" 2>/dev/null | head -n 1)'"
helper window-text Notepad 2>/dev/null | grep -q "^Edit	x$" || fail "window-text listed no Edit child"
same_output helper window-text Notepad
raw=$(helper window-text --raw Notepad 2>/dev/null | head -n 1 | cut -f 2 | cut -d ' ' -f 1,2)
[ "$raw" = "??$(printf '田' | iconv -f UTF-8 -t CP932) Jos?.txt" ] ||
  fail "window-text --raw printed '$(printf '%s' "$raw" | od -An -tx1)'"
helper window-text "no such window title" >/dev/null 2>&1
[ $? -eq 1 ] || fail "window-text without a match did not exit 1"

# menu-text reads the open menu of another program through its hook: notepad's File menu.
helper menu-text >/dev/null 2>&1
[ $? -eq 1 ] || fail "menu-text without an open menu did not exit 1"
notepad_window=$(xdotool search --onlyvisible --class notepad.exe | head -n 1)
xdotool mousemove --window "$notepad_window" 20 60 click 1 key F10 Down
wait_until 10 helper menu-text || fail "menu-text found no menu"
menu=$(helper menu-text 2>&1)
[ "$(head -n 1 <<<"$menu")" = menu ] || fail "menu-text did not start with 'menu': $menu"
grep -qx 'item	.*\\tCtrl+N' <<<"$menu" || fail "menu-text showed no item with its shortcut: $menu"
grep -qx 'separator	' <<<"$menu" || fail "menu-text showed no separator: $menu"
same_output helper menu-text
xdotool key Escape Escape
kill "$notepad" 2>/dev/null

# clipboard-formats prints CF_UNICODETEXT from UTF-16, also what code page 932 lacks.
printf '暦𠮷한' | xclip -i -selection clipboard
clipboard_unicode() { helper clipboard-formats 2>/dev/null | grep '^unicode '; }
wait_until 10 clipboard_unicode || fail "clipboard-formats found no CF_UNICODETEXT"
[ "$(clipboard_unicode)" = "unicode 暦𠮷한" ] || fail "clipboard-formats printed '$(clipboard_unicode)'"
same_output helper clipboard-formats

[ $failures -eq 0 ] && echo "all helper checks passed"
exit $((failures > 0))
