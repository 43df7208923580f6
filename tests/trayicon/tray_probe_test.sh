#!/usr/bin/env bash
# The tray icon under Wine's shell: add, modify, mouse messages from real clicks, auto popup,
# re-adding on "TaskbarCreated", delete. Usage: tray_probe_test.sh <tray_probe.exe> <output dir>
set -euo pipefail
probe=$1
outdir=$2
mkdir -p "$outdir"
rm -f "$outdir"/*.png "$outdir/probe.log"
source "$(dirname "$0")/../wine/session.sh"
wine_session_start >/dev/null

log=$WINE_SESSION_DIR/probe.log
commands=$WINE_SESSION_DIR/probe.cmd
: >"$log"
: >"$commands"

fail() {
  echo "FAIL: $*" >&2
  echo "--- probe log:" >&2
  cat "$log" >&2
  import -window root "$outdir/failure.png" 2>/dev/null || true
  exit 1
}
# A callback message, in either form of the protocol.
logged() { grep -qxE -- "$1( v4)?" "$log"; }
count() { grep -cxE -- "$1( v4)?" "$log" || true; }
send() { echo "$1" >>"$commands"; }
# Wine's tray shows the tip in a window of its own, beside the tray window.
tooltip_window() {
  wine_program_windows '^explorer\.exe$' | grep -vx "$(wine_tray_window)" | head -n 1
}
tooltip_shown() { [ -n "$(tooltip_window)" ]; }
tooltip_hidden() { ! tooltip_shown; }
tooltip_width() { xdotool getwindowgeometry "$(tooltip_window)" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'; }
hover_icon() {
  xdotool mousemove 600 600
  wait_until 10 tooltip_hidden || fail "a tip stayed shown away from the icon"
  xdotool mousemove --window "$tray" 8 8 sleep 0.2 mousemove --window "$tray" 10 10
  wait_until 10 tooltip_shown
}

wine "$probe" "$(winepath -w "$log")" "$(winepath -w "$commands")" >"$WINE_SESSION_DIR/probe.out" 2>&1 &
probe_pid=$!

wait_until 60 logged "add ok" || fail "the icon was not added"
wait_until 20 wine_tray_shown || fail "no Wine System Tray window appeared"
tray=$(wine_tray_window)
import -window root "$outdir/tray-added.png"
# The one icon fills the first cell: a red square (the probe's icon), not the empty tray colour.
pixel=$(import -window "$tray" -crop 1x1+10+10 -depth 8 txt:- | tail -n 1)
case $pixel in *"#E01010"* | *"#e01010"*) ;; *) fail "cell 1 does not show the icon: $pixel" ;; esac

double_click_ms=$(sed -n 's/^doubleclick //p' "$log")
# True once $2 milliseconds have passed since the moment $1 (nanoseconds since the epoch).
ms_since() { [ "$(date +%s%N)" -ge $(($1 + $2 * 1000000)) ]; }

# A single left click: press and release arrive, and the click comes after the wait.
xdotool mousemove --window "$tray" 10 10 click 1
wait_until 10 logged "msg 1 514" || fail "no left release message"
logged "msg 1 513" || fail "no left press message"
# The program asked for version 4 of the protocol after the add.
grep -qx "msg 1 514 v4" "$log" || fail "the shell did not use version 4"
wait_until 10 logged "down 0 8" || fail "no mouse-down event"
wait_until 10 logged "click" || fail "no click event after the wait"
# The click came the double-click time and 50 ms after the release, so the press below cannot
# pair with this click's press into a double click: it needs no wait of its own.

# A double click: 515 arrives and raises the double-click event, and no second click follows.
xdotool click --repeat 2 --delay 80 1
wait_until 10 logged "msg 1 515" || fail "no double-click message"
wait_until 10 logged "dbl" || fail "no double-click event"
# A wrong click would come the double-click time and 50 ms after the first release, which the
# probe had before the double click. Nothing shows that it will not come, so this is a plain
# wait of that time, with 250 ms for the probe to log it on a busy machine.
dbl_seen=$(date +%s%N)
wait_until 5 ms_since "$dbl_seen" $((double_click_ms + 50 + 250)) || fail "the clock stood still"
[ "$(count click)" = 1 ] || fail "a double click also raised a click"

# A right click pops the menu up at the cursor instead of a mouse-down event.
xdotool click 3
wait_until 10 logged "msg 1 516" || fail "no right press message"
wait_until 10 grep -q '^popup ' "$log" || fail "the menu did not pop up"
logged "down 1 16" && fail "a right press with a menu raised mouse-down"
wait_until 10 logged "msg 1 517" || fail "no right release message"
# Version 4 follows the release with WM_CONTEXTMENU, which must not open the menu again.
wait_until 10 logged "msg 1 123" || fail "no context-menu message"
[ "$(grep -c '^popup ' "$log")" = 1 ] || fail "the right click popped the menu up twice"

# The tip shows on hover; a longer one, sent by a modify, shows in a wider tip window.
hover_icon || fail "no tip window on hover"
import -window root "$outdir/tray-tip.png"
short_width=$(tooltip_width)
send "tip a much longer tip text, sent with a modify"
wait_until 10 logged "modify ok" || fail "modify failed"
hover_icon || fail "no tip window on hover after the modify"
import -window root "$outdir/tray-tip-modified.png"
long_width=$(tooltip_width)
[ "$long_width" -gt "$short_width" ] || fail "the tip did not change ($short_width -> $long_width px)"
xdotool mousemove 600 600

# The shell forgets the icon and announces its restart: the icon comes back.
send "forget"
wait_until 10 logged "forgotten" || fail "could not remove the icon behind the probe's back"
wait_until 10 wine_tray_hidden || fail "the tray stayed after the icon was removed"
send "restart"
wait_until 10 logged "restarted" || fail "the icon was not added again after TaskbarCreated"
wait_until 10 wine_tray_shown || fail "the tray did not come back after TaskbarCreated"

# A delete takes the icon away and the tray window with it.
send "hide"
wait_until 10 logged "deleted" || fail "delete did not unregister"
wait_until 10 wine_tray_hidden || fail "the tray window is still shown after the delete"
import -window root "$outdir/tray-deleted.png"

send "quit"
wait_until 20 logged "ended" || fail "the probe did not end cleanly"
wait "$probe_pid" || fail "the probe exited with $?"
grep -q '^reported ' "$log" && fail "an error reached the error reporter"
cp "$log" "$outdir/probe.log"
echo "tray probe: all steps passed"
