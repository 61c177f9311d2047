#!/usr/bin/env bash
# LBSERIAL reports compared byte for byte with files written out by hand: check lines, rejected
# records, pictures in the "%" form, empty and odd category labels, a special description,
# a negative net total, an empty register, and the report period taken from FILEDATE or asked
# and appended to it.
source "$(dirname "$0")/lib.sh"
lb_init lbserial_report "${1:-}"

lb_program_disk B
lb_drives B C

# The register, in an order of its own: the report must come out by account and check number,
# then payee name. Fields: number, date, payee, group, amount, category, special description.
lb_make register "$DRIVES/B/HOUSE.LBD" <<'EOF'
1102	82-02-20	PAYCHECK	WORK	-25	2	0
1101	82-02-15	GROCER	FOOD	1234.5	1	0
0.5	82-01-01	BELOW ONE		10	1	0
2201	82-03-01	BIG HOUSE SELLER		1000000	3	0
30	82-01-02	CHECK NUMBER ZERO		99	1	0
1103	82-02-16	NOBODY		0	0	0
7	82-01-03	NO CHECK DIGITS		5	1	0
31234	82-03-04	ZETA		1	1	0
1104	82-12-31	ROOFER	HOME	100	72	1
2202	82-03-02	LOTTERY	WIN	-1001400	2	0
31234	82-03-05	ALPHA		2	1	0
-312	82-04-01	NEG NUMBER		3	1	0
41	82-05-01	NO ACCOUNT		4	1	2
9999999	99-99-99	||||||||		0	1	0
EOF
# An empty register: only the end marker, with category code 1. Its name on the disk is in
# lower case, as files copied from old disks often are; it is opened all the same.
printf '9999999\t99-99-99\t||||||||\t\t0\t1\t0\n' | lb_make register "$DRIVES/B/empty.lbd"
# Labels are taken whole: blanks, commas and quotes included.
printf 'FOOD\n SALARY, NET\nUTIL "X"  \n' | lb_make categories "$DRIVES/B/HOUSE.CDE"
printf 'CK\tCHECKING\nSV\tSAVINGS\nMM\tMONEY MARKET\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
printf 'ROOF REPAIR, DOWN PAYMENT\n' | lb_make spcdesc "$DRIVES/B/SPCDESC"
cp "$DRIVES/B/HOUSE.LBD" "$WORK/HOUSE.LBD.orig"
cp "$DRIVES/B/empty.lbd" "$WORK/EMPTY.LBD.orig"

line() { printf '%s\r\n' "$1"; }

# The HOUSE report for a period START to END (the texts as they stand in the heading).
house_report() {
  local i
  for i in 1 2 3 4 5; do line " "; done
  line "                   REPORT OF CHECKS SORTED BY CHECK NUMBER"
  line "                 FOR THE PERIOD OF $1 TO $2"
  line " "
  line " "    # -312: account 3, check 12
  line " MM No:     12.0 ; FOOD ; NEG NUMBER               - 04-01-82 -       \$3.00"
  line " "    # 0.5: not a check
  line " "    # 7: no check number
  line " "    # 30: check number 0
  line " "    # 41: account 4 has no ACCTLST record, description 2 no SPCDESC record: zero bytes
  printf ' \0\0 No:      1.0 ; FOOD ; NO ACCOUNT               - 05-01-82 -       $4.00\r\n'
  printf '              '; head -c 64 /dev/zero; printf '\r\n'
  line " "
  line " CK No:    101.0 ; FOOD ; GROCER             FOOD  - 02-15-82 -   \$1,234.50"
  line " "
  line " CK No:    102.0 ;  SALARY, NET ; PAYCHECK           WORK  - 02-20-82 -(*****\$25.00)"
  line " "    # category 0: empty label
  line " CK No:    103.0 ;  ; NOBODY                   - 02-16-82 -       \$0.00"
  line " "    # category 72: empty label; then the special description, 14 blanks and 64 characters
  line " CK No:    104.0 ;  ; ROOFER             HOME  - 12-31-82 -     \$100.00"
  line "              ROOF REPAIR, DOWN PAYMENT                                       "
  line " "
  line " SV No:    201.0 ; UTIL \"X\"   ; BIG HOUSE SELLER         - 03-01-82 - %\$1,000,000.00"
  line " "
  line " SV No:    202.0 ;  SALARY, NET ; LOTTERY            WIN   - 03-02-82 -(%\$1,001,400.00)"
  line " "    # equal numbers: by payee name
  line " MM No:  1,234.0 ; FOOD ; ALPHA                    - 03-05-82 -       \$2.00"
  line " "
  line " MM No:  1,234.0 ; FOOD ; ZETA                     - 03-04-82 -       \$1.00"
  line " "
  line " "
  line "   TOTAL OF ALL CHECKS =   %\$1,001,344.50"
  line "   TOTAL OF ALL DEPOSITS =(%\$1,001,425.00)"
  line " "
  line "    *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =      -\$80.50"
}

