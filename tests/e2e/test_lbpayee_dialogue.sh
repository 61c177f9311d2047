#!/usr/bin/env bash
# LBPAYEE's own questions, scripted: the report kind (N, G, their lower-case keys, other keys
# that only ask again, Enter back to the report drive) and the destination (Enter back to the
# report kind with the report drive kept, the printer prompt).
source "$(dirname "$0")/lib.sh"
lb_init lbpayee_dialogue "${1:-}"

lb_program_disk B
lb_drives B C D
lb_make register "$DRIVES/B/HOUSE.LBD" <<'EOF'
1101	82-02-15	GROCER	FOOD	12.5	1	0
1102	82-02-16	PAYCHECK	WORK	-100	2	0
9999999	99-99-99	||||||||		0	1	0
EOF
printf 'FOOD\nSALARY\n' | lb_make categories "$DRIVES/B/HOUSE.CDE"
printf ' 3\t1-1-82\t12-31-82\nZERO\nB:HOUSE\t1-1-82\t12-31-82\n' | lb_make filedate "$DRIVES/B/FILEDATE"

# Keys up to the report drive: Enter at the introduction, name, drive, category file.
to_report_drive='\rHOUSE\rBHOUSE\r'
kind_question=$(screen 1 "$(at 15 "N For Report By Name,  G For Report By Group?")")
report_drive_question=$(screen 2 "$(at 15 "DRIVE To Save Your Report?")")
destination_question=$(screen 2 "$(at 15 "Report On Disk (D) Or Printer (P)?")")
clean_reports() { rm -f "$DRIVES"/[CD]/HOUSE.*; }

case_begin "introduction screen: banner, five blank lines, the two lines, the return menu"
lb_run '' "$BIN/LBPAYEE"
expect_screen "introduction" "$(snapshot "$SCREEN" 1)" "$(screen \
  1 "LBPAYEE  Checkbook Report By Payee Name Or Group" \
  7 "$(at 15 "This Is The Program To Sort Your Checks By")" \
  8 "$(at 15 "     PAYEE NAME")" \
  10 "$(at 15 "M  To Return To The MAIN Menu")" \
  11 "$(at 15 "S  To Return To The SORT Menu")" \
  12 "$(at 15 "X  To EXIT To The Operating System")" \
  14 "$(at 15 "RETURN  To PROCEED")")"
expect_status 2
case_end

case_begin "report kind: Q, 5 and Up only ask again, n reports by name"
clean_reports
lb_run "${to_report_drive}CQ5\e[AnDX" "$BIN/LBPAYEE"
n=$(snapshot_with "$SCREEN" "N For Report By Name")
if [ -z "$n" ]; then
  case_err "the report kind question was never shown"
else
  expect_screen "after the report drive" "$(snapshot "$SCREEN" "$n")" "$kind_question"
  expect_screen "after Q" "$(snapshot "$SCREEN" $((n + 1)))" "$kind_question"
  expect_screen "after 5" "$(snapshot "$SCREEN" $((n + 2)))" "$kind_question"
  expect_screen "after Up" "$(snapshot "$SCREEN" $((n + 3)))" "$kind_question"
  expect_screen "after n" "$(snapshot "$SCREEN" $((n + 4)))" "$destination_question"
fi
expect_exists "C:HOUSE.NME" "$DRIVES/C/HOUSE.NME"
expect_absent "C:HOUSE.GRP" "$DRIVES/C/HOUSE.GRP"
expect_status 0
case_end

# Enter at a question: the screen after the question's first showing is the one before it,
# and the answers given again make the report where they say.
back_case() {  # DESC KEYS QUESTION SCREEN_AFTER_ENTER WRITTEN NOT_WRITTEN
  case_begin "$1"
  clean_reports
  lb_run "$2" "$BIN/LBPAYEE"
  local n written=${5#"$DRIVES/"} not_written=${6#"$DRIVES/"}
  n=$(snapshot_with "$SCREEN" "$3")
  [ -n "$n" ] && expect_screen "after Enter" "$(snapshot "$SCREEN" $((n + 1)))" "$4"
  expect_exists "${written/\//:}" "$5"
  expect_absent "${not_written/\//:}" "$6"
  expect_status 0
  case_end
}
back_case "report kind: Enter goes back to the report drive, whose new answer is used" \
  "${to_report_drive}C\rDNDX" "N For Report By Name" "$report_drive_question" \
  "$DRIVES/D/HOUSE.NME" "$DRIVES/C/HOUSE.NME"
back_case "destination: Enter goes back to the report kind, the report drive kept" \
  "${to_report_drive}CN\rGDX" "Report On Disk (D) Or Printer (P)?" "$kind_question" \
  "$DRIVES/C/HOUSE.GRP" "$DRIVES/C/HOUSE.NME"

case_begin "destination p: the printer prompt, the report on the printer and no file"
clean_reports
LBPRINTER=$WORK/printer lb_run "${to_report_drive}CGp\rX" "$BIN/LBPAYEE"
n=$(snapshot_with "$SCREEN" "*** TURN ON PRINTER THEN PRESS RETURN ***")
if [ -z "$n" ]; then
  case_err "no printer prompt"
else
  expect_screen "printer prompt" "$(snapshot "$SCREEN" "$n")" \
    "$(screen 2 "  *** TURN ON PRINTER THEN PRESS RETURN ***")"
fi
expect_eq "printer's first line" "$(head -n 1 "$WORK/printer" 2> /dev/null | od -An -c | tr -s ' ')" \
  "$(printf '                   REPORT OF CHECKS SORTED BY GROUP\r\n' | od -An -c | tr -s ' ')"
expect_absent "C:HOUSE.GRP" "$DRIVES/C/HOUSE.GRP"
expect_status 0
case_end

case_begin "after a report, Enter at the return menu starts a new run at the register name"
clean_reports
lb_run "${to_report_drive}CND\r" "$BIN/LBPAYEE"
expect_screen "next run" "$(snapshot "$SCREEN" -1)" "$(screen \
  2 "$(at 15 "NAME Of The File Where You Saved The")" \
  3 "$(at 15 "Checks To Sort By PAYEE NAME?")")"
expect_status 2
case_end

lb_finish
