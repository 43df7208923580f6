# A private Wine session for one test: its own Xvfb display, its own copy of a prepared Wine
# prefix, its own wineserver, all torn down on exit. Source this file, then call
# wine_session_start; wine_session_stop runs by itself when the test's shell exits.
#
# Optional settings before wine_session_start:
#   WINE_SESSION_NO_DISPLAY=1   console programs only: no Xvfb
#   KOYOMARU_WINE_TEMPLATE      where the prepared prefix is kept (default: build/wine-template)

WINE_SESSION_REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$WINE_SESSION_REPO/tests/wine/desktop.sh"

# Polls a command until it succeeds or the time-out (seconds, may be fractional) runs out.
wait_until() {
  local timeout=$1
  shift
  local seconds=${timeout%.*} fraction=0
  [[ $timeout == *.* ]] && fraction=${timeout#*.}
  fraction=$(printf '%-9.9s' "$fraction" | tr ' ' 0)
  local deadline=$(($(date +%s%N) + ${seconds:-0} * 1000000000 + 10#$fraction))
  until "$@" >/dev/null 2>&1; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# The environment every Wine run of the program gets: a 64-bit prefix without the Mono and
# Gecko installers, quiet, and the Japanese locale, from which Wine takes code page 932.
wine_env() {
  export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
}

# Makes the shared template prefix once; later sessions copy it (about 1.5 s instead of 13 s).
wine_template_prefix() {
  local template=${KOYOMARU_WINE_TEMPLATE:-$WINE_SESSION_REPO/build/wine-template}
  mkdir -p "$(dirname "$template")"
  (
    flock 9
    if [ ! -f "$template/.ready" ]; then
      rm -rf "$template"
      wine_env
      WINEPREFIX=$template DISPLAY= wineboot -i >/dev/null 2>&1
      WINEPREFIX=$template wineserver -w
      touch "$template/.ready"
    fi
  ) 9>"$template.lock"
  echo "$template"
}

# True while process $1 runs (an ended child that was not waited for is a zombie).
wine_process_running() { [ -e "/proc/$1" ] && ! grep -q '^[0-9]* (.*) Z' "/proc/$1/stat" 2>/dev/null; }
wine_process_ended() { ! wine_process_running "$1"; }

# Runs a Windows program to its end and then passes on what it wrote, standard output and
# standard error apart. Rarely (once in some five hundred starts, never reproduced in a loop),
# Wine ends a program before it has run: status 1 and not a byte on either stream, which no
# program the tests run ever gives. Such a start is said on standard error and made once more,
# so that a test fails for what the program did and not for a start that never happened.
# With --stdout-as-is first, the program writes to the caller's standard output itself (a test
# of what it does when that stream fails), and only standard error tells a start that ran.
wine_run() {
  local record status stdout_as_is=
  [ "${1:-}" = --stdout-as-is ] && { stdout_as_is=1; shift; }
  record=$(mktemp -d "${WINE_SESSION_DIR:-${TMPDIR:-/tmp}}/run.XXXXXX")
  wine_run_once "$@"
  if [ $status -eq 1 ] && [ ! -s "$record/out" ] && [ ! -s "$record/err" ]; then
    wine_note_restart "$*"
    wine_run_once "$@"
  fi
  [ -n "$stdout_as_is" ] || cat "$record/out"
  cat "$record/err" >&2
  rm -rf "$record"
  return $status
}
# Said at once and again when the session ends, since the caller may be discarding standard
# error.
wine_note_restart() {
  echo "note: Wine ended $1 before it ran (status 1, no output); starting it once more" |
    tee -a "${WINE_SESSION_DIR:-/dev/null}/restarts" >&2
}
wine_run_once() {
  if [ -n "$stdout_as_is" ]; then
    : >"$record/out"
    wine "$@" 2>"$record/err"
  else
    wine "$@" >"$record/out" 2>"$record/err"
  fi
  status=$?
}

wine_session_start() {
  wine_env
  WINE_SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/koyomaru-wine.XXXXXX")
  trap wine_session_stop EXIT
  local template
  template=$(wine_template_prefix)
  cp -a "$template" "$WINE_SESSION_DIR/prefix"
  export WINEPREFIX=$WINE_SESSION_DIR/prefix
  if [ -z "${WINE_SESSION_NO_DISPLAY:-}" ]; then
    # Xvfb picks a free display number itself and reports it, so sessions started at the
    # same moment never end up sharing one.
    local tries display_file=$WINE_SESSION_DIR/display
    for tries in 1 2 3; do
      : >"$display_file"
      Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" \
        >"$WINE_SESSION_DIR/xvfb.log" 2>&1 &
      WINE_SESSION_XVFB=$!
      if wait_until 20 grep -q . "$display_file"; then
        export DISPLAY=":$(head -n1 "$display_file")"
        if wait_until 20 xdpyinfo; then break; fi
      fi
      kill "$WINE_SESSION_XVFB" 2>/dev/null
      WINE_SESSION_XVFB=
    done
    [ -n "$WINE_SESSION_XVFB" ] || { echo "Xvfb did not start" >&2; return 1; }
  else
    unset DISPLAY
  fi
  wineserver -p
}

wine_session_stop() {
  [ -n "${WINE_SESSION_DIR:-}" ] || return 0
  [ -f "$WINE_SESSION_DIR/restarts" ] && cat "$WINE_SESSION_DIR/restarts" >&2
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
  fi
  if [ -n "${WINE_SESSION_XVFB:-}" ]; then
    kill "$WINE_SESSION_XVFB" 2>/dev/null
    wait "$WINE_SESSION_XVFB" 2>/dev/null
  fi
  rm -rf "$WINE_SESSION_DIR"
  WINE_SESSION_DIR=
}