empty_report() {
  line " "
  line " "
  line "   TOTAL OF ALL CHECKS =          \$0.00"
  line "   TOTAL OF ALL DEPOSITS =(*******\$0.00)"
  line " "
  line "    *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =        \$0.00"
}

filedate_record() {  # KEY START END: one 26-byte record
  printf '%-10s%-8s%-8s' "$1" "$2" "$3"
}

# Common checks after a run: the registers untouched, no swap file left, exit status 0.
after_run() {
  cmp -s "$DRIVES/B/HOUSE.LBD" "$WORK/HOUSE.LBD.orig" || case_err "HOUSE.LBD was changed"
  cmp -s "$DRIVES/B/empty.lbd" "$WORK/EMPTY.LBD.orig" || case_err "empty.lbd was changed"
  expect_absent "swap file" "$DRIVES/C/ZZYXTYTW.VEV"
  expect_status 0
}

case_begin "first report of HOUSE: dates asked, report file byte for byte"
# Enter at the introduction, name, drive key, category file, the two dates, report drive, X.
lb_run '\rHOUSE\rBHOUSE\r2-5-82\r12-31-82\rCX' "$BIN/LBSERIAL"
house_report "2-5-82" "12-31-82" > "$WORK/expected"
expect_bytes "C:HOUSE.NBR" "$DRIVES/C/HOUSE.NBR" "$WORK/expected"
expect_screens_line "dates asked" "$SCREEN" "*** YOUR DATES NOT FOUND ***"
after_run
case_end

case_begin "sort request written to the program disk"
printf '2\\A\\C\\B\\HOUSE.LBD\\C\\NEWSORT\\0\\53\\N\\N\\C\\1\\8\\A\\D\\17\\19\\A\\A\\0\\N\\D\\1\\8\\D\\L\\1\\0\r\n' \
  > "$WORK/expected"
expect_bytes "A:\$\$\$\$\$\$\$\$.PRM" "$DRIVES/A/\$\$\$\$\$\$\$\$.PRM" "$WORK/expected"
case_end

case_begin "fresh FILEDATE after the first report: record 1 and record 3"
fd=$DRIVES/B/FILEDATE
expect_eq "FILEDATE size" "$(wc -c < "$fd" 2>/dev/null)" 78
filedate_record " 3" "2-5-82" "12-31-82" > "$WORK/expected"
head -c 26 "$fd" > "$WORK/record1"
expect_bytes "record 1" "$WORK/record1" "$WORK/expected"
filedate_record "B:HOUSE" "2-5-82" "12-31-82" > "$WORK/expected"
tail -c +53 "$fd" > "$WORK/record3"
expect_bytes "record 3" "$WORK/record3" "$WORK/expected"
case_end

