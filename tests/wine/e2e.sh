# The steps of the end-to-end scenarios in tests/wine/scenarios/: each runs koyomaru.exe from a
# scratch folder of its own (so that its .ini is private) in a Wine session of its own, drives
# it through the "Wine System Tray" window with xdotool, and reads its windows, menus and dialogs
# with the programs of tests/wine-helpers. Source this file, then call e2e_begin and e2e_launch.
#
# Environment: KOYOMARU_EXE (the program), KOYOMARU_HELPERS (folder of clipboard-holder.exe
# and friends), DIALOG_ITEMS (dialog-items.exe, which reads the settings dialog's controls),
# E2E_OUTPUT_DIR (screenshots; defaults beside this file).

E2E_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$E2E_LIB_DIR/session.sh"

E2E_PIDS=()

# Ends the test, also from inside a command substitution (which runs in a subshell). Inside a
# part (e2e_part) it ends only that part, and the failure is kept for the report.
e2e_fail() {
  echo "FAIL${E2E_PART:+ [$E2E_PART]}: $*" >&2
  e2e_screenshot "failure${E2E_PART:+-$E2E_PART}" >/dev/null 2>&1
  if [ -n "${E2E_PART_SHELL:-}" ]; then
    echo "[$E2E_PART] $*" >>"$E2E_FAILURES"
    [ "$BASHPID" = "$E2E_PART_SHELL" ] || kill -TERM "$E2E_PART_SHELL"
  else
    [ "$BASHPID" = "$$" ] || kill -TERM "$$"
  fi
  exit 1
}

e2e_log() { echo "--- $*"; }

# Starts the session and the scratch folder; $1 names the test (for screenshots).
e2e_begin() {
  E2E_NAME=$1
  trap 'exit 1' TERM
  [ -f "${KOYOMARU_EXE:-}" ] || { echo "KOYOMARU_EXE not set or missing" >&2; exit 1; }
  wine_session_start || exit 1
  E2E_APP_DIR=$WINE_SESSION_DIR/app
  mkdir -p "$E2E_APP_DIR"
  cp "$KOYOMARU_EXE" "$E2E_APP_DIR/koyomaru.exe"
  E2E_INI=$E2E_APP_DIR/koyomaru.ini
  E2E_FAILURES=$WINE_SESSION_DIR/failures E2E_SKIPS=$WINE_SESSION_DIR/skips
  E2E_OUT=${E2E_OUTPUT_DIR:-$E2E_LIB_DIR/output}/$E2E_NAME
  mkdir -p "$E2E_OUT"
  # Let the clipboard start with a marker, so that every later copy shows as a change.
  e2e_set_clipboard "e2e-start"
}

# Wine gives a program the ANSI code page of the Unix locale of its wine command: C.UTF-8 is
# code page 1252, as on an English Windows. Runs a step (e2e_launch, a helper) under it.
e2e_in_cp1252() { LANG=C.UTF-8 LC_ALL=C.UTF-8 "$@"; }

