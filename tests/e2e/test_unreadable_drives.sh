#!/usr/bin/env bash
# A drive whose directory the user may not read (access refused, error 70): for every report
# program as the register's drive and as the report drive, and for LBGRAPH as the totals
# file's drive, the error report shows 70 with its step; never a not-found screen or a
# listing read from nothing, never "---REPORT PREPARED---".
source "$(dirname "$0")/lib.sh"
lb_init unreadable_drives "${1:-}"

lb_one_check_disks C E
cp "$DRIVES/B/HOUSE.LBD" "$DRIVES/E/HOUSE.LBD"
lb_one_check_totals "$DRIVES/E/HOUSE.CTD"

# Root reads every directory: as root the programs run as nobody, over a tree nobody may
# change but for the drive made unreadable.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv > /dev/null || { echo "SKIP $TEST_NAME: running as root without setpriv"; exit 0; }
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chmod a+rwx "$WORK"
  chmod -R a+rwX "$DRIVES"
fi
LB_CLEANUP_HOOKS+=('chmod -R u+rwX "$DRIVES" 2>/dev/null')

# program | keys up to the moment the unreadable drive is used (E the register's drive, C the
# report drive)
CASES=(
  "LBSERIAL|register drive|E|\\rHOUSE\\rE"
  "LBSUMS|register drive|E|\\rHOUSE\\rE"
  "LBCHRON|register drive|E|\\rHOUSE\\rE"
  "LBPAYEE|register drive|E|\\rHOUSE\\rE"
  "LBKINDS|register drive|E|\\rHOUSE\\rHOUSE\\rE"
  "LBSERIAL|report drive|C|\\rHOUSE\\rBHOUSE\\rC"
  "LBSUMS|report drive|C|\\rHOUSE\\rBHOUSE\\rC"
  "LBCHRON|report drive|C|\\rHOUSE\\rBHOUSE\\rCD\\r"
  "LBPAYEE|report drive|C|\\rHOUSE\\rBHOUSE\\rCND"
  "LBKINDS|report drive|C|\\rHOUSE\\rHOUSE\\rBCD"
  "LBGRAPH|totals file's drive|E|\\rHOUSE\\rHOUSE\\rE"
)
for entry in "${CASES[@]}"; do
  IFS='|' read -r program what drive keys <<<"$entry"
  case_begin "$program: the $what unreadable: error 70"
  chmod 000 "$DRIVES/$drive"
  lb_run "$keys" "${as_user[@]}" "$BIN/$program"
  chmod a+rwx "$DRIVES/$drive"
  grep -Eq "^ {14}\*\*\* ERROR NUMBER  70  AT LINE NUMBER:  [0-9]+  \*\*\*$" "$SCREEN" ||
    case_err "no error 70 line; the last screen:"$'\n'"$(snapshot "$SCREEN" -1 | grep -v '^$')"
  for never in "FILE NOT FOUND ON THAT DRIVE" "NO FILE OF THAT TYPE" "NO FILES OF THAT TYPE" \
    "NO FILES LIKE THAT" "---REPORT PREPARED---" "What SYMBOL"; do
    expect_no_screens_line "$what" "$SCREEN" "$never"
  done
  case_end
done

lb_finish
