#!/usr/bin/env bash
# LBSUMS and LBSERIAL on one register: the amount order and the check-number order, rejected
# records whose description is not written (pending half lines in the amount report), $0.00 checks, deposits, equal amounts in
# date order and equal check numbers in payee order, an empty category
# label, a label with a leading blank and a comma, a special description, stored period dates
# with their trailing blanks; an empty register and a register whose last record is rejected.
source "$(dirname "$0")/lib.sh"
lb_init amount_number_reports "${1:-}"
lb_program_disk B
lb_drives B C
# Fields: number, date, payee, group, amount, category, special description.
lb_make register "$DRIVES/B/HOUSE.LBD" <<'DATA'
1101	82-02-15	GROCER	FOOD	10	1	0
1102	82-02-20	PAYCHECK	WORK	-200	2	0
2201	82-01-10	RENT		75	3	1
1103	82-03-01	BANK FEE		0	72	0
1105	82-03-05	SAMEDAY-B		10	1	0
1104	82-03-05	SAMEDAY-A		10	1	0
30	82-01-02	REJECTED		-99	1	1
2202	82-03-02	INTEREST		-50	2	0
1199	82-01-01	EARLY		10	1	0
2202	82-03-03	ADJUST		5	1	0
9999999	99-99-99	||||||||		0	1	0
DATA
lb_make register "$DRIVES/B/EMPTY.LBD" <<'DATA'
1	00-00-00	||||||||		0	5	0
DATA
lb_make register "$DRIVES/B/LAST.LBD" <<'DATA'
1101	82-01-01	ONLY		5	1	0
0.5	82-01-01	BELOW ONE		7	1	1
9999999	99-99-99	||||||||		0	1	0
DATA
lb_make categories "$DRIVES/B/CATS.CDE" <<'DATA'
FOOD
 PAY, NET
HOUSING
DATA
lb_make acctlst "$DRIVES/B/ACCTLST" <<'DATA'
CK	CHECKING
SV	SAVINGS
DATA
lb_make spcdesc "$DRIVES/B/SPCDESC" <<'DATA'
RENT FOR FEBRUARY
DATA
lb_make filedate "$DRIVES/B/FILEDATE" <<'DATA'
 3	2-15-82	3-31-82
B:HOUSE	2-15-82	3-31-82
B:EMPTY	1-1-82	12-31-82
DATA

# Each argument as one line ended by carriage return and line feed.
crlf() { printf '%s\r\n' "$@"; }
payee() { printf '%-19s%-6s' "$1" "$2"; }
B14='              '
DESC=$(printf '%-64s' 'RENT FOR FEBRUARY')

# Keys: Enter at the introduction menu, register name, register drive, category file,
# (dates when the register has no period yet), report drive, and X at the closing menu.
case_begin "LBSUMS: amount order, rejected deposit, \$0.00, description, stored dates"
lb_run "\r""HOUSE\r""B""CATS\r""C""X" "$BIN/LBSUMS"
expect_status 0
{
  crlf ' ' ' ' ' ' ' ' ' ' \
    "$B14     REPORT OF CHECKS SORTED BY CHECK AMOUNT" \
    "$B14     FOR THE PERIOD OF 2-15-82  TO 3-31-82 " \
    ' ' \
    ' ' \
    " (****\$200.00); CK No:    102.0 ;  PAY, NET - $(payee PAYCHECK WORK)02-20-82" \
    ' ' \
    ' ' \
    " (*****\$99.00);  " \
    ' ' \
    " (*****\$50.00); SV No:    202.0 ;  PAY, NET - $(payee INTEREST '')03-02-82" \
    ' ' \
    ' ' \
    "        \$0.00 ; CK No:    103.0 ;  - $(payee 'BANK FEE' '')03-01-82" \
    ' ' \
    ' ' \
    "        \$5.00 ; SV No:    202.0 ; FOOD - $(payee ADJUST '')03-03-82" \
    ' ' \
    ' ' \
    "       \$10.00 ; CK No:    199.0 ; FOOD - $(payee EARLY '')01-01-82" \
    ' ' \
    ' ' \
    "       \$10.00 ; CK No:    101.0 ; FOOD - $(payee GROCER FOOD)02-15-82" \
    ' ' \
    ' ' \
    "       \$10.00 ; CK No:    104.0 ; FOOD - $(payee SAMEDAY-A '')03-05-82" \
    ' ' \
    ' ' \
    "       \$10.00 ; CK No:    105.0 ; FOOD - $(payee SAMEDAY-B '')03-05-82" \
    ' ' \
    ' ' \
    "       \$75.00 ; SV No:    201.0 ; HOUSING - $(payee RENT '')01-10-82" \
    "$B14$DESC" \
    ' ' \
    ' ' \
    "   TOTAL OF ALL CHECKS =        \$120.00" \
    "   TOTAL OF ALL DEPOSITS =(*****\$250.00)" \
    ' '
  printf '%s' "$B14*** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =    -\$130.00"
} > "$WORK/expected.amd"
expect_bytes "HOUSE.AMD" "$DRIVES/C/HOUSE.AMD" "$WORK/expected.amd"
case_end

