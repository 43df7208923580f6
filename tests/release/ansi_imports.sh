#!/usr/bin/env bash
# The programs hand text to Windows only through the W functions: an A function would take the
# system's code page, which on an English or UTF-8 Windows is not the program's 932. This lists
# every function each program imports and fails on any whose name ends in "A" and that has a W
# twin in the same DLL, unless its text is ASCII by construction (listed below, with why).
#
# Usage: ansi_imports.sh <objdump> <program.exe>...
set -u
objdump=$1
shift

# Calls that the C and C++ runtimes and the threads library make, never with the program's text:
# unnamed events and semaphores, std::system_error's messages (which the program never shows)
# and debug output.
allowed='^(CreateEventA|CreateSemaphoreA|FormatMessageA|OutputDebugStringA|GetStartupInfoA|GetModuleHandleA|LoadLibraryA)$'

status=0
for exe in "$@"; do
  imports=$("$objdump" -p "$exe" | awk '
    /DLL Name:/ { dll = tolower($3); next }
    dll != "" && NF >= 3 && $1 ~ /^[0-9a-f]+$/ && $2 ~ /^[0-9]+$/ { print dll, $3 }')
  [ -n "$imports" ] || { echo "FAIL: $exe imports nothing that objdump lists"; exit 1; }
  while read -r dll name; do
    [[ $name == *A ]] || continue
    twin=${name%A}W
    grep -qx "$dll $twin" <<<"$imports" && twin_imported=1 || twin_imported=0
    if [[ $name =~ $allowed ]]; then continue; fi
    # A W twin that the program does not import is still a twin: the import library knows it.
    lib=/usr/x86_64-w64-mingw32/lib/lib${dll%.dll}.a
    if [ "$twin_imported" = 1 ] ||
      { [ -f "$lib" ] && x86_64-w64-mingw32-nm "$lib" 2>/dev/null | grep -qw "__imp_$twin"; }; then
      echo "FAIL: $(basename "$exe") imports $dll!$name; use $twin with code page 932 text converted"
      status=1
    fi
  done <<<"$imports"
  echo "$(basename "$exe"): $(wc -l <<<"$imports") imports checked"
done
exit $status
