#!/usr/bin/env bash
# The files of a report on a real disk: a sort engine that dies of a signal (as one whose
# register is cut under its mapping does) leaves no list to report from, and the report
# says so.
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
printf '%-10s%-8s%-8s' " 2" "2-5-82" "12-31-82" > "$DRIVES/B/FILEDATE"
printf '%-10s%-8s%-8s' "B:HOUSE" "2-5-82" "12-31-82" >> "$DRIVES/B/FILEDATE"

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
