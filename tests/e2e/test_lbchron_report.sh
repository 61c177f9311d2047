#!/usr/bin/env bash
# LBCHRON reports compared byte for byte with files written out by hand: date groups with their
# banners, subtotals in both pictures, the balance carried from date to date and below zero,
# deposits only, equal amounts, rejected records and a date that holds only one, "%" forms,
# special descriptions, an account without an ACCTLST record, the beginning balance question
# with its refusals, month 00 ending the report, an empty register, the printer, and a report
# after one broken off by an error.
source "$(dirname "$0")/lib.sh"
lb_init lbchron_report "${1:-}"

lb_program_disk B
lb_drives B C

# Fields: number, date, payee, group, amount, category, special description. The register is in
# an order of its own: the report comes out by date, then payee name, then number.
lb_make register "$DRIVES/B/HOUSE.LBD" <<'EOF'
3301	82-02-25	TUITION		1000000	3	0
1102	82-02-15	PAYCHECK	WORK	-200	2	0
1105	82-02-20	BAKER		20	1	0
0	82-02-21	ZERO ACCOUNT		10	1	1
2201	82-02-16	SALARY		-1000	2	0
1103	82-02-15	ROOFER	HOME	100	72	1
30	82-02-20	CHECK NUMBER ZERO		99	1	1
1108	82-02-25	DENTIST		20	1	0
1101	82-02-15	GROCER	FOOD	45.5	1	0
1104	82-02-16	INTEREST		-5.25	2	0
1107	82-02-20	NOBODY		0	0	0
1106	82-02-20	BUTCHER		20	1	0
41	82-03-01	NO ACCOUNT		4	1	2
9999999	99-99-99	||||||||		0	1	0
EOF
# Month 00 in 83 sorts after every date of 82: the report ends there, and the record after it
# is never reported.
lb_make register "$DRIVES/B/STOP.LBD" <<'EOF'
1201	82-05-01	RENT		300	1	0
1202	82-06-30	REFUND		-2.5	1	0
1203	83-00-15	MONTHLESS		7	1	0
1204	83-01-05	LATER		8	1	0
9999999	99-99-99	||||||||		0	1	0
EOF
# A register whose first record is month 00: the heading, then the closing block at once.
lb_make register "$DRIVES/B/NOMONTH.LBD" <<'EOF'
1301	82-00-15	MONTHLESS		7	1	0
9999999	99-99-99	||||||||		0	1	0
EOF
printf '9999999\t99-99-99\t||||||||\t\t0\t1\t0\n' | lb_make register "$DRIVES/B/EMPTY.LBD"
# A negative special description number breaks the report off at that record.
lb_make register "$DRIVES/B/BROKEN.LBD" <<'EOF'
1101	82-01-10	FIRST		50	1	0
1102	82-01-11	SECOND		-70	1	-3
1103	82-01-12	THIRD		9	1	0
9999999	99-99-99	||||||||		0	1	0
EOF
printf 'FOOD\n SALARY, NET\nSCHOOL\n' | lb_make categories "$DRIVES/B/HOUSE.CDE"
printf 'CK\tCHECKING\nSV\tSAVINGS\nMM\tMONEY MARKET\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
printf 'ROOF REPAIR, DOWN PAYMENT\n' | lb_make spcdesc "$DRIVES/B/SPCDESC"
lb_make filedate "$DRIVES/B/FILEDATE" <<'EOF'
 7	1-1-82	1-2-82
ZERO
B:HOUSE	2-15-82	3-1-82
B:STOP	5-1-82	1-31-83
B:EMPTY	1-1-83	12-31-83
B:NOMONTH	1-1-82	12-31-82
B:BROKEN	1-10-82	1-12-82
EOF
for name in HOUSE STOP NOMONTH EMPTY BROKEN; do cp "$DRIVES/B/$name.LBD" "$WORK/$name.orig"; done

line() { printf '%s\r\n' "$1"; }
equals_line() { line "=========================================================================="; }
heading() {  # START END BALANCE_FIELD
  local i
  for i in 1 2 3 4 5; do line " "; done
  line "                   REPORT OF CHECKS SORTED BY CHECK DATE"
  line "                   FOR THE PERIOD OF $1 TO $2"
  line " "
  line " "
  line "       --- BEGINNING BALANCE IS:$3  ---"
}
banner() {  # PRINTED_DATE: 16 pairs of "* " in front, 16 of " *" behind
  line "* * * * * * * * * * * * * * * * $1 * * * * * * * * * * * * * * * *"
}

