#!/usr/bin/env bash
# Two instances show two tray icons, each with its own working menu; Close1 from one of them
# ends that one alone, and its icon leaves the tray.
set -u
source "$(dirname "$0")/lib.sh"
e2e_begin two_instances
e2e_launch 1
e2e_launch 2
echo "screenshot: $(e2e_screenshot two-icons)"

e2e_log "the second icon's menu copies"
e2e_open_menu 2 3
e2e_choose 4
got=$(e2e_wait_clipboard_change "e2e-start")
[ "$got" = "$(e2e_today)" ] || e2e_fail "clipboard '$got'"

e2e_log "Close1 from the second icon ends one instance"
e2e_open_menu 2 3
e2e_choose last
one_ended() { e2e_ended "${E2E_PIDS[0]}" || e2e_ended "${E2E_PIDS[1]}"; }
wait_until 20 one_ended || e2e_fail "no instance ended"
wait_until 10 e2e_has_icons 1 || e2e_fail "the tray does not show exactly one icon"
alive=0
for pid in "${E2E_PIDS[@]}"; do e2e_running "$pid" && alive=$((alive + 1)); done
[ "$alive" = 1 ] || e2e_fail "$alive instances run, want 1"
for i in 0 1; do
  if e2e_ended "${E2E_PIDS[$i]}"; then
    e2e_wait_exit "$i"
    [ "$E2E_STATUS" = 0 ] || e2e_fail "the closed instance ended with $E2E_STATUS"
  fi
done
echo PASS