# Starts one more instance; its PID is appended to E2E_PIDS. Waits for its tray icon (number
# $1, counted from 1, default 1). $2 is the folder of the copy that runs, with its own settings
# file (default: the test's scratch folder).
# The program never ends before its icon shows, and never silently: a start that ends so with
# status 1 is one that Wine ended before it ran (see wine_run), and is made once more.
e2e_launch() {
  local expect=${1:-1} folder=${2:-$E2E_APP_DIR} attempt pid log status
  [ -f "$folder/koyomaru.exe" ] || cp "$KOYOMARU_EXE" "$folder/koyomaru.exe"
  for attempt in 1 2; do
    log=$WINE_SESSION_DIR/koyomaru-${#E2E_PIDS[@]}.log
    (cd "$folder" && exec wine koyomaru.exe) >"$log" 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
    echo "$pid" >>"$WINE_SESSION_DIR/launched"
    wait_until 30 e2e_icons_or_ended "$expect" "$pid" || e2e_fail "tray icon $expect did not appear"
    e2e_has_icons "$expect" && return 0
    wait "$pid"
    status=$?
    if [ "$attempt" = 1 ] && [ $status -eq 1 ] && [ ! -s "$log" ]; then
      wine_note_restart koyomaru.exe
      unset 'E2E_PIDS[-1]'
      continue
    fi
    e2e_fail "koyomaru.exe ended with status $status before tray icon $expect appeared: $(cat "$log")"
  done
}
e2e_icons_or_ended() { e2e_has_icons "$1" || wine_process_ended "$2"; }

# The tray window, for a step that needs it now. A search made while other windows come and go
# (a tool tip, a closing box) can miss it, so it is looked for until found.
e2e_find_tray() {
  E2E_TRAY=$(wine_tray_window)
  [ -n "$E2E_TRAY" ]
}
e2e_tray() {
  wait_until 5 e2e_find_tray || e2e_fail "no tray window"
  echo "$E2E_TRAY"
}

# True when tray cell $1 (from 1) shows an icon: an empty cell is a single flat colour. import
# can wait for ever on a tray window that Wine is just replacing, so it gets a few seconds.
e2e_cell_has_icon() {
  local window colours
  window=$(wine_tray_window)
  [ -n "$window" ] || return 1
  colours=$(timeout 5 import -window "$window" -crop "20x20+$((20 * ($1 - 1)))+0" +repage -format %k info: 2>/dev/null)
  [ "${colours:-1}" -gt 1 ]
}

# True when the program's icon has left the tray (the tray hides once it holds no icon).
e2e_tray_empty() { wine_tray_hidden || ! e2e_cell_has_icon 1; }

# True when exactly $1 icons show (cells 1 to $1 filled, the next one empty).
e2e_has_icons() {
  local n
  for ((n = 1; n <= $1; n++)); do e2e_cell_has_icon "$n" || return 1; done
  ! e2e_cell_has_icon $(($1 + 1))
}

# The program's windows (its menus, dialogs and boxes): true when at least / exactly $1 show.
e2e_windows_at_least() { wine_program_windows_at_least koyomaru.exe "$1"; }
e2e_windows_exactly() { wine_program_windows_exactly koyomaru.exe "$1"; }

# A popup menu of the program is open (while no dialog shows, its only window).
e2e_menu_open() { e2e_windows_at_least 1; }

# Two presses of one button at one spot within the double-click time (500 ms) reach the program
# as a double click, which opens no menu: a test that clicks the tray again soon after the last
# click would then wait for a menu that never comes. So every single click on the tray waits
# until 700 ms have passed since the previous one. The time is kept in a file, because callers
# may run in subshells.
e2e_tray_click() {
  local window=$1 x=$2 y=$3 button=$4 stamp=$WINE_SESSION_DIR/last-tray-click last
  last=$(cat "$stamp" 2>/dev/null || echo 0)
  wait_until 5 e2e_past $((last + 700000000)) || true
  xdotool mousemove --window "$window" "$x" "$y" click "$button"
  date +%s%N >"$stamp"
}

# A quick left double click on the first icon. On Windows its messages are all waiting when the
# program handles the first press, so the double click is handled before that press's menu
# opens. Under Wine the tray is another process (explorer) that turns X's presses into the
# tray's messages; a program quicker than that opens its menu first, the menu takes the second
# press, and nothing is copied. So the program is held still while the click is made, as a
# busy Windows would leave it, and explorer meanwhile passes the whole double click on.
e2e_tray_double_click() {
  local program=${E2E_PIDS[0]} window clicked
  window=$(e2e_tray)
  kill -STOP "$program"
  xdotool mousemove --window "$window" 10 10 click --repeat 2 --delay 5 1
  clicked=$(date +%s%N)
  # Nothing outside explorer shows when it has passed the presses on: a moment is given.
  e2e_wait_since 0.3 "$clicked"
  kill -CONT "$program"
}

# Clicks icon $1 (from 1) with button $2 (1 left, 3 right) and waits for the menu.
e2e_open_menu() {
  local icon=${1:-1} button=${2:-3} window
  window=$(e2e_tray)
  e2e_tray_click "$window" $((20 * (icon - 1) + 10)) 10 "$button"
  wait_until 10 e2e_menu_open || e2e_fail "the menu did not open"
}

# Chooses the item $1 places down from the top of the open menu (separators are skipped; the
# top items are R1, M_Reg, H1, then M_Main at 4, M_1 at 5 ...), or "last" for Close1.
e2e_choose() {
  if [ "$1" = last ]; then
    xdotool key Up Return
  else
    local keys=()
    for ((i = 0; i < $1; i++)); do keys+=(Down); done
    xdotool key "${keys[@]}" Return
  fi
  wait_until 10 e2e_menu_closed || e2e_fail "the menu did not close"
}

# True once the clock has reached the moment $1 (nanoseconds since the epoch).
e2e_past() { [ "$(date +%s%N)" -ge "$1" ]; }

# Waits until $1 seconds (may be fractional) after the moment $2 (nanoseconds since the epoch).
e2e_wait_since() {
  local deadline limit
  deadline=$(($2 + $(awk "BEGIN { printf \"%.0f\", $1 * 1000000000 }")))
  limit=$(awk "BEGIN { printf \"%d\", $1 + 5 }")
  wait_until "$limit" e2e_past "$deadline" || e2e_fail "the clock did not reach the moment"
}

e2e_menu_closed() { ! e2e_menu_open; }

# Dismisses an open menu: Escape, or a click on the empty desktop when the menu has no keyboard
# focus (as after a double click, whose second click went to the tray window).
e2e_dismiss_menu() {
  xdotool key Escape
  wait_until 2 e2e_menu_closed && return 0
  xdotool mousemove 900 600 click 1
  wait_until 10 e2e_menu_closed || e2e_fail "the menu did not close"
}

e2e_clipboard() { xclip -o -selection clipboard 2>/dev/null; }

e2e_set_clipboard() {
  printf '%s' "$1" | xclip -i -selection clipboard
  wait_until 10 e2e_clipboard_is "$1" || e2e_fail "could not set the clipboard"
}

e2e_clipboard_is() { [ "$(e2e_clipboard)" = "$1" ]; }
e2e_clipboard_is_not() { [ "$(e2e_clipboard)" != "$1" ]; }

# Waits until the clipboard differs from $1 and prints its text.
e2e_wait_clipboard_change() {
  wait_until "${2:-10}" e2e_clipboard_is_not "$1" || e2e_fail "the clipboard kept '$1'"
  e2e_clipboard
}

# Saves a screenshot of the whole display into the test's output folder; prints the path.
e2e_screenshot() {
  local path=$E2E_OUT/$1.png
  import -window root "$path" && echo "$path"
}

# Saves a picture of the open menu alone into the test's output folder; prints the path.
e2e_menu_picture() {
  local window path=$E2E_OUT/$1.png
  window=$(wine_program_windows koyomaru.exe | head -n 1)
  [ -n "$window" ] || e2e_fail "no menu to picture"
  import -window "$window" "$path" && echo "$path"
}

# The picture $1 is what docs/screenshots/$2.png documents. With KOYOMARU_WRITE_SCREENSHOTS=1
# (tools/screenshots.sh) it replaces that file, also where the guide embeds it
# (<img data-shot="$2">); otherwise the documented one must have its size, or it shows an old
# window.
e2e_documented_picture() {
  local taken=$1 name=$2 docs=$WINE_SESSION_REPO/docs
  local documented=$docs/screenshots/$2.png size
  size=$(identify -format '%wx%h' "$taken") || e2e_fail "no picture $taken"
  if [ "${KOYOMARU_WRITE_SCREENSHOTS:-}" = 1 ]; then
    # A palette keeps the pictures small: the windows have few colours.
    convert "$taken" -strip PNG8:"$documented" || e2e_fail "could not write $documented"
    PICTURE=$(base64 -w0 "$documented") NAME=$name perl -0pi -e \
      's/(data-shot="\Q$ENV{NAME}\E"[^>]*src="data:image\/png;base64,)[^"]*/$1$ENV{PICTURE}/g' \
      "$docs/koyomaru.html" || e2e_fail "could not embed $name in the guide"
    echo "wrote $documented ($size)"
  elif [ ! -f "$documented" ]; then
    e2e_fail "docs/screenshots/$name.png is missing: run tools/screenshots.sh"
  elif [ "$(identify -format '%wx%h' "$documented")" != "$size" ]; then
    e2e_fail "docs/screenshots/$name.png is not $size, the window's size: run tools/screenshots.sh"
  fi
}

# True when two pictures differ in some pixel.
e2e_pictures_differ() {
  local diff
  diff=$(compare -metric AE "$1" "$2" null: 2>&1)
  [ "${diff%% *}" != 0 ]
}

# The settings dialog's window: the program's one visible window wider than its menu.
e2e_dialog_window() {
  local window
  for window in $(wine_program_windows koyomaru.exe); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "$WIDTH" -ge 300 ]; then
      echo "$window"
      return 0
    fi
  done
  return 1
}
e2e_dialog_shows() { e2e_dialog_window >/dev/null; }