# HOUSE with a beginning balance of 1,000.00.
house_report() {
  heading "2-15-82 " "3-1-82  " '   $1,000.00'
  line " "
  banner "02-15-82"
  line " "
  line '02-15-82 - CK No:    101.0 ; FOOD ; GROCER             FOOD        $45.50 '
  line " "
  line '02-15-82 - CK No:    102.0 ;  SALARY, NET ; PAYCHECK           WORK  (****$200.00)'
  line " "    # category 72: an empty label; then its special description, 64 characters
  line '02-15-82 - CK No:    103.0 ;  ; ROOFER             HOME       $100.00 '
  line "              ROOF REPAIR, DOWN PAYMENT                                       "
  line " "
  line '       SUBTOTAL FOR 02-15-82: (******$54.50)'
  line " "
  line '              BALANCE AT CLOSE OF 02-15-82 =     $1,054.50'
  equals_line
  line " "    # deposits only: the subtotal in parentheses, the balance rises
  banner "02-16-82"
  line " "
  line '02-16-82 - CK No:    104.0 ;  SALARY, NET ; INTEREST                 (******$5.25)'
  line " "
  line '02-16-82 - SV No:    201.0 ;  SALARY, NET ; SALARY                   (**$1,000.00)'
  line " "
  line '       SUBTOTAL FOR 02-16-82: (***$1,005.25)'
  line " "
  line '              BALANCE AT CLOSE OF 02-16-82 =     $2,059.75'
  equals_line
  line " "    # equal amounts on one date; check number 0 leaves its date column; a $0.00 check
  banner "02-20-82"
  line " "
  line '02-20-82 - CK No:    105.0 ; FOOD ; BAKER                          $20.00 '
  line " "
  line '02-20-82 - CK No:    106.0 ; FOOD ; BUTCHER                        $20.00 '
  line " "
  line '02-20-82 -  '
  line '02-20-82 - CK No:    107.0 ;  ; NOBODY                          $0.00 '
  line " "
  line '       SUBTOTAL FOR 02-20-82:        $40.00'
  line " "
  line '              BALANCE AT CLOSE OF 02-20-82 =     $2,019.75'
  equals_line
  line " "    # account digit 0 is the date's only record: a zero subtotal, the balance unchanged
  banner "02-21-82"
  line " "
  line '02-21-82 -  '
  line '       SUBTOTAL FOR 02-21-82:         $0.00'
  line " "
  line '              BALANCE AT CLOSE OF 02-21-82 =     $2,019.75'
  equals_line
  line " "    # the same amount on a second date; a "%" amount and subtotal; the balance below zero
  banner "02-25-82"
  line " "
  line '02-25-82 - CK No:    108.0 ; FOOD ; DENTIST                        $20.00 '
  line " "
  line '02-25-82 - MM No:    301.0 ; SCHOOL ; TUITION                   %$1,000,000.00 '
  line " "
  line '       SUBTOTAL FOR 02-25-82:  %$1,000,020.00'
  line " "
  line '              BALANCE AT CLOSE OF 02-25-82 =  -$998,000.25'
  equals_line
  line " "    # account 4 has no ACCTLST record and description 2 none in SPCDESC: zero bytes
  banner "03-01-82"
  line " "
  printf '03-01-82 - \0\0 No:      1.0 ; FOOD ; NO ACCOUNT                      $4.00 \r\n'
  printf '              '; head -c 64 /dev/zero; printf '\r\n'
  line " "
  line '       SUBTOTAL FOR 03-01-82:         $4.00'
  line " "
  line '              BALANCE AT CLOSE OF 03-01-82 =  -$998,004.25'
  equals_line
  line " "
  line " "
  line '   TOTAL OF ALL CHECKS =   %$1,000,209.50'
  line '   TOTAL OF ALL DEPOSITS =(***$1,205.25)'
  line " "
  line '              ***   TOTAL OF ALL CHECKS LESS ALL DEPOSITS =  $999,004.25'
}

