#!/usr/bin/env bash
# The release zip as a Windows user gets it: unzipped into a scratch folder, it holds exactly
# the program, the stamp command, the guide, README.txt and LICENSE in one folder; the programs
# are stripped, koyomaru.exe is at most 1.5 MiB and both import only DLLs that Windows ships; the
# unzipped koyomaru.exe starts under Wine, copies its main stamp and closes with exit code 0.
#
# Arguments: the zip, the name of its one folder. Environment: OBJDUMP (the toolchain's),
# KOYOMARU_HELPERS and E2E_OUTPUT_DIR as for every end-to-end test.
set -u
zip=$1 folder=$2
repo=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$zip" ] || { echo "FAIL: no package at $zip" >&2; exit 1; }
export KOYOMARU_EXE=$zip  # e2e_begin wants a file; the program run is the unzipped one
source "$repo/tests/wine/e2e.sh"
e2e_begin package

e2e_log "the zip holds one folder with exactly the release files"
unzip -q "$zip" -d "$WINE_SESSION_DIR/unzipped" || e2e_fail "unzip failed"
dir=$WINE_SESSION_DIR/unzipped/$folder
got=$(cd "$WINE_SESSION_DIR/unzipped" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort)
want=$(printf '%s\n' "$folder" "$folder/"{LICENSE,README.txt,koyomaru-stamp.exe,koyomaru.exe,koyomaru.html} |
  LC_ALL=C sort)
[ "$got" = "$want" ] || e2e_fail "the zip holds:"$'\n'"$got"$'\n'"want:"$'\n'"$want"

e2e_log "the programs are stripped, small and need only Windows' own DLLs"
size=$(stat -c %s "$dir/koyomaru.exe")
echo "koyomaru.exe: $size bytes; koyomaru-stamp.exe: $(stat -c %s "$dir/koyomaru-stamp.exe") bytes"
# std::filesystem, which carries every path as the system names it, took it past 1 MiB.
limit=1572864
[ "$size" -le "$limit" ] ||
  e2e_fail "koyomaru.exe is $size bytes, more than its limit of $limit bytes (1.5 MiB)"
# DLLs that every Windows 10 and 11 has in System32; the C runtime is the system's msvcrt.dll.
system_dlls='^(kernel32|user32|gdi32|shell32|advapi32|ole32|oleaut32|comctl32|comdlg32|urlmon|hlink|version|msvcrt|shlwapi|imm32|winmm|ws2_32)\.dll$'
for exe in koyomaru.exe koyomaru-stamp.exe; do
  sections=$("${OBJDUMP:?}" -h "$dir/$exe") || e2e_fail "$exe is no executable objdump reads"
  grep -q '\.debug_' <<<"$sections" && e2e_fail "$exe keeps debug sections"
  dlls=$("$OBJDUMP" -p "$dir/$exe" | awk '/DLL Name:/ { print $3 }')
  echo "$exe imports: $(tr '\n' ' ' <<<"$dlls")"
  [ -n "$dlls" ] || e2e_fail "$exe imports nothing?"
  while read -r dll; do
    grep -qiE "$system_dlls" <<<"$dll" || e2e_fail "$exe imports $dll, which Windows does not ship"
  done <<<"$dlls"
done
# Wine registers every common control's class when comctl32 loads; Windows only those that
# InitCommonControlsEx asks for, so without it the settings dialog's hotkey field is missing.
"$OBJDUMP" -p "$dir/koyomaru.exe" | grep -qw InitCommonControlsEx ||
  e2e_fail "koyomaru.exe never asks for the common controls' classes"

e2e_log "README.txt is UTF-8 with a byte order mark and CRLF lines; LICENSE is MIT"
[ "$(head -c 3 "$dir/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
  e2e_fail "README.txt has no UTF-8 byte order mark"
iconv -f UTF-8 -t UTF-8 "$dir/README.txt" >/dev/null || e2e_fail "README.txt is not UTF-8"
grep -qv $'\r$' "$dir/README.txt" && e2e_fail "README.txt has a line without CR"
grep -q 'koyomaru.ini' "$dir/README.txt" || e2e_fail "README.txt does not tell of koyomaru.ini"
grep -q 'Windows の起動時に実行' "$dir/README.txt" || e2e_fail "README.txt does not tell how to start with Windows"
grep -q '^MIT License' "$dir/LICENSE" && grep -q 'Copyright (c) 2026 The Koyomaru developers' "$dir/LICENSE" ||
  e2e_fail "LICENSE is not the MIT licence of the Koyomaru developers"
cmp -s "$dir/koyomaru.html" "$repo/docs/koyomaru.html" || e2e_fail "koyomaru.html is not the guide"

e2e_log "the unzipped program starts, copies its main stamp and closes with exit code 0"
E2E_APP_DIR=$dir
E2E_INI=$dir/koyomaru.ini
e2e_launch 1
e2e_open_menu 1 3
e2e_choose 4
got=$(e2e_wait_clipboard_change "e2e-start")
[ "$got" = "$(e2e_today)" ] || e2e_fail "clipboard '$got', want '$(e2e_today)'"
e2e_open_menu 1 3
e2e_choose last
e2e_wait_exit 0
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit code $E2E_STATUS"
[ -e "$E2E_INI" ] && e2e_fail "running the program made a koyomaru.ini"
e2e_message_boxes_titled "KSW-暦丸くん(爆)" && e2e_fail "an error box showed"
echo PASS