case_begin "LBSERIAL: check-number order, rejected record as one blank line, description"
lb_run "\r""HOUSE\r""B""CATS\r""C""X" "$BIN/LBSERIAL"
expect_status 0
{
  crlf ' ' ' ' ' ' ' ' ' ' \
    "$B14     REPORT OF CHECKS SORTED BY CHECK NUMBER" \
    "$B14   FOR THE PERIOD OF 2-15-82  TO 3-31-82 " \
    ' ' \
    ' ' \
    ' ' \
    " CK No:    101.0 ; FOOD ; $(payee GROCER FOOD)- 02-15-82 -      \$10.00" \
    ' ' \
    " CK No:    102.0 ;  PAY, NET ; $(payee PAYCHECK WORK)- 02-20-82 -(****\$200.00)" \
    ' ' \
    " CK No:    103.0 ;  ; $(payee 'BANK FEE' '')- 03-01-82 -       \$0.00" \
    ' ' \
    " CK No:    104.0 ; FOOD ; $(payee SAMEDAY-A '')- 03-05-82 -      \$10.00" \
    ' ' \
    " CK No:    105.0 ; FOOD ; $(payee SAMEDAY-B '')- 03-05-82 -      \$10.00" \
    ' ' \
    " CK No:    199.0 ; FOOD ; $(payee EARLY '')- 01-01-82 -      \$10.00" \
    ' ' \
    " SV No:    201.0 ; HOUSING ; $(payee RENT '')- 01-10-82 -      \$75.00" \
    "$B14$DESC" \
    ' ' \
    " SV No:    202.0 ; FOOD ; $(payee ADJUST '')- 03-03-82 -       \$5.00" \
    ' ' \
    " SV No:    202.0 ;  PAY, NET ; $(payee INTEREST '')- 03-02-82 -(*****\$50.00)" \
    ' ' \
    ' ' \
    "   TOTAL OF ALL CHECKS =        \$120.00" \
    "   TOTAL OF ALL DEPOSITS =(*****\$250.00)" \
    ' ' \
    "    *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =     -\$130.00"
} > "$WORK/expected.nbr"
expect_bytes "HOUSE.NBR" "$DRIVES/C/HOUSE.NBR" "$WORK/expected.nbr"
case_end

case_begin "empty register: only the totals, in both reports"
lb_run "\r""EMPTY\r""B""CATS\r""C""X" "$BIN/LBSUMS"
expect_status 0
{
  crlf ' ' ' ' \
    "   TOTAL OF ALL CHECKS =          \$0.00" \
    "   TOTAL OF ALL DEPOSITS =(*******\$0.00)" \
    ' '
  printf '%s' "$B14*** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =       \$0.00"
} > "$WORK/expected.amd"
expect_bytes "EMPTY.AMD" "$DRIVES/C/EMPTY.AMD" "$WORK/expected.amd"
lb_run "\r""EMPTY\r""B""CATS\r""C""X" "$BIN/LBSERIAL"
expect_status 0
crlf ' ' ' ' \
  "   TOTAL OF ALL CHECKS =          \$0.00" \
  "   TOTAL OF ALL DEPOSITS =(*******\$0.00)" \
  ' ' \
  "    *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =        \$0.00" > "$WORK/expected.nbr"
expect_bytes "EMPTY.NBR" "$DRIVES/C/EMPTY.NBR" "$WORK/expected.nbr"
case_end

case_begin "LBSUMS: a rejected last record's half line is ended by the totals; typed dates"
lb_run "\r""LAST\r""B""CATS\r""1-1-82\r""12-31-82\r""C""X" "$BIN/LBSUMS"
expect_status 0
{
  crlf ' ' ' ' ' ' ' ' ' ' \
    "$B14     REPORT OF CHECKS SORTED BY CHECK AMOUNT" \
    "$B14     FOR THE PERIOD OF 1-1-82 TO 12-31-82" \
    ' ' \
    ' ' \
    "        \$5.00 ; CK No:    101.0 ; FOOD - $(payee ONLY '')01-01-82" \
    ' ' \
    ' ' \
    "        \$7.00 ;  " \
    ' ' \
    "   TOTAL OF ALL CHECKS =          \$5.00" \
    "   TOTAL OF ALL DEPOSITS =(*******\$0.00)" \
    ' '
  printf '%s' "$B14*** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =       \$5.00"
} > "$WORK/expected.amd"
expect_bytes "LAST.AMD" "$DRIVES/C/LAST.AMD" "$WORK/expected.amd"
case_end

lb_finish
