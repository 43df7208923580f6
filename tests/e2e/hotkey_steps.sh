# Steps shared by the hotkey scenarios, on top of lib.sh: Notepad as the window that has the
# focus when the combination is pressed (Wine delivers a hotkey only when the keys reach one
# of its windows) and as the reader of what was pasted, and the warning box.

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
  wine_run "$(e2e_helper window-text.exe)" Notepad 2>/dev/null | tr -d '\r' | awk -F'\t' '$1 == "Edit" { print $2 }'
}
hk_notepad_text_is() { [ "$(hk_notepad_text)" = "$1" ]; }

# The program's warning boxes (caption エラー), as the lines of window-text.
hk_warning_boxes() { e2e_message_boxes_titled "エラー"; }
hk_no_warning_box() { ! hk_warning_boxes >/dev/null; }
hk_warning_text() { wine_run "$(e2e_helper window-text.exe)" "エラー" 2>/dev/null | tr -d '\r'; }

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
