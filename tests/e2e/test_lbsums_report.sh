#!/usr/bin/env bash
# LBSUMS reports compared byte for byte with files written out by hand: the amount order with
# equal amounts on one date and on two dates, deposits, a $0.00 check, rejected records whose
# amount part is left pending, a special description, the "%" form, an empty register and a
# rejected last record; bad sorted lists and descriptions through the error report. (The
# screen while the report is written is checked in tests/report_programs.)
source "$(dirname "$0")/lib.sh"
lb_init lbsums_report "${1:-}"

lb_program_disk B
lb_drives B C

# Fields: number, date, payee, group, amount, category, special description.
lb_make register "$DRIVES/B/HOUSE.LBD" <<'EOF'
1101	82-02-15	GROCER	FOOD	1234.5	1	0
1102	82-02-20	PAYCHECK	WORK	-200	2	0
1103	82-02-16	NOBODY		0	0	0
1105	82-03-01	SAMEDAY-B		50	1	0
1104	82-03-01	SAMEDAY-A		50	1	0
2201	82-01-10	EARLIER		50	3	1
0.5	82-01-01	BELOW ONE		10	1	0
30	82-01-02	CHECK NUMBER ZERO		-99	1	0
2202	82-03-02	LOTTERY	WIN	-50	2	0
3203	82-04-01	BIG HOUSE SELLER		1000000	3	0
9999999	99-99-99	||||||||		0	1	0
EOF
# The largest amount is a record that is not a check: its half line is ended by the totals.
lb_make register "$DRIVES/B/LAST.LBD" <<'EOF'
0.5	82-01-01	REJECTED		7	1	0
1101	82-01-01	ONLY		5	1	0
9999999	99-99-99	||||||||		0	1	0
EOF
printf '9999999\t99-99-99\t||||||||\t\t0\t1\t0\n' | lb_make register "$DRIVES/B/EMPTY.LBD"
# A check whose special description number is negative.
lb_make register "$DRIVES/B/BADDESC.LBD" <<'EOF'
1101	82-01-01	FIRST		1	1	0
1102	82-01-02	NEGATIVE		2	1	-1
9999999	99-99-99	||||||||		0	1	0
EOF
# Account 4 has no ACCTLST record and description 2 no SPCDESC record: such reads give zero bytes.
lb_make register "$DRIVES/B/NORECORD.LBD" <<'EOF'
4101	82-01-01	NO ACCOUNT		3	1	2
9999999	99-99-99	||||||||		0	1	0
EOF
printf 'FOOD\n SALARY, NET\nUTIL "X"  \n' | lb_make categories "$DRIVES/B/HOUSE.CDE"
printf 'CK\tCHECKING\nSV\tSAVINGS\nMM\tMONEY MARKET\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
printf 'ROOF REPAIR, DOWN PAYMENT\n' | lb_make spcdesc "$DRIVES/B/SPCDESC"
for name in HOUSE LAST EMPTY BADDESC NORECORD; do cp "$DRIVES/B/$name.LBD" "$WORK/$name.LBD.orig"; done
printf '%-10s%-8s%-8s' " 2" "2-5-82" "12-31-82" > "$DRIVES/B/FILEDATE"
printf '%-10s%-8s%-8s' "B:HOUSE" "2-5-82" "12-31-82" >> "$DRIVES/B/FILEDATE"

line() { printf '%s\r\n' "$1"; }
opening() {
  local i
  for i in 1 2 3 4 5; do line " "; done
  line "                   REPORT OF CHECKS SORTED BY CHECK AMOUNT"
  line "                   FOR THE PERIOD OF $1 TO $2"
  line " "
}