# Writes the settings file from UTF-8 lines, as Shift_JIS with CRLF line ends.
e2e_write_ini() {
  printf '%s\r\n' "$@" | iconv -f UTF-8 -t CP932 >"$E2E_INI.tmp" && mv "$E2E_INI.tmp" "$E2E_INI"
}

e2e_helper() { echo "${KOYOMARU_HELPERS:?}/$1"; }

# The visible windows whose title contains $1 and their controls, one "<class>\t<text>" line
# each, as UTF-8 (window-text).
e2e_window_texts() { wine_run "$(e2e_helper window-text.exe)" "$1" 2>/dev/null | tr -d '\r'; }

# Visible message boxes (dialog class #32770) whose title contains $1: the program's error
# boxes carry its title. (The tray's tool tip carries it too, but is no dialog.)
e2e_message_boxes_titled() { e2e_window_texts "$1" | grep '^#32770'; }

# The popup menus that show and their items, one "<kind>\t<text>" line each after a line
# "menu" (menu-text).
e2e_menu_items() { wine_run "$(e2e_helper menu-text.exe)" 2>/dev/null; }

# Waits for instance $1 (index into E2E_PIDS) to end and sets E2E_STATUS to its exit code.
# Call it directly, not in $(...): only the test's own shell can collect the exit code.
e2e_wait_exit() {
  local pid=${E2E_PIDS[$1]}
  wait_until "${2:-30}" wine_process_ended "$pid" || e2e_fail "the program did not end"
  E2E_STATUS=0
  wait "$pid" || E2E_STATUS=$?
}

