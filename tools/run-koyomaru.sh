#!/usr/bin/env bash
# Starts the Windows build of Koyomaru under Wine with the Japanese locale.
#
# With a display ($DISPLAY set) it runs on it, in a Wine prefix of its own under
# ~/.local/share/koyomaru/wine (made on the first run), until you choose 閉じる(E) in its tray
# menu. Without a display it starts a virtual one, opens the tray menu once, saves a screenshot,
# prints where, and ends the program.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
exe=${KOYOMARU_EXE:-$repo/build/windows/app/koyomaru.exe}
[ -f "$exe" ] || { echo "run-koyomaru: $exe is missing; build with tools/run.sh" >&2; exit 1; }

if [ -n "${DISPLAY:-}" ]; then
  export WINEPREFIX=${KOYOMARU_WINEPREFIX:-$HOME/.local/share/koyomaru/wine}
  export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
  if [ ! -f "$WINEPREFIX/.koyomaru-ready" ]; then
    echo "run-koyomaru: preparing the Wine prefix $WINEPREFIX (once)"
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.koyomaru-ready"
  fi
  echo "run-koyomaru: starting $exe; its icon is in the tray"
  exec wine "$exe"
fi

# No display: a virtual one, one look at the menu, a screenshot.
set +e
source "$repo/tests/wine/session.sh"
wine_session_start || exit 1
shot=${KOYOMARU_SCREENSHOT:-$repo/build/koyomaru-menu.png}
mkdir -p "$(dirname "$shot")"
run_dir=$WINE_SESSION_DIR/app
mkdir -p "$run_dir"
cp "$exe" "$run_dir/koyomaru.exe"
(cd "$run_dir" && exec wine koyomaru.exe) >/dev/null 2>&1 &
pid=$!

tray() { xdotool search --onlyvisible --name '^Wine System Tray$' 2>/dev/null | head -n 1; }
has_tray() { [ -n "$(tray)" ]; }
menu_open() { [ -n "$(xdotool search --onlyvisible --class koyomaru.exe 2>/dev/null)" ]; }
wait_until 30 has_tray || { echo "run-koyomaru: no tray icon appeared" >&2; exit 1; }
xdotool mousemove --window "$(tray)" 10 10 click 3
wait_until 10 menu_open || { echo "run-koyomaru: the menu did not open" >&2; exit 1; }
import -window root "$shot"
echo "run-koyomaru: screenshot of the tray menu: $shot"
xdotool key Up Return  # 閉じる(E)
wait_until 20 bash -c "! kill -0 $pid 2>/dev/null || grep -q ' Z ' /proc/$pid/stat"
wait "$pid"
echo "run-koyomaru: the program ended with exit code $?"