house_report() {
  opening "2-5-82  " "12-31-82"
  line " "
  line " (****\$200.00); CK No:    102.0 ;  SALARY, NET - PAYCHECK           WORK  02-20-82"
  line " "
  line " "    # account digit 3, check number 0: the amount part and a blank
  line " (*****\$99.00);  "
  line " "
  line " (*****\$50.00); SV No:    202.0 ;  SALARY, NET - LOTTERY            WIN   03-02-82"
  line " "
  line " "    # category 0: empty label
  line "        \$0.00 ; CK No:    103.0 ;  - NOBODY                   02-16-82"
  line " "
  line " "    # 0.5: account digit 0
  line "       \$10.00 ;  "
  line " "    # three checks of 50: by date, then on one date by number
  line "       \$50.00 ; SV No:    201.0 ; UTIL \"X\"   - EARLIER                  01-10-82"
  line "              ROOF REPAIR, DOWN PAYMENT                                       "
  line " "
  line " "
  line "       \$50.00 ; CK No:    104.0 ; FOOD - SAMEDAY-A                03-01-82"
  line " "
  line " "
  line "       \$50.00 ; CK No:    105.0 ; FOOD - SAMEDAY-B                03-01-82"
  line " "
  line " "
  line "    \$1,234.50 ; CK No:    101.0 ; FOOD - GROCER             FOOD  02-15-82"
  line " "
  line " "
  line "  %\$1,000,000.00 ; MM No:    203.0 ; UTIL \"X\"   - BIG HOUSE SELLER         04-01-82"
  line " "
  line " "
  line "   TOTAL OF ALL CHECKS =   %\$1,001,384.50"
  line "   TOTAL OF ALL DEPOSITS =(*****\$250.00)"
  line " "
  printf '%s' "              *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =%\$1,001,134.50"
}

last_report() {
  opening "1-1-83" "12-31-83"
  line " "
  line "        \$5.00 ; CK No:    101.0 ; FOOD - ONLY                     01-01-82"
  line " "
  line " "
  line "        \$7.00 ;  "   # ended by the first blank line of the totals
  line " "
  line "   TOTAL OF ALL CHECKS =          \$5.00"
  line "   TOTAL OF ALL DEPOSITS =(*******\$0.00)"
  line " "
  printf '%s' "              *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =       \$5.00"
}

empty_report() {
  line " "
  line " "
  line "   TOTAL OF ALL CHECKS =          \$0.00"
  line "   TOTAL OF ALL DEPOSITS =(*******\$0.00)"
  line " "
  printf '%s' "              *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =       \$0.00"
}

after_run() {  # STATUS
  local name
  for name in HOUSE LAST EMPTY BADDESC NORECORD; do
    cmp -s "$DRIVES/B/$name.LBD" "$WORK/$name.LBD.orig" || case_err "$name.LBD was changed"
  done
  expect_absent "swap file" "$DRIVES/C/ZZYXTYTW.VEV"
  expect_status "${1:-0}"
}

case_begin "HOUSE by amount: report file byte for byte"
lb_run '\rHOUSE\rBHOUSE\rCX' "$BIN/LBSUMS"
house_report > "$WORK/expected"
expect_bytes "C:HOUSE.AMD" "$DRIVES/C/HOUSE.AMD" "$WORK/expected"
expect_screens_line "end of report" "$SCREEN" "$(at 15 "---REPORT PREPARED---")"
after_run
case_end

case_begin "sort request: the amount key on the report drive"
printf '2\\A\\C\\B\\HOUSE.LBD\\C\\NEWSORT\\0\\53\\N\\N\\C\\42\\8\\A\\D\\9\\8\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0\r\n' \
  > "$WORK/expected"
expect_bytes "A:\$\$\$\$\$\$\$\$.PRM" "$DRIVES/A/\$\$\$\$\$\$\$\$.PRM" "$WORK/expected"
expect_exists "NEWSORT on the report drive" "$DRIVES/C/NEWSORT"
case_end

case_begin "return menu: Enter makes the next report afresh, M starts LB"
rm -f "$DRIVES/C/HOUSE.AMD"
lb_run '\rHOUSE\rBHOUSE\rC\rHOUSE\rBHOUSE\rCM' "$BIN/LBSUMS"
house_report > "$WORK/expected"
expect_bytes "C:HOUSE.AMD of the second report" "$DRIVES/C/HOUSE.AMD" "$WORK/expected"
expect_screens_line "LB started" "$SCREEN" "LB  Checkbook Main Menu"
after_run 2   # LB then waits for a key that never comes
case_end