# The date as the default main pattern renders it.
e2e_today() { date +%Y/%m/%d; }

# Parts: a scenario that runs one case after another in one session (a folder, a code page)
# runs each with `e2e_part <label> <command...>`, in a subshell. A failed step (e2e_fail) ends
# its part only, and the scenario goes on with the next, so one run names every case that
# fails. e2e_check records a failed check and lets the part go on; e2e_skip records a case that
# Wine itself cannot show. e2e_report ends the scenario with all of them.
e2e_part() {
  local label=$1 status
  shift
  e2e_log "[$label]"
  (
    trap 'exit 1' TERM
    E2E_PART=$label E2E_PART_SHELL=$BASHPID
    "$@"
  )
  status=$?
  if [ $status -ne 0 ] && ! grep -qF "[$label]" "$E2E_FAILURES" 2>/dev/null; then
    echo "[$label] ended with status $status" >>"$E2E_FAILURES"
  fi
  return $status
}

# e2e_check <what> <command...>: runs the command; when it fails, records "<what>" as failed.
e2e_check() {
  local what=$1
  shift
  "$@" && return 0
  echo "FAIL${E2E_PART:+ [$E2E_PART]}: $what" >&2
  echo "${E2E_PART:+[$E2E_PART] }$what" >>"$E2E_FAILURES"
  return 1
}

e2e_skip() {
  echo "SKIP${E2E_PART:+ [$E2E_PART]}: $*"
  echo "${E2E_PART:+[$E2E_PART] }$*" >>"$E2E_SKIPS"
}

