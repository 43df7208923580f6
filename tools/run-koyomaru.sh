#!/usr/bin/env bash
# Starts the Windows build of Koyomaru under Wine with the Japanese locale.
#
# With a display ($DISPLAY set) it runs on it, in a Wine prefix of its own under
# ~/.local/share/koyomaru/wine (made on the first run), until you choose 閉じる(E) in its tray
# menu. Without a display it starts a virtual one, opens the tray menu once, saves a screenshot,
# prints where, and ends the program.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/tests/wine/session.sh"
exe=${KOYOMARU_EXE:-$repo/build/windows/app/koyomaru.exe}
[ -f "$exe" ] || { echo "run-koyomaru: $exe is missing; build with tools/run.sh" >&2; exit 1; }

if [ -n "${DISPLAY:-}" ]; then
  export WINEPREFIX=${KOYOMARU_WINEPREFIX:-$HOME/.local/share/koyomaru/wine}
  wine_env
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
wine_session_start || exit 1
shot=${KOYOMARU_SCREENSHOT:-$repo/build/koyomaru-menu.png}
mkdir -p "$(dirname "$shot")"
run_dir=$WINE_SESSION_DIR/app
mkdir -p "$run_dir"
cp "$exe" "$run_dir/koyomaru.exe"
(cd "$run_dir" && exec wine koyomaru.exe) >/dev/null 2>&1 &
pid=$!

wait_until 30 wine_tray_shown || { echo "run-koyomaru: no tray icon appeared" >&2; exit 1; }
xdotool mousemove --window "$(wine_tray_window)" 10 10 click 3
wait_until 10 wine_program_windows_at_least koyomaru.exe 1 || { echo "run-koyomaru: the menu did not open" >&2; exit 1; }
import -window root "$shot"
echo "run-koyomaru: screenshot of the tray menu: $shot"
xdotool key Up Return  # 閉じる(E)
wait_until 20 wine_process_ended "$pid"
wait "$pid"
echo "run-koyomaru: the program ended with exit code $?"