case_begin "second report of HOUSE: stored dates, trailing blanks in the heading"
cp "$fd" "$WORK/FILEDATE.before"
# No date questions this time; the name typed in lower case is the same register.
lb_run '\rhouse\rbHOUSE\rCX' "$BIN/LBSERIAL"
house_report "2-5-82  " "12-31-82" > "$WORK/expected"
expect_bytes "C:HOUSE.NBR" "$DRIVES/C/HOUSE.NBR" "$WORK/expected"
expect_no_screens_line "no date questions" "$SCREEN" "STARTING DATE For This Report?"
expect_bytes "FILEDATE unchanged" "$fd" "$WORK/FILEDATE.before"
after_run
case_end

case_begin "empty register: the totals only, no sort-done message, FILEDATE entry appended"
lb_run '\rEMPTY\rBHOUSE\r1-1-83\r12-31-83\rCX' "$BIN/LBSERIAL"
empty_report > "$WORK/expected"
expect_bytes "C:EMPTY.NBR" "$DRIVES/C/EMPTY.NBR" "$WORK/expected"
expect_no_screens_line "screens" "$SCREEN" "---SORT DONE, NOW WRITING YOUR REPORT---"
expect_screens_line "end of report" "$SCREEN" "$(at 15 "---REPORT PREPARED---")"
{
  filedate_record " 4" "1-1-83" "12-31-83"
  tail -c +27 "$WORK/FILEDATE.before"
  filedate_record "B:EMPTY" "1-1-83" "12-31-83"
} > "$WORK/expected"
expect_bytes "FILEDATE" "$fd" "$WORK/expected"
after_run
case_end

# A FILEDATE of the old program: record 1 says records 1 to 7 are in use. Entries for other
# registers whose keys begin like B:HOUSE or are B:HOUSE cut short must not answer for it.
{
  filedate_record " 7" "1-1-80" "1-2-80"
  filedate_record "B:HOUSES" "1-1-81" "1-2-81"
  head -c 26 /dev/zero
  filedate_record "C:HOUSE" "1-1-84" "2-2-84"
  filedate_record "B:HOUS" "5-5-85" "6-6-86"
  filedate_record "B:HOUSE2" "7-7-87" "8-8-88"
  filedate_record "B:HOUSE" "3-1-82" "3-31-82"
} > "$WORK/FILEDATE.old"

case_begin "FILEDATE search: the entry for B:HOUSE itself, not B:HOUSES, B:HOUS or B:HOUSE2"
cp "$WORK/FILEDATE.old" "$fd"
lb_run '\rHOUSE\rBHOUSE\rCX' "$BIN/LBSERIAL"
house_report "3-1-82  " "3-31-82 " > "$WORK/expected"
expect_bytes "C:HOUSE.NBR" "$DRIVES/C/HOUSE.NBR" "$WORK/expected"
expect_bytes "FILEDATE unchanged" "$fd" "$WORK/FILEDATE.old"
after_run
case_end

case_begin "FILEDATE search stops at the record that record 1 names; the new entry goes after it"
# Record 1 now says 6: the entry in record 7 lies outside the search and is replaced.
{ filedate_record " 6" "1-1-80" "1-2-80"; tail -c +27 "$WORK/FILEDATE.old"; } > "$fd"
lb_run '\rHOUSE\rBHOUSE\r4-1-82\r4-30-82\rCX' "$BIN/LBSERIAL"
house_report "4-1-82" "4-30-82" > "$WORK/expected"
expect_bytes "C:HOUSE.NBR" "$DRIVES/C/HOUSE.NBR" "$WORK/expected"
{
  filedate_record " 7" "4-1-82" "4-30-82"
  head -c 156 "$WORK/FILEDATE.old" | tail -c +27
  filedate_record "B:HOUSE" "4-1-82" "4-30-82"
} > "$WORK/expected"
expect_bytes "FILEDATE" "$fd" "$WORK/expected"
after_run
case_end

lb_finish