e2e_report() {
  if [ -s "$E2E_SKIPS" ]; then
    echo "skipped, because Wine cannot show them:"
    sed 's/^/  /' "$E2E_SKIPS"
  fi
  if [ -s "$E2E_FAILURES" ]; then
    echo "failed:"
    sed 's/^/  /' "$E2E_FAILURES"
    exit 1
  fi
  echo PASS
}

# Ends every instance the test started that still runs (a part that failed may leave one behind
# a box) and waits until the tray is empty, so that the next start finds the first cell free.
e2e_end_programs() {
  local pid
  for pid in $(cat "$WINE_SESSION_DIR/launched" 2>/dev/null); do
    wine_process_running "$pid" || continue
    kill "$pid" 2>/dev/null
    wait_until 10 wine_process_ended "$pid" || e2e_fail "instance $pid did not end"
  done
  wait_until 10 e2e_tray_empty || e2e_fail "the tray icon stayed"
}

# The Windows path of a file under the session's folder. winepath cuts a path at 260
# characters, so only the session's folder goes through it, once per shell that calls this
# outside a command substitution.
e2e_windows_path() {
  if [ -z "${E2E_SESSION_WINDOWS_DIR:-}" ]; then
    E2E_SESSION_WINDOWS_DIR=$(wine_run winepath -w "$WINE_SESSION_DIR" 2>/dev/null | tr -d '\r')
    [ -n "$E2E_SESSION_WINDOWS_DIR" ] || e2e_fail "winepath did not convert $WINE_SESSION_DIR"
  fi
  local rest=${1#"$WINE_SESSION_DIR"}
  echo "$E2E_SESSION_WINDOWS_DIR${rest//\//\\}"
}

# Points Wine's browser and mailer lists at a script that appends each address it is handed to
# the file $1, and tells Wine that .html files are htmlfile, as mshtml would have had the
# sessions not switched it off (Windows always knows .html).
e2e_record_browser() {
  local recorder=$WINE_SESSION_DIR/record-browser.sh list
  printf '#!/bin/sh\necho "$@" >>"%s"\n' "$1" >"$recorder"
  chmod +x "$recorder"
  : >"$1"
  for list in Browsers Mailers; do
    wine_run reg add 'HKCU\Software\Wine\WineBrowser' /v "$list" /d "$recorder" /f >/dev/null 2>&1 ||
      e2e_fail "could not set the $list list"
  done
  wine_run reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null 2>&1 || e2e_fail "could not associate .html"
}

# The addresses the browser was handed, %XX escapes decoded (winebrowser hands a file:// address
# with the path's UTF-8 bytes escaped).
e2e_browser_addresses() {
  sed 's/%\([0-9A-Fa-f][0-9A-Fa-f]\)/\\x\1/g' "$1" | while IFS= read -r line; do
    printf '%b\n' "$line"
  done
}

# The settings dialog and the About box.

# Title patterns for xdotool, and titles for window-text (which matches a part of the title).
readonly SETUP_TITLE='^ $' SETUP_NAME=' '
readonly ABOUT_TITLE='^バージョン情報$' ABOUT_NAME='バージョン情報'
# The About box's version line, from the program's version block.
readonly ABOUT_VERSION=$'Static\tVer.0.0.3 [build : 50] (Release)'

# Wine stands in IPAゴシック (fixed pitch) for "ＭＳ Ｐゴシック" and a fixed-pitch font for the
# missing "Times New Roman" (Liberation Serif has its metrics), both wider than the designed fonts, so fixed-size labels cut their
# text. For screenshots that look like the design, map them to the nearest fonts installed.
dlg_use_design_fonts() {
  local key='HKCU\Software\Wine\Fonts\Replacements'
  wine_run reg add "$key" /v 'ＭＳ Ｐゴシック' /d 'IPAPGothic' /f >/dev/null 2>&1 &&
    wine_run reg add "$key" /v 'Times New Roman' /d 'Liberation Serif' /f >/dev/null 2>&1 ||
    e2e_fail "could not set the font replacements"
}

# True once the window's area of the screen is drawn: at most 5 % black pixels (the text);
# a window whose controls are not yet painted shows black boxes.
dlg_painted() {
  local window=$1 x y w h black
  eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/local /')"
  x=$X y=$Y w=$WIDTH h=$HEIGHT
  black=$(import -window root png:- 2>/dev/null | convert - -crop "${w}x${h}+${x}+${y}" +repage \
    -fill white +opaque black -format '%[fx:1-mean]' info: 2>/dev/null) || return 1
  awk -v b="$black" 'BEGIN { exit !(b < 0.05) }'
}

# Opens the tray menu and chooses an item by keys; the menu must have closed afterwards. The
# dialogs share the menu's X class, so the menu is told apart by being override-redirect:
# it is the only window of the class without a name.
dlg_menu_keys() {
  e2e_open_menu 1 3
  xdotool key "$@"
}

# Chooses item $1 of the tray menu and prints what it put on the clipboard, once it has.
dlg_copy_from_menu() {
  local before
  before=$(e2e_clipboard)
  e2e_open_menu 1 3
  e2e_choose "$1"
  e2e_wait_clipboard_change "$before"
}

# Opens the settings dialog from the tray menu (設定 is the second item); prints its window.
dlg_open_setup() {
  dlg_menu_keys Down Down Return
  wait_until 10 wine_window_shown "$SETUP_TITLE" || e2e_fail "the settings dialog did not open"
  local window
  window=$(wine_window_named "$SETUP_TITLE")
  wait_until 10 dlg_painted "$window" || e2e_fail "the settings dialog was not drawn"
  echo "$window"
}

# Opens the About box from the help submenu; prints its window.
dlg_open_about() {
  dlg_menu_keys Down Down Down Right Down Return
  wait_until 10 wine_window_shown "$ABOUT_TITLE" || e2e_fail "the About box did not open"
  local window
  window=$(wine_window_named "$ABOUT_TITLE")
  wait_until 10 dlg_painted "$window" || e2e_fail "the About box was not drawn"
  echo "$window"
}

# Clicks at a point of a dialog's client area (the X window is the client area under Wine
# without a window manager).
dlg_click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Saves the screen area of window $1 (the client area) as $2.png in the test's output folder;
# prints the path.
dlg_screenshot() {
  local path=$E2E_OUT/$2.png
  eval "$(xdotool getwindowgeometry --shell "$1" | sed 's/^/local /')"
  import -window root png:- | convert - -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$path" &&
    echo "$path"
}

# True when a visible window titled like $1 has a control line matching the regex $2.
dlg_has_text() { e2e_window_texts "$1" | grep -q -- "$2"; }

# Points of the settings dialog's controls (client pixels at 96 dots per inch), inside the
# rectangles of dialogs/setup_controls_win.cpp.
readonly SETUP_MAIN_ARROW=(328 42) SETUP_SUB_EDIT=(140 154)
readonly SETUP_OK=(370 396) SETUP_CANCEL=(454 396) SETUP_HELP=(537 396)
readonly SETUP_ADD=(295 268) SETUP_CHANGE=(295 295) SETUP_DELETE=(295 322) SETUP_UP=(295 349)
readonly SETUP_DOWN=(295 376)
readonly SETUP_MAIN_FIX=(295 84) SETUP_SUB_FIX=(295 196)
# The 日付 boxes: the main one's arrow and the sub one's edit field.
readonly SETUP_MAIN_DAY_ARROW=(144 66) SETUP_SUB_DAY_EDIT=(110 178)
# Beside the main 日付 box: its 数字 drop-down list and the boxes 元年 and 年度.
readonly SETUP_MAIN_DIGITS=(215 66) SETUP_MAIN_GANNEN=(258 64) SETUP_MAIN_FISCAL=(302 64)
# In the group 「休業日と祝日」: the one-click closed days.
readonly SETUP_NEW_YEAR=(385 286) SETUP_BANK=(442 286)
# In the same group: the month the fiscal year starts in.
readonly SETUP_FISCAL_START=(540 286)
# Presses OK or Cancel ($2) in the settings dialog $1 and waits until the dialog has gone.
dlg_close_setup() {
  local point=("${SETUP_OK[@]}") button=OK
  if [ "$2" = Cancel ]; then point=("${SETUP_CANCEL[@]}") button=Cancel; fi
  dlg_click "$1" "${point[@]}"
  wait_until 10 wine_window_gone "$SETUP_TITLE" || e2e_fail "$button did not close the dialog"
}
# Row $2 (from 0) of the settings dialog's list.
dlg_click_row() { dlg_click "$1" 60 $((264 + 12 * $2)); }
# Replaces the text of the sub-pattern field with $2 (ASCII: xdotool cannot type Japanese into
# a Wine program reliably).
dlg_type_sub() {
  dlg_click "$1" "${SETUP_SUB_EDIT[@]}"
  xdotool key Home shift+End BackSpace
  [ -z "$2" ] || xdotool type --delay 20 "$2"
}
# Replaces the text of the sub pattern's 日付 box with $2 (ASCII, as dlg_type_sub).
dlg_type_sub_day() {
  dlg_click "$1" "${SETUP_SUB_DAY_EDIT[@]}"
  xdotool key Home shift+End BackSpace
  [ -z "$2" ] || xdotool type --delay 20 "$2"
}
# Every control line of the settings dialog, as dialog-items prints it (also the hotkey field,
# the check boxes and the stamp choice).
dlg_setup_controls() { wine_run "${DIALOG_ITEMS:?}" "$SETUP_NAME" 2>/dev/null | tr -d '\r'; }
# The main pattern, the sub-pattern text and the list entries that the dialog shows, one line
# each: "main:<text>", "sub:<text>", "item:<text>".
dlg_setup_state() {
  dlg_setup_controls | awk -F'\t' '
    $1 == "combo" { n++; if (n <= 2) print (n == 1 ? "main:" : "sub:") $2 }
    $1 ~ /^list\[/ { print "item:" $2 }'
}

# The texts of the two 日付 boxes, one line each: "mainday:<text>", "subday:<text>".
dlg_setup_days() {
  dlg_setup_controls | awk -F'\t' '
    $1 == "combo" { n++; if (n > 2) print (n == 3 ? "mainday:" : "subday:") $2 }'
}
dlg_days_are() { [ "$(dlg_setup_days)" = "$1" ]; }

# True when the settings dialog shows the state $1 (all lines of dlg_setup_state).
dlg_state_is() { [ "$(dlg_setup_state)" = "$1" ]; }
# True when line $1 of the settings dialog's state is $2.
dlg_state_line_is() { [ "$(dlg_setup_state | sed -n "$1p")" = "$2" ]; }

# True when the settings dialog's list holds an entry $1.
dlg_has_item() { dlg_setup_state | grep -qxF "item:$1"; }
dlg_lacks_item() { ! dlg_has_item "$1"; }

# The settings file as UTF-8 lines without CR; fails when it is not valid Shift_JIS.
dlg_ini_text() { iconv -f CP932 -t UTF-8 "$E2E_INI" | tr -d '\r'; }

# Waits until the file's content is $1 (UTF-8 lines).
dlg_ini_is() { [ "$(dlg_ini_text 2>/dev/null)" = "$1" ]; }

# True when the settings dialog has the control line $1 (e.g. "check<TAB>1<TAB><caption>").
dlg_setup_shows() { dlg_setup_controls | grep -qxF "$1"; }

# Points of the controls in the group 「ホットキーと起動」.
readonly SETUP_HOTKEY=(419 74) SETUP_CLEAR=(527 74) SETUP_STARTUP=(362 192)
readonly SETUP_STARTUP_CHECKED=$'check\t1\tWindows の起動時に実行'
readonly SETUP_STARTUP_UNCHECKED=$'check\t0\tWindows の起動時に実行'

# The current user's Run key, and where Task Manager records that the user switched an entry
# off.
readonly RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
readonly APPROVED_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run'
# The Run value "Koyomaru"; fails when there is none or it is not a REG_SZ. It is read from an
# export, which is UTF-16: reg query prints in the console's code page (932 here), where José
# becomes Jose and 𠮷 or 한 become "?".
dlg_run_value() {
  local file=$WINE_SESSION_DIR/run-key.reg
  rm -f "$file"
  (cd "$WINE_SESSION_DIR" && wine_run reg export "$RUN_KEY" run-key.reg /y) >/dev/null 2>&1 || return 1
  iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | awk '
    index($0, "\"Koyomaru\"=\"") == 1 {
      value = substr($0, 13, length($0) - 13)
      gsub(/\\\\/, "\001", value); gsub(/\\"/, "\"", value); gsub(/\001/, "\\", value)
      print value; found = 1 }
    END { exit !found }'
}
# What the Run value must hold for the test's copy of the program: its quoted Windows path.
dlg_run_value_wanted() { echo "\"$(e2e_windows_path "$E2E_APP_DIR/koyomaru.exe")\""; }
# True when the Run value starts the test's copy (Windows compares paths without regard to case).
# Windows runs no Run value longer than 260 characters, so the path of a copy deeper than that
# is written in its short (8.3) form, which Wine's drives have too: that one must lead to the
# same file.
dlg_run_value_is_ours() {
  local got want unix
  got=$(dlg_run_value) || return 1
  want=$(dlg_run_value_wanted)
  [ "${got,,}" = "${want,,}" ] && return 0
  [ "${#want}" -gt 260 ] && [ "${#got}" -le 260 ] || return 1
  unix=$(wine_run winepath -u "${got//\"/}" 2>/dev/null | tr -d '\r')
  [ -n "$unix" ] && [ "$(realpath -m "$unix")" = "$(realpath -m "$E2E_APP_DIR/koyomaru.exe")" ]
}

# Clicks the start-up box and waits until it shows $1 (1 checked, 0 not).
dlg_click_startup() {
  dlg_click "$1" "${SETUP_STARTUP[@]}"
  local want=$SETUP_STARTUP_UNCHECKED
  [ "$2" = 1 ] && want=$SETUP_STARTUP_CHECKED
  wait_until 5 dlg_setup_shows "$want" || e2e_fail "the start-up box did not turn to $2"
}

# The hotkey: Notepad as the window that has the focus when the combination is pressed (Wine
# delivers a hotkey only when the keys reach one of its windows) and as the reader of what was
# pasted, and the warning box.

# Starts Notepad and waits for its window.
hk_start_notepad() {
  wine notepad >"$WINE_SESSION_DIR/notepad.log" 2>&1 &
  wait_until 30 hk_notepad_window || e2e_fail "Notepad did not open"
}
hk_notepad_window() {
  local window
  window=$(wine_program_windows notepad.exe | head -n 1)
  [ -n "$window" ] && echo "$window"
}

# Clicks into Notepad's text (no window manager: a click gives it the keyboard focus) and
# waits until the click went through, by pressing nothing else.
hk_focus_notepad() {
  local window
  window=$(hk_notepad_window) || e2e_fail "no Notepad window"
  xdotool windowraise "$window"
  xdotool mousemove --window "$window" 150 150 click 1
}

# Notepad's text, as UTF-8.
hk_notepad_text() {
  e2e_window_texts Notepad | awk -F'\t' '$1 == "Edit" { print $2 }'
}
hk_notepad_text_is() { [ "$(hk_notepad_text)" = "$1" ]; }

# The program's warning boxes (caption エラー), as the lines of window-text.
hk_warning_boxes() { e2e_message_boxes_titled "エラー"; }
hk_no_warning_box() { ! hk_warning_boxes >/dev/null; }

# Presses OK in the one warning box that shows: Enter, as the box has the keyboard focus when
# it opens; failing that, a click on its button.
hk_close_warning() {
  local box
  box=$(wine_window_named '^エラー$')
  [ -n "$box" ] || e2e_fail "cannot find the warning box's window"
  xdotool key Return
  wait_until 3 hk_no_warning_box && return 0
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT - 22)) click 1
  wait_until 10 hk_no_warning_box || e2e_fail "the warning box stayed"
}
