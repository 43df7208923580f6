#!/usr/bin/env bash
# koyomaru-stamp with the ICU-backed locale: the era calendar and names that --locale or the
# environment choose.   stamp_locale_test.sh <koyomaru-stamp>
set -u
stamp=$1
failures=0

# expect "<lines>" env-assignments... -- args...
expect() {
  local want=$1
  shift
  local assignments=()
  while [ "$1" != -- ]; do
    assignments+=("$1")
    shift
  done
  shift
  local got
  got=$(env -u LC_ALL -u LC_TIME -u LANG "${assignments[@]}" "$stamp" "$@" 2>&1)
  if [ "$got" != "$want" ]; then
    echo "FAIL: ${assignments[*]} koyomaru-stamp $*" >&2
    echo "  wanted: $want" >&2
    echo "  got:    $got" >&2
    failures=$((failures + 1))
  fi
}

era=('gggee/mm/dd(aaa)' 'ge/m/d')
expect $'令和01/05/01(水)\n令1/5/1' LANG=ja_JP.UTF-8 -- --at 2019-05-01T09:00:00 "${era[@]}"
expect $'平成31/04/30(火)\n平31/4/30' LANG=ja_JP.UTF-8 -- --at 2019-04-30T23:59:59 "${era[@]}"
expect $'平成01/01/08(日)' LANG=ja_JP.UTF-8 -- --at 1989-01-08T00:00:00 'gggee/mm/dd(aaa)'
expect $'昭和64/01/07(土) 1989/01/07 0:00:00' LANG=ja_JP.UTF-8 -- \
  --at 1989-01-07T00:00:00 'gggee/mm/dd(aaa) ddddd tt'
expect $'令和01/05/01(水)' LANG=C.UTF-8 -- --locale ja_JP --at 2019-05-01T09:00:00 'gggee/mm/dd(aaa)'
expect $'令和01/05/01(水)' LANG=en_US.UTF-8 LC_ALL=ja_JP.UTF-8 -- \
  --at 2019-05-01T09:00:00 'gggee/mm/dd(aaa)'
expect $'/05/01(Wed) 5/1/19 9:00:00 AM' LANG=ja_JP.UTF-8 -- \
  --locale en_US --at 2019-05-01T09:00:00 'gggee/mm/dd(aaa) c'
expect $'/05/01(Wed) 5/1/19 9:00:00 am' LANG=ja_JP.UTF-8 -- \
  --locale none --at 2019-05-01T09:00:00 'gggee/mm/dd(aaa) c'
expect $'koyomaru-stamp: 不明なロケールです: xx_YY' LANG=ja_JP.UTF-8 -- --locale xx_YY yyyy
expect $'koyomaru-stamp: unknown locale xx_YY' LANG=C.UTF-8 -- --locale xx_YY yyyy
# A locale with no era calendar: the era tokens vanish, and --check says which.
expect $'/05/01\n  1バイト目: 「ggg」は何も表示されません（このロケールには元号の暦がありません）
  4バイト目: 「ee」は何も表示されません（このロケールには元号の暦がありません）' LANG=ja_JP.UTF-8 -- \
  --check --locale en_US --at 2019-05-01T09:00:00 'gggee/mm/dd'
expect $'令和01/05/01' LANG=C.UTF-8 -- --check --locale ja_JP --at 2019-05-01T09:00:00 'gggee/mm/dd'

[ $failures -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "all locale checks of koyomaru-stamp passed"