# STOP with an empty balance answer (0): two dates, then month 00 ends the report.
stop_report() {
  heading "5-1-82  " "1-31-83 " '       $0.00'
  line " "
  banner "05-01-82"
  line " "
  line '05-01-82 - CK No:    201.0 ; FOOD ; RENT                          $300.00 '
  line " "
  line '       SUBTOTAL FOR 05-01-82:       $300.00'
  line " "
  line '              BALANCE AT CLOSE OF 05-01-82 =      -$300.00'
  equals_line
  line " "
  banner "06-30-82"
  line " "
  line '06-30-82 - CK No:    202.0 ; FOOD ; REFUND                   (******$2.50)'
  line " "
  line '       SUBTOTAL FOR 06-30-82: (*******$2.50)'
  line " "
  line '              BALANCE AT CLOSE OF 06-30-82 =      -$297.50'
  equals_line
  line " "    # the space line that opens the month-00 date, then the closing block
  line " "
  line " "
  line '   TOTAL OF ALL CHECKS =        $300.00'
  line '   TOTAL OF ALL DEPOSITS =(*******$2.50)'
  line " "
  line '              ***   TOTAL OF ALL CHECKS LESS ALL DEPOSITS =      $297.50'
}

zero_totals() {
  line " "
  line " "
  line '   TOTAL OF ALL CHECKS =          $0.00'
  line '   TOTAL OF ALL DEPOSITS =(*******$0.00)'
  line " "
  line '              ***   TOTAL OF ALL CHECKS LESS ALL DEPOSITS =        $0.00'
}

# The keys from the introduction to the destination key for register NAME, report drive C.
to_destination() { printf '\r%s\rBHOUSE\rC' "$1"; }

after_run() {  # the registers untouched, no swap file left, exit status 0
  local name
  for name in HOUSE STOP NOMONTH EMPTY BROKEN; do
    cmp -s "$DRIVES/B/$name.LBD" "$WORK/$name.orig" || case_err "$name.LBD was changed"
  done
  expect_absent "swap file" "$DRIVES/C/ZZYXTYTW.VEV"
  expect_status 0
}

case_begin "HOUSE to disk: 1,000 and \$1000 refused, 1000 taken; the report byte for byte"
lb_run "$(to_destination HOUSE)D1,000\r\$1000\r1000\rX" "$BIN/LBCHRON"
house_report > "$WORK/expected"
expect_bytes "C:HOUSE.DTE" "$DRIVES/C/HOUSE.DTE" "$WORK/expected"
after_run
case_end

case_begin "the balance question below the announcement; each refusal asks again"
n=$(snapshot_with "$SCREEN" "BALANCE In Your Account As Of")
first=$(snapshot "$SCREEN" "${n:-1}")
expect_screen "the question" "$first" "$(screen \
  2 "$(at 15 "Create Report On Disk (D) Or Printer (P)?")" \
  3 "$(at 15 "D")" \
  5 "$(at 15 "I Will Save Your Report As C:HOUSE.DTE")" \
  7 "$(at 15 "BALANCE In Your Account As Of")" \
  8 "$(at 15 "The Beginning Of This Report?")" \
  10 "    ?")"
second=$(snapshot "$SCREEN" "$(snapshot_with "$SCREEN" "?Redo from start")")
expect_row "1,000 stays" "$second" 10 "    ? 1,000"
expect_row "refused" "$second" 11 "?Redo from start"
expect_row "asked again" "$second" 12 "    ?"
last=$(snapshot "$SCREEN" "$(snapshot_with "$SCREEN" "    ? 1000")")
expect_row "\$1000 refused" "$last" 13 "?Redo from start"
expect_row "asked again, 1000 typed" "$last" 14 "    ? 1000"
case_end

case_begin "the sort request names the date, payee and number keys"
printf '2\\A\\C\\B\\HOUSE.LBD\\C\\NEWSORT\\0\\53\\N\\N\\C\\9\\8\\A\\A\\17\\19\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0\r\n' \
  > "$WORK/expected"
expect_bytes "A:\$\$\$\$\$\$\$\$.PRM" "$DRIVES/A/\$\$\$\$\$\$\$\$.PRM" "$WORK/expected"
case_end

case_begin "the end screen: REPORT PREPARED and the return menu"
expect_screen "last wait" "$(snapshot "$SCREEN" -2)" "$(screen \
  2 "$(at 15 "---REPORT PREPARED---")" \
  6 "$(at 15 "M  To Return To The MAIN Menu")" \
  7 "$(at 15 "S  To Return To The SORT Menu")" \
  8 "$(at 15 "X  To EXIT To The Operating System")" \
  10 "$(at 15 "RETURN  To PROCEED")")"
case_end

