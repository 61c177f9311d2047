#!/usr/bin/env bash
# Money added as the whole cents each line shows, in files compared byte for byte with files
# written out by hand: a register whose check of 0.30 and deposits of 0.10 and 0.20 balance
# nets to $0.00 (never "-$0.00"), such a category's totals entry is " 0 ", a category of
# 83,295.07 and -1,062.52 has the subtotal 82,232.55 in the report and " 82232.55 " in the
# totals file, and the chart drawn from that file.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/chart_lib.sh"
lb_init money_in_cents "${1:-}"

lb_program_disk B
lb_drives B C

# Fields: number, date, payee, group, amount, category, special description.
BALANCED="1101	26-01-05	CHECK		0.3	1	0
1102	26-01-05	DEPOSIT A		-0.1	1	0
1103	26-01-05	DEPOSIT B		-0.2	1	0"
UNEVEN="1104	26-01-06	LARGE		83295.07	2	0
1105	26-01-06	REFUND		-1062.52	2	0"
MARKER="9999999	99-99-99	||||||||		0	1	0"
printf '%s\n%s\n' "$BALANCED" "$MARKER" | lb_make register "$DRIVES/B/BAL.LBD"
printf '%s\n%s\n%s\n' "$BALANCED" "$UNEVEN" "$MARKER" | lb_make register "$DRIVES/B/HOUSE.LBD"
# Twelve categories for the chart's columns; the reports show FOOD and RENT (labels) or
# NAME 1 and NAME 2 (names).
printf '%s\n' FOOD RENT CAR GAS PHONE DOCTOR CLOTHES GIFTS TRAVEL BOOKS TAXES X '|' |
  lb_make categories "$DRIVES/B/HOUSE.CDE"
printf 'CK\tCHECKING\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
printf 'UNUSED\n' | lb_make spcdesc "$DRIVES/B/SPCDESC"
printf ' 4\t1-1-26\t12-31-26\nZERO\nB:BAL\t1-1-26\t12-31-26\nB:HOUSE\t1-1-26\t12-31-26\n' |
  lb_make filedate "$DRIVES/B/FILEDATE"

line() { printf '%s\r\n' "$1"; }
spaces() { printf '%*s' "$1" ''; }
pairs() { local i; for ((i = 0; i < $2; i++)); do printf '%s' "$1"; done; }
payee() { printf '%-25s' "$1"; }

case_begin "LBSERIAL: a balanced register nets to \$0.00"
lb_run '\rBAL\rBHOUSE\rCX' "$BIN/LBSERIAL"
expect_status 0
{
  for i in 1 2 3 4 5; do line " "; done
  line "                   REPORT OF CHECKS SORTED BY CHECK NUMBER"
  line "                 FOR THE PERIOD OF 1-1-26   TO 12-31-26"
  line " "
  line " "
  line " CK No:    101.0 ; FOOD ; $(payee CHECK)- 01-05-26 -       \$0.30"
  line " "
  line " CK No:    102.0 ; FOOD ; $(payee "DEPOSIT A")- 01-05-26 -(******\$0.10)"
  line " "
  line " CK No:    103.0 ; FOOD ; $(payee "DEPOSIT B")- 01-05-26 -(******\$0.20)"
  line " "
  line " "
  line "   TOTAL OF ALL CHECKS =          \$0.30"
  line "   TOTAL OF ALL DEPOSITS =(*******\$0.30)"
  line " "
  line "    *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =        \$0.00"
} > "$WORK/expected"
expect_bytes "C:BAL.NBR" "$DRIVES/C/BAL.NBR" "$WORK/expected"
case_end

case_begin "LBKINDS: subtotals of \$0.00 and \$82,232.55, totals entries 0 and 82232.55"
lb_run '\rHOUSE\rHOUSE\rBCDX' "$BIN/LBKINDS"
expect_status 0
{
  for i in 1 2 3 4 5; do line " "; done
  line "                   REPORT OF CHECKS SORTED BY CATEGORY"
  line "                   FOR THE PERIOD OF 1-1-26   TO 12-31-26"
  line " "
  line "$(pairs '* ' 17)NAME 1$(pairs ' *' 17)"
  line " "
  line " $(payee CHECK) CK No:    101.0 ; 01-05-26 ;       \$0.30 "
  line " $(payee "DEPOSIT A") CK No:    102.0 ; 01-05-26 ;(******\$0.10)"
  line " $(payee "DEPOSIT B") CK No:    103.0 ; 01-05-26 ;(******\$0.20)"
  line "$(spaces 33)SUBTOTAL FOR NAME 1:         \$0.00"
  line "$(pairs = 74)"
  line " "
  line "$(pairs '* ' 17)NAME 2$(pairs ' *' 17)"
  line " "
  line " $(payee LARGE) CK No:    104.0 ; 01-06-26 ;  \$83,295.07 "
  line " $(payee REFUND) CK No:    105.0 ; 01-06-26 ;(**\$1,062.52)"
  line "$(spaces 33)SUBTOTAL FOR NAME 2:    \$82,232.55"
  line "$(pairs = 74)"
  line " "
  line " "
  line "   TOTAL OF ALL CHECKS =       \$83,295.37"
  line "   TOTAL OF ALL DEPOSITS =(*****\$1,062.82)"
  line " "
  line "              *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =  \$82,232.55"
} > "$WORK/expected"
expect_bytes "C:HOUSE.CAT" "$DRIVES/C/HOUSE.CAT" "$WORK/expected"
printf ' 1 \r\n 0 \r\n 2 \r\n 82232.55 \r\n72\r\n73\r\n1-1-26  \r\n12-31-26\r\nX\r\n' > "$WORK/expected"
expect_bytes "B:HOUSE.CTD" "$DRIVES/B/HOUSE.CTD" "$WORK/expected"
case_end

case_begin "LBGRAPH: the chart drawn from that totals file"
lb_run "$(chart_keys HOUSE HOUSE:B:*:- C Title "Made by me" "Legend here")X" "$BIN/LBGRAPH"
expect_status 0
W=67
{
  crt "$(spaces 38)Title" "$(spaces 38)FOR 1-1-26   TO 12-31-26"
  empty 100000 90000
  row 80000 "$(cells $W '2:- - -#')"  # 82,232.55: above 75,000, half a step below 80,000
  rows "$(cells $W '7:*')" 70000 60000 50000 40000 30000 20000 18000 16000 14000 12000 \
    $LEVELS_10000 $LEVELS_2000 $LEVELS_1000 $LEVELS_100
  bottom "$(cells $W '7:*')"  # the balanced category's 0 has no bar
  labels $W "$(spread 6 'F!C!P!C!T!T!')" "$(spread 6 'O!A!H!L!R!A!')" "$(spread 6 'D!R!E!S!L!S!')" \
    "$(spread 6 ' ! ! ! ! ! !')" "$(spread 6 ' R G D G B X')" "$(spread 6 ' E A O I O  ')" \
    "$(spread 6 ' T S R S S X')"
  crt " " "    Legend here" "        Made by me"
} > "$WORK/expected"
expect_bytes "C:HOUSE.CRT" "$DRIVES/C/HOUSE.CRT" "$WORK/expected"
case_end

lb_finish
