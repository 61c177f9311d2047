#!/usr/bin/env bash
# The files of a report on a real disk: a long report over a longer old file, on a disk
# that fills up, and before another program is started; a sort engine that dies of a
# signal leaves no list to report from, and the report says so.
source "$(dirname "$0")/lib.sh"
lb_init report_files "${1:-}"

lb_program_disk B
lb_drives B C

# Fields: number, date, payee, group, amount, category, special description.
lb_make register "$DRIVES/B/HOUSE.LBD" <<'EOF'
1101	82-02-15	GROCER	FOOD	1234.5	1	0
1102	82-02-20	PAYCHECK	WORK	-25	2	0
9999999	99-99-99	||||||||		0	1	0
EOF
printf 'FOOD\nSALARY\n' | lb_make categories "$DRIVES/B/HOUSE.CDE"
# LONG: 3,000 checks of $1.00 on account 1, numbers 1,000 to 3,999, in a shuffled order.
for ((k = 1000; k < 4000; k++)); do printf '1%d\t82-02-15\tPAYEE %d\t\t1\t1\t0\n' $(((k * 7919) % 3000 + 1000)) $k; done |
  sed 's/PAYEE [0-9]*/PAYEE/' > "$WORK/long.txt"
printf '9999999\t99-99-99\t||||||||\t\t0\t1\t0\n' >> "$WORK/long.txt"
lb_make register "$DRIVES/B/LONG.LBD" < "$WORK/long.txt"
cp "$DRIVES/B/HOUSE.CDE" "$DRIVES/B/LONG.CDE"
printf 'CK\tCHECKING\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
printf '%-10s%-8s%-8s' " 3" "2-5-82" "12-31-82" > "$DRIVES/B/FILEDATE"
printf '%-10s%-8s%-8s' "B:HOUSE" "2-5-82" "12-31-82" >> "$DRIVES/B/FILEDATE"
printf '%-10s%-8s%-8s' "B:LONG" "2-5-82" "12-31-82" >> "$DRIVES/B/FILEDATE"

line() { printf '%s\r\n' "$1"; }
# The report of LONG: the opening, a blank line and the check line for each check by
# number, the totals.
long_report() {
  local i k
  for i in 1 2 3 4 5; do line " "; done
  line "                   REPORT OF CHECKS SORTED BY CHECK NUMBER"
  line "                 FOR THE PERIOD OF 2-5-82   TO 12-31-82"
  line " "
  for ((k = 1000; k < 4000; k++)); do
    line " "
    line " CK No:  ${k:0:1},${k:1}.0 ; FOOD ; PAYEE                    - 02-15-82 -       \$1.00"
  done
  line " "
  line " "
  line "   TOTAL OF ALL CHECKS =      \$3,000.00"
  line "   TOTAL OF ALL DEPOSITS =(*******\$0.00)"
  line " "
  line "    *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =    \$3,000.00"
}
long_report > "$WORK/long.expected"
prepared="$(at 15 "---REPORT PREPARED---")"

case_begin "a long report over a longer old file: exactly the new report, no old tail"
head -c 4000000 /dev/zero | tr '\0' 'o' > "$DRIVES/C/LONG.NBR"
lb_run '\rLONG\rBLONG\rCX' "$BIN/LBSERIAL"
expect_bytes "C:LONG.NBR" "$DRIVES/C/LONG.NBR" "$WORK/long.expected"
expect_screens_line "end of report" "$SCREEN" "$prepared"
expect_status 0
case_end

case_begin "the disk fills up in a long report: error 61 while writing, everything before it kept"
rm -f "$DRIVES/C/LONG.NBR"
# A limit of 100 blocks of 1,024 bytes on the files the program writes: the write past it
# fails as on a full disk.
lb_run '\rLONG\rBLONG\rCX' bash -c 'trap "" XFSZ; ulimit -f 100; exec "$0"' "$BIN/LBSERIAL"
head -c 102400 "$WORK/long.expected" > "$WORK/expected"
expect_bytes "C:LONG.NBR" "$DRIVES/C/LONG.NBR" "$WORK/expected"
expect_screens_line "the error" "$SCREEN" "$(at 15 "*** ERROR NUMBER  61  AT LINE NUMBER:  700  ***")"
expect_no_screens_line "no end of report" "$SCREEN" "$prepared"
case_end

case_begin "S after a long report starts LBMENU with the report complete on the disk"
rm -f "$DRIVES/C/LONG.NBR"
lb_run '\rLONG\rBLONG\rCS' "$BIN/LBSERIAL"
expect_bytes "C:LONG.NBR" "$DRIVES/C/LONG.NBR" "$WORK/long.expected"
expect_screens_line "the menu came" "$SCREEN" "$(at 15 "       To To Prepare Report, Press")"
expect_status 2
case_end

case_begin "SORT.EXE killed by SIGBUS: no NEWSORT, the not-on-disk message, the old list unread"
bin=$(lb_bin_with LBSERIAL)
printf '#!/bin/sh\nkill -BUS $$\n' > "$bin/SORT.EXE"
chmod +x "$bin/SORT.EXE"
printf '2\r\n1\r\n3\r\n' > "$DRIVES/C/NEWSORT"  # a list from an earlier sort
lb_run '\rHOUSE\rBHOUSE\rC' "$bin/LBSERIAL"
expect_screens_line "the message" "$SCREEN" "$(at 15 "*** THAT FILE NOT ON THIS DISK ***")"
expect_no_screens_line "no end of report" "$SCREEN" "---REPORT PREPARED---"
expect_absent "the old list" "$DRIVES/C/NEWSORT"
expect_status 2
case_end

lb_finish
