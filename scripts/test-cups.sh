#!/usr/bin/env bash
# A private CUPS server for the print-queue tests, sourced by test.sh.
#
#   start_test_cups   starts cupsd in the foreground of a background job, with
#                     its own configuration, spool, logs and socket in a fresh
#                     temporary folder, and exports CUPS_SERVER (the socket),
#                     HORUNDA_CUPS_DIR (the folder) and HORUNDA_REQUIRE_CUPS=1
#                     for the tests; the tests add and remove their own queues
#                     (a file device writing to /dev/null; the server keeps
#                     each job's document in its spool).
#   stop_test_cups    stops that cupsd and removes the folder.
#
# The machine's own CUPS, if any, is not touched.

start_test_cups() {
  if ! command -v cupsd >/dev/null 2>&1; then
    echo "test-cups: cupsd not found (install the cups package)" >&2
    return 1
  fi
  HORUNDA_CUPS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/horunda-cups.XXXXXX")
  local d=$HORUNDA_CUPS_DIR
  mkdir -p "$d/conf" "$d/spool/tmp" "$d/cache" "$d/state" "$d/log"
  cat >"$d/conf/cupsd.conf" <<CONF
Listen $d/cups.sock
LogLevel warn
Browsing No
WebInterface No
PreserveJobFiles Yes
PreserveJobHistory Yes
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$d/conf/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $d/conf
RequestRoot $d/spool
TempDir $d/spool/tmp
CacheDir $d/cache
StateDir $d/state
ErrorLog $d/log/error_log
AccessLog $d/log/access_log
PageLog $d/log/page_log
CONF
  cupsd -f -c "$d/conf/cupsd.conf" -s "$d/conf/cups-files.conf" >"$d/log/cupsd.out" 2>&1 &
  HORUNDA_CUPS_PID=$!
  export CUPS_SERVER="$d/cups.sock" HORUNDA_CUPS_DIR HORUNDA_REQUIRE_CUPS=1
  local i
  for i in $(seq 1 100); do
    if lpstat -r 2>/dev/null | grep -q "is running"; then
      return 0
    fi
    if ! kill -0 "$HORUNDA_CUPS_PID" 2>/dev/null; then
      break
    fi
    sleep 0.1
  done
  echo "test-cups: the private cupsd did not start:" >&2
  cat "$d/log/cupsd.out" "$d/log/error_log" >&2 2>/dev/null || true
  stop_test_cups
  return 1
}

stop_test_cups() {
  if [ -n "${HORUNDA_CUPS_PID:-}" ]; then
    kill "$HORUNDA_CUPS_PID" 2>/dev/null || true
    wait "$HORUNDA_CUPS_PID" 2>/dev/null || true
    HORUNDA_CUPS_PID=
  fi
  if [ -n "${HORUNDA_CUPS_DIR:-}" ] && [ -d "$HORUNDA_CUPS_DIR" ]; then
    rm -rf "$HORUNDA_CUPS_DIR"
  fi
}