case_begin "a rejected last record: its half line ended by the totals"
lb_run '\rLAST\rBHOUSE\r1-1-83\r12-31-83\rCX' "$BIN/LBSUMS"
last_report > "$WORK/expected"
expect_bytes "C:LAST.AMD" "$DRIVES/C/LAST.AMD" "$WORK/expected"
after_run
case_end

case_begin "empty register: the totals only, the net line unended"
lb_run '\rEMPTY\rBHOUSE\r1-1-83\r12-31-83\rCX' "$BIN/LBSUMS"
empty_report > "$WORK/expected"
expect_bytes "C:EMPTY.AMD" "$DRIVES/C/EMPTY.AMD" "$WORK/expected"
after_run
case_end

case_begin "negative special description number: error 63, the lines before it stay"
lb_run '\rBADDESC\rBHOUSE\r1-1-83\r12-31-83\rCX' "$BIN/LBSUMS"
{
  opening "1-1-83" "12-31-83"
  line " "
  line "        \$1.00 ; CK No:    101.0 ; FOOD - FIRST                    01-01-82"
  line " "
  line " "
  line "        \$2.00 ; CK No:    102.0 ; FOOD - NEGATIVE                 01-02-82"
} > "$WORK/expected"
expect_bytes "C:BADDESC.AMD" "$DRIVES/C/BADDESC.AMD" "$WORK/expected"
expect_screens_line "error report" "$SCREEN" "$(at 15 "*** ERROR NUMBER  63  AT LINE NUMBER:  620  ***")"
expect_no_screens_line "no end of report" "$SCREEN" "$(at 15 "---REPORT PREPARED---")"
after_run
case_end

case_begin "an account without an ACCTLST record and a description past SPCDESC's end: zero bytes"
lb_run '\rNORECORD\rBHOUSE\r1-1-83\r12-31-83\rCX' "$BIN/LBSUMS"
{
  opening "1-1-83" "12-31-83"
  line " "
  printf '        $3.00 ; \0\0 No:    101.0 ; FOOD - NO ACCOUNT               01-01-82\r\n'
  printf '              '; head -c 64 /dev/zero; printf '\r\n'
  line " "
  line " "
  line "   TOTAL OF ALL CHECKS =          \$3.00"
  line "   TOTAL OF ALL DEPOSITS =(*******\$0.00)"
  line " "
  printf '%s' "              *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =       \$3.00"
} > "$WORK/expected"
expect_bytes "C:NORECORD.AMD" "$DRIVES/C/NORECORD.AMD" "$WORK/expected"
after_run
case_end

# A sort engine that leaves a NEWSORT of its own making.
fake_engine() {  # NEWSORT_TEXT
  local dir
  dir=$(lb_bin_with LBSUMS)
  printf '#!/bin/sh\nprintf "%s" > "$LBDRIVES/C/NEWSORT"\n' "$1" > "$dir/SORT.EXE"
  chmod +x "$dir/SORT.EXE"
  echo "$dir"
}

case_begin "NEWSORT short or with a bad line: its error number, the lines before it stay"
# Each: the list, the error line, the check lines written before the failure.
for spec in '1\\r\\n|62|600|1' '1\\r\\n0\\r\\n|63|600|1' '1\\r\\n40000\\r\\n|6|600|1' '|62|600|0'; do
  IFS='|' read -r list number step checks <<< "$spec"
  bin=$(fake_engine "$list")
  rm -f "$DRIVES/C/HOUSE.AMD"
  lb_run '\rHOUSE\rBHOUSE\rCX' "$bin/LBSUMS"
  {
    if [ "$checks" = 1 ]; then
      opening "2-5-82  " "12-31-82"
      line " "
      line "    \$1,234.50 ; CK No:    101.0 ; FOOD - GROCER             FOOD  02-15-82"
    fi
  } > "$WORK/expected"
  expect_bytes "C:HOUSE.AMD for $list" "$DRIVES/C/HOUSE.AMD" "$WORK/expected"
  expect_screens_line "error for $list" "$SCREEN" \
    "$(at 15 "*** ERROR NUMBER  $number  AT LINE NUMBER:  $step  ***")"
  expect_no_screens_line "no end of report for $list" "$SCREEN" "$(at 15 "---REPORT PREPARED---")"
  after_run
done
case_end

lb_finish
