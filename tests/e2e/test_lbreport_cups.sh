#!/usr/bin/env bash
# The README's CUPS recipe end to end: a cupsd of the test's own (its own directories, a Unix
# socket of its own, no network) with a queue "office" whose backend keeps each job in a file;
# LBCHRON printing through LBPRINTER as the README gives it; the queue gets the report as
# UTF-8 text, byte for byte the printer's bytes decoded from code page 437.
source "$(dirname "$0")/lib.sh"
lb_init lbreport_cups "${1:-}"
README=$LB_E2E_DIR/../../README.md
CHECK="python3 $LB_E2E_DIR/report_view_check.py"

CUPSD=$(command -v cupsd || echo /usr/sbin/cupsd)
LPADMIN=$(command -v lpadmin || echo /usr/sbin/lpadmin)
for program in "$CUPSD" "$LPADMIN" lp lpstat; do
  command -v "$program" > /dev/null || { echo "SKIP $TEST_NAME: $program is not installed (Debian: cups)"; exit 0; }
done

# The scheduler's tree. The backend and the jobs run as the scheduler's user (lp when it runs
# as root), who must reach the tree through the test's directory.
chmod go+x "$WORK"
CUPS=$WORK/cups
mkdir -p "$CUPS"/{etc,spool,cache,state,log,bin/backend} && mkdir -m 1777 "$CUPS/tmp" "$CUPS/out"
for part in filter daemon cgi-bin notifier monitor driver; do
  [ -e "/usr/lib/cups/$part" ] && ln -s "/usr/lib/cups/$part" "$CUPS/bin/$part"
done
cat > "$CUPS/bin/backend/keep" <<'EOF_BACKEND'
#!/bin/sh
# Each job as it came, appended to the file the device URI names (keep:/path).
[ $# -eq 0 ] && { echo 'file keep "Unknown" "Jobs kept in a file"'; exit 0; }
if [ -n "${6:-}" ]; then cat -- "$6"; else cat; fi >> "${DEVICE_URI#keep:}"
EOF_BACKEND
chmod 755 "$CUPS/bin/backend/keep"
if [ "$(id -u)" -eq 0 ]; then
  user=lp group=lp system_group=root
else
  user=$(id -un) group=$(id -gn) system_group=$(id -gn)
fi
SOCKET=$CUPS/cups.sock
cat > "$CUPS/etc/cupsd.conf" <<EOF_CONF
LogLevel warn
Listen $SOCKET
Browsing Off
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
<Location />
Order Allow,Deny
Allow from all
</Location>
<Policy default>
<Limit All>
Order Allow,Deny
Allow from all
</Limit>
</Policy>
EOF_CONF
cat > "$CUPS/etc/cups-files.conf" <<EOF_FILES
ServerRoot $CUPS/etc
RequestRoot $CUPS/spool
CacheDir $CUPS/cache
StateDir $CUPS/state
TempDir $CUPS/tmp
ServerBin $CUPS/bin
DataDir /usr/share/cups
AccessLog $CUPS/log/access_log
ErrorLog $CUPS/log/error_log
PageLog $CUPS/log/page_log
Printcap $CUPS/printcap
User $user
Group $group
SystemGroup $system_group
EOF_FILES

export CUPS_SERVER=$SOCKET
"$CUPSD" -f -c "$CUPS/etc/cupsd.conf" -s "$CUPS/etc/cups-files.conf" > "$CUPS/log/stdout" 2>&1 &
CUPSD_PID=$!
LB_CLEANUP_HOOKS+=('kill "$CUPSD_PID" 2> /dev/null; wait "$CUPSD_PID" 2> /dev/null')
for ((i = 0; i < 200; i++)); do
  [ -S "$SOCKET" ] && lpstat -r 2> /dev/null | grep -q 'is running' && break
  kill -0 "$CUPSD_PID" 2> /dev/null || break
  sleep 0.05
done
if ! lpstat -r 2> /dev/null | grep -q 'is running'; then
  echo "SKIP $TEST_NAME: cupsd cannot run here: $(cat "$CUPS/log/stdout" "$CUPS/log/error_log" 2> /dev/null | grep -v '^W' | tail -2 | tr '\n' ' ')"
  exit 0
fi

lb_demo_disks
KEYS='\rHOUSE\rBHOUSE\rCP\r0\rX'

# The jobs of the queue are all done (at most 20 seconds).
jobs_done() {
  for ((i = 0; i < 400; i++)); do
    [ -z "$(lpstat -o office 2> /dev/null)" ] && return 0
    sleep 0.05
  done
  return 1
}

case_begin "the queue: a file-backed queue of the test's own cupsd"
"$LPADMIN" -p office -E -v "keep:$CUPS/out/office.txt" -m raw 2> "$WORK/err" || case_err "lpadmin: $(cat "$WORK/err")"
printf 'plain\n' | lp -d office > /dev/null
jobs_done || case_err "the first job never finished"
expect_eq "a job as it came" "$(cat "$CUPS/out/office.txt" 2> /dev/null)" "plain"
rm -f "$CUPS/out/office.txt"
case_end

case_begin "LBPRINTER as the README's CUPS recipe: the report in the queue as UTF-8 text"
recipe=$(grep -o 'LBPRINTER="|[^"]*lp -d office"' "$README" | head -1)
[ -n "$recipe" ] || case_err "the README gives no CUPS recipe"
recipe=${recipe#LBPRINTER=\"}
recipe=${recipe%\"}
recipe=${recipe//\$PWD\/build\/bin\//$BIN/}
[[ $recipe == "|$BIN/lbreport "* ]] || case_err "the recipe does not start with lbreport: [$recipe]"
printf '%b' "$KEYS" | LBDRIVES=$DRIVES LBPRINTER=$recipe "$BIN/LBCHRON" > /dev/null 2> "$WORK/err"
expect_eq "status" $? 0
expect_eq "standard error" "$(cat "$WORK/err")" ""
jobs_done || case_err "the job never finished: $(lpstat -o office)"
# The same report into a file: the bytes the printer got.
printf '%b' "$KEYS" | LBDRIVES=$DRIVES LBPRINTER="$WORK/printed.bin" "$BIN/LBCHRON" > /dev/null 2>&1
grep -aq 'TOTAL OF ALL CHECKS' "$WORK/printed.bin" || case_err "the printer got no report"
out=$($CHECK text "$WORK/printed.bin" "$CUPS/out/office.txt" 2>&1) || case_err "the queue's file: $out"
case_end

lb_finish
