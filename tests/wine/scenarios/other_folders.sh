#!/usr/bin/env bash
# The program run from folders that code page 932 cannot name (José, 𠮷田, 한국) and from one
# whose Windows path is longer than 260 characters, one after another in one session. From
# each: the settings file beside the program is read (the menu shows the stamp of its pattern,
# and choosing it copies that), OK in the settings dialog writes the file there and the
# start-up box a Run value naming this copy, the About box shows the version, and help hands
# the browser the guide from this folder. Each folder is a part of its own, so one that fails
# does not hide the others. E2E_FOLDERS picks folders by name ("long" for the long one).
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin other_folders
readonly GUIDE=$WINE_SESSION_REPO/docs/koyomaru.html
opened=$WINE_SESSION_DIR/opened.log
e2e_record_browser "$opened"
e2e_windows_path "$WINE_SESSION_DIR" >/dev/null

# Nested until its Windows path (drive letter and colon before the Unix path) passes 280
# characters, so that the program's own path is well past MAX_PATH too.
long_folder() {
  local folder=$WINE_SESSION_DIR/long n=1
  while [ ${#folder} -le 280 ]; do folder=$folder/a-folder-with-a-long-name-$((n++)); done
  echo "$folder"
}

menu_shows() { e2e_menu_items | grep -qxF "item	$1"; }
shown_boxes() { e2e_window_texts 'KSW-暦丸くん(爆)' | tr '\n' '|'; }
about_shows_version() { e2e_window_texts "$ABOUT_NAME" | grep -qxF "$ABOUT_VERSION"; }
guide_handed() { e2e_browser_addresses "$opened" | grep -qxF "file://$E2E_APP_DIR/koyomaru.html"; }

# Part $1: the program from folder $2, with a pattern numbered $1 so that the stamp tells this
# folder's settings file from the others' and from the defaults. (It must not begin with a
# quote: a profile reader drops the quotes around a whole value.)
from_folder() {
  local n=$1
  E2E_APP_DIR=$2 E2E_INI=$2/koyomaru.ini
  mkdir -p "$E2E_APP_DIR"
  cp "$GUIDE" "$E2E_APP_DIR/koyomaru.html"
  local pattern="yyyy\"年\"m\"月\"d\"日 $n番\""
  e2e_write_ini '[Main]' "Main=$pattern" 'SMenuNum=0'
  local stamp
  stamp="$(date +%Y年%-m月%-d日) $n番"
  echo "Windows path of the program: $(e2e_windows_path "$E2E_APP_DIR/koyomaru.exe" | wc -m) characters"
  e2e_set_clipboard "before $n"
  e2e_launch 1 "$E2E_APP_DIR"

  e2e_log "the settings file beside the program is read"
  e2e_open_menu 1 3
  e2e_check "the menu does not show the file's stamp '$stamp'" wait_until 5 menu_shows "$stamp" ||
    echo "  the menu: $(e2e_menu_items | tr '\n' '|')"
  e2e_choose 4
  local got
  got=$(e2e_wait_clipboard_change "before $n")
  e2e_check "choosing the stamp copied '$got', not '$stamp'" [ "$got" = "$stamp" ]

  e2e_log "OK writes the file there; the start-up box writes a Run value naming this copy"
  local w
  w=$(dlg_open_setup)
  e2e_check "the start-up box shows checked, though no Run value names this copy" \
    wait_until 5 dlg_setup_shows "$SETUP_STARTUP_UNCHECKED"
  dlg_type_sub "$w" hhnn
  dlg_click "$w" "${SETUP_ADD[@]}"
  wait_until 5 dlg_has_item hhnn || e2e_fail "Add added nothing"
  dlg_click_startup "$w" 1
  local wanted=$WINE_SESSION_DIR/wanted-$n.ini
  printf '%s\r\n' '[Main]' "Main=$pattern" 'SMenuNum=1' '[Menu1]' 'Name=hhnn' |
    iconv -f UTF-8 -t CP932 >"$wanted"
  dlg_click "$w" "${SETUP_OK[@]}"
  e2e_check "OK did not write the file beside the program" wait_until 5 cmp -s "$E2E_INI" "$wanted" ||
    echo "  the file: $(dlg_ini_text | tr '\n' '|')"
  e2e_check "the Run value does not name this copy" wait_until 5 dlg_run_value_is_ours ||
    echo "  Run value: $(dlg_run_value); want: $(dlg_run_value_wanted)"
  wait_until 10 wine_window_gone "$SETUP_TITLE" ||
    e2e_fail "OK did not close the dialog; boxes: $(shown_boxes)"

  e2e_log "the About box shows the version"
  dlg_menu_keys Down Down Down Right Down Return
  wait_until 10 wine_window_shown "$ABOUT_TITLE" ||
    e2e_fail "the About box did not open; boxes: $(shown_boxes)"
  e2e_check "the About box does not show '$ABOUT_VERSION'" wait_until 5 about_shows_version ||
    echo "  the box: $(e2e_window_texts "$ABOUT_NAME" | tr '\n' '|')"
  dlg_click "$(wine_window_named "$ABOUT_TITLE")" 149 205
  wait_until 10 wine_window_gone "$ABOUT_TITLE" || e2e_fail "OK did not close the About box"

  e2e_log "help hands the browser the guide from this folder"
  # Whether Wine's shell can hand over a file from this folder at all, asked with the same call
  # the program makes; a folder it cannot serve is skipped, saying why.
  cp "$GUIDE" "$E2E_APP_DIR/probe.html"
  local probe
  if ! probe=$(wine_run "$(e2e_helper shell-open.exe)" "$(e2e_windows_path "$E2E_APP_DIR/probe.html")" 2>&1); then
    e2e_skip "help: Wine's ShellExecuteW cannot open a file in this folder (shell-open: $(tr -d '\r' <<<"$probe"))"
  else
    dlg_menu_keys Down Down Down Right Return
    wait_until 20 guide_handed || e2e_fail "help did not hand the browser this folder's guide;" \
      "it got: $(e2e_browser_addresses "$opened" | tr '\n' '|'); boxes: $(shown_boxes)"
  fi

  e2e_open_menu 1 3
  e2e_choose last
  e2e_wait_exit 0
}

folders=(José 𠮷田 한국 long)
[ -n "${E2E_FOLDERS:-}" ] && read -ra folders <<<"$E2E_FOLDERS"
n=0
for name in "${folders[@]}"; do
  n=$((n + 1))
  folder=$WINE_SESSION_DIR/$name
  [ "$name" = long ] && folder=$(long_folder)
  e2e_part "$name" from_folder "$n" "$folder"
  e2e_end_programs
done
e2e_report
