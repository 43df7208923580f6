# Steps shared by the dialogs' end-to-end tests, on top of tests/e2e/lib.sh. Source it, then
# call e2e_begin and e2e_launch.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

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

# Pops up the tray menu once no dialog shows.
dlg_open_menu() { e2e_open_menu 1 3; }

# Chooses item $1 of the tray menu and prints what it put on the clipboard, once it has.
dlg_copy_from_menu() {
  local before
  before=$(e2e_clipboard)
  dlg_open_menu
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

# The controls of visible windows titled like $1, one "<class>\t<text>" line each, as UTF-8.
dlg_texts() { wine_run "$(e2e_helper window-text.exe)" "$1" 2>/dev/null | tr -d '\r'; }
# True when a visible window titled like $1 has a control line matching the regex $2.
dlg_has_text() { dlg_texts "$1" | grep -q -- "$2"; }

# Points of the settings dialog's controls (client pixels at 96 dots per inch), inside the
# rectangles of dialogs/setup_layout.h.
readonly SETUP_MAIN_ARROW=(328 42) SETUP_SUB_EDIT=(140 143)
readonly SETUP_OK=(370 396) SETUP_CANCEL=(454 396) SETUP_HELP=(537 396)
readonly SETUP_ADD=(295 250) SETUP_DELETE=(295 282) SETUP_UP=(295 313) SETUP_DOWN=(295 344)
readonly SETUP_MAIN_FIX=(295 112) SETUP_SUB_FIX=(295 213)
# The 日付 boxes: the main one's arrow and the sub one's edit field.
readonly SETUP_MAIN_DAY_ARROW=(190 66) SETUP_SUB_DAY_EDIT=(110 167)
# In the group 「休業日と祝日」: the one-click closed days.
readonly SETUP_NEW_YEAR=(391 286) SETUP_BANK=(472 286)
# Presses OK or Cancel ($2) in the settings dialog $1 and waits until the dialog has gone.
dlg_close_setup() {
  local point=("${SETUP_OK[@]}") button=OK
  if [ "$2" = Cancel ]; then point=("${SETUP_CANCEL[@]}") button=Cancel; fi
  dlg_click "$1" "${point[@]}"
  wait_until 10 wine_window_gone "$SETUP_TITLE" || e2e_fail "$button did not close the dialog"
}
# Row $2 (from 0) of the settings dialog's list.
dlg_click_row() { dlg_click "$1" 60 $((242 + 12 * $2)); }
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
# The main pattern, the sub-pattern text and the list entries that the dialog shows, one line
# each: "main:<text>", "sub:<text>", "item:<text>".
dlg_setup_state() {
  wine_run "${DIALOG_ITEMS:?}" "$SETUP_NAME" 2>/dev/null | tr -d '\r' | awk -F'\t' '
    $1 == "combo" { n++; if (n <= 2) print (n == 1 ? "main:" : "sub:") $2 }
    $1 ~ /^list\[/ { print "item:" $2 }'
}

# The texts of the two 日付 boxes, one line each: "mainday:<text>", "subday:<text>".
dlg_setup_days() {
  wine_run "${DIALOG_ITEMS:?}" "$SETUP_NAME" 2>/dev/null | tr -d '\r' | awk -F'\t' '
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

# Every control line of the settings dialog, as dialog-items prints it (also the hotkey field,
# the check boxes and the stamp choice).
dlg_setup_controls() { wine_run "${DIALOG_ITEMS:?}" "$SETUP_NAME" 2>/dev/null | tr -d '\r'; }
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