case_begin "HOUSE to the printer: the same bytes, no report file, the printer prompt"
rm -f "$DRIVES/C/HOUSE.DTE"
: > "$WORK/printer"
# p is the printer too; whatever is typed at the printer prompt is ignored.
LBPRINTER=$WORK/printer lb_run "$(to_destination HOUSE)pok\r1000\rX" "$BIN/LBCHRON"
house_report > "$WORK/expected"
expect_bytes "printer" "$WORK/printer" "$WORK/expected"
expect_absent "no report file" "$DRIVES/C/HOUSE.DTE"
n=$(snapshot_with "$SCREEN" "BALANCE In Your Account As Of")
expect_screen "printer prompt, then the balance question" "$(snapshot "$SCREEN" "${n:-1}")" "$(screen \
  2 "$(at 15 "Create Report On Disk (D) Or Printer (P)?")" \
  3 "$(at 15 "P")" \
  4 "$(at 16 "*** PRESS RETURN WHEN PRINTER READY ***   ok")" \
  6 "$(at 15 "BALANCE In Your Account As Of")" \
  7 "$(at 15 "The Beginning Of This Report?")" \
  9 "    ?")"
expect_no_screens_line "no announcement" "$SCREEN" "$(at 15 "I Will Save Your Report As C:HOUSE.DTE")"
after_run
case_end

case_begin "STOP: an empty balance is 0, month 00 ends the report with the closing block"
lb_run "$(to_destination STOP)D\rX" "$BIN/LBCHRON"
stop_report > "$WORK/expected"
expect_bytes "C:STOP.DTE" "$DRIVES/C/STOP.DTE" "$WORK/expected"
after_run
case_end

case_begin "NOMONTH: the first date has month 00, the heading and the closing block only"
lb_run "$(to_destination NOMONTH)D-12.5\rX" "$BIN/LBCHRON"
{ heading "1-1-82  " "12-31-82" '     -$12.50'; line " "; zero_totals; } > "$WORK/expected"
expect_bytes "C:NOMONTH.DTE" "$DRIVES/C/NOMONTH.DTE" "$WORK/expected"
after_run
case_end

case_begin "EMPTY: the closing block alone, no sort-done line; Enter asks again, x is the disk"
lb_run "$(to_destination EMPTY)\rx250\rX" "$BIN/LBCHRON"
zero_totals > "$WORK/expected"
expect_bytes "C:EMPTY.DTE" "$DRIVES/C/EMPTY.DTE" "$WORK/expected"
expect_no_screens_line "screens" "$SCREEN" "---SORT DONE, NOW WRITING YOUR REPORT---"
expect_eq "the destination question again after Enter" \
  "$(snapshot "$SCREEN" "$(snapshot_with "$SCREEN" "Create Report On Disk (D) Or Printer (P)?")")" \
  "$(snapshot "$SCREEN" $(($(snapshot_with "$SCREEN" "Create Report On Disk (D) Or Printer (P)?") + 1)))"
expect_screens_line "x echoed" "$SCREEN" "$(at 15 "x")"
after_run
case_end

case_begin "a negative description number breaks the report off; the next report starts at zero"
# BROKEN first: its second record's description cannot be read. The error report, Enter at the
# introduction, then STOP in the same program: every running value is back at zero.
lb_run "$(to_destination BROKEN)D100\r$(to_destination STOP)D\rX" "$BIN/LBCHRON"
{
  heading "1-10-82 " "1-12-82 " '     $100.00'
  line " "
  banner "01-10-82"
  line " "
  line '01-10-82 - CK No:    101.0 ; FOOD ; FIRST                          $50.00 '
  line " "
  line '       SUBTOTAL FOR 01-10-82:        $50.00'
  line " "
  line '              BALANCE AT CLOSE OF 01-10-82 =        $50.00'
  equals_line
  line " "
  banner "01-11-82"
  line " "
  line '01-11-82 - CK No:    102.0 ; FOOD ; SECOND                   (*****$70.00)'
} > "$WORK/expected"
expect_bytes "C:BROKEN.DTE keeps the lines written" "$DRIVES/C/BROKEN.DTE" "$WORK/expected"
expect_screens_line "error report" "$SCREEN" "$(at 15 "*** ERROR NUMBER  63  AT LINE NUMBER:  620  ***")"
error_at=$(snapshot_with "$SCREEN" "*** ERROR NUMBER ")
prepared_at=$(snapshot_with "$SCREEN" "---REPORT PREPARED---")
[ -n "$error_at" ] && [ "${prepared_at:-0}" -gt "$error_at" ] ||
  case_err "REPORT PREPARED (screen ${prepared_at:-none}) must come only after the error (screen ${error_at:-none})"
stop_report > "$WORK/expected"
expect_bytes "C:STOP.DTE after the error" "$DRIVES/C/STOP.DTE" "$WORK/expected"
after_run
case_end

lb_finish
