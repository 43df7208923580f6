#!/usr/bin/env bash
# At 144 DPI (150 %) the tray shows the icon drawn for 24 pixels, pixel for pixel, and not a
# 16-pixel picture scaled up. Screenshot: tray_icon_dpi/tray.png (the tray, enlarged 8 times),
# which README.md shows as docs/screenshots/tray-144dpi.png: KOYOMARU_WRITE_SCREENSHOTS=1
# (tools/screenshots.sh) puts it there, and otherwise the documented one must have its size.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin tray_icon_dpi
drawing=${KOYOMARU_ICON_DIR:?}/trayicon-24-24-rgba.png
[ -f "$drawing" ] || e2e_fail "no $drawing"

wine_run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1 ||
  e2e_fail "could not set LogPixels"
# Wine's processes read the scale when they start: end the ones the command above started.
wineserver -k
wineserver -w
(cd "$E2E_APP_DIR" && exec wine koyomaru.exe) >"$WINE_SESSION_DIR/koyomaru.log" 2>&1 &
E2E_PIDS+=($!)

# At this scale a tray cell is 28 pixels: the 24-pixel icon and a 2-pixel border.
tray_cell_drawn() {
  local window colours
  window=$(wine_tray_window)
  [ -n "$window" ] || return 1
  colours=$(import -window "$window" -crop 24x24+2+2 +repage -format %k info: 2>/dev/null)
  [ "${colours:-1}" -gt 1 ]
}
e2e_log "the tray icon shows in a cell of the scaled tray"
wait_until 30 tray_cell_drawn || e2e_fail "no tray icon at 144 DPI"
window=$(e2e_tray)
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$HEIGHT" = 28 ] || e2e_fail "the tray is $HEIGHT pixels high, not 28: the scale did not take"

e2e_log "the icon is the 24-pixel drawing"
import -window "$window" "$E2E_OUT/tray-native.png" || e2e_fail "no picture of the tray"
convert "$E2E_OUT/tray-native.png" -crop 56x28+0+0 +repage -filter point -resize 800% \
  "$E2E_OUT/tray.png"
echo "screenshot: $E2E_OUT/tray.png"
e2e_documented_picture "$E2E_OUT/tray.png" tray-144dpi
convert "$E2E_OUT/tray-native.png" -crop 24x24+2+2 +repage "$E2E_OUT/shown.png"
background=$(convert "$E2E_OUT/tray-native.png" -format '%[pixel:p{0,0}]' info:)
convert "$drawing" -background "$background" -alpha remove -alpha off "$E2E_OUT/want.png"
# A few levels of rounding where the clock's edges are blended; a scaled picture is off by far.
differ=$(compare -metric AE -fuzz 5% "$E2E_OUT/shown.png" "$E2E_OUT/want.png" null: 2>&1)
[ "${differ%% *}" -le 4 ] 2>/dev/null ||
  e2e_fail "$differ of 576 pixels differ from the 24-pixel drawing (see $E2E_OUT/shown.png)"
echo PASS
