#!/usr/bin/env bash
# LBKINDS reports and category totals files compared byte for byte with files written out by
# hand: categories in code order with their banners and subtotal lines (code 0, code 72 and
# 75, a label with a leading space, labels of 40 and 72 characters), deposits outweighing
# checks, a category whose only record is rejected, the unended line a rejected record
# leaves, special descriptions, "%" forms, an empty register, and the printer.
source "$(dirname "$0")/lib.sh"
lb_init lbkinds_report "${1:-}"

lb_program_disk B
lb_drives B C

NAME40="UTILITIES: GAS, WATER, POWER AND PHONES!"
NAME72="HOUSEHOLD REPAIRS, FURNITURE, APPLIANCES, GARDEN, YARD AND POOL WORK ALL"
[ ${#NAME40} = 40 ] && [ ${#NAME72} = 72 ] || { echo "FAIL lbkinds_report: fixture names"; exit 1; }

# The register in an order of its own: the report must come out by category code, then date,
# then check number. Fields: number, date, payee, group, amount, category, special description.
lb_make register "$DRIVES/B/HOUSE.LBD" <<EOF
1101	82-01-15	GROCER	FOOD	123.45	1	0
2103	82-04-02	ARCHITECT		4500000	7	0
1110	82-05-02	ODD CODE		3.5	75	0
1104	82-02-03	FREE SAMPLE		0	1	0
1102	82-01-20	BAKER		6.55	1	1
30	82-01-16	VOIDED		-99	1	1
1109	82-05-01	MYSTERY		12	72	0
2101	82-01-31	EMPLOYER	WORK	-1500	2	0
1106	82-02-05	UNION DUES		25	2	0
1103	82-02-01	RETURNED MILK		-1.25	1	0
7	82-03-01	NO CHECK NUMBER		50	5	0
1107	82-02-10	PLUMBER	HOME	310	3	0
1108	82-02-11	ROOFER		4000	4	0
2102	82-04-01	BUILDER		6000000	7	0
1105	82-03-10	BANK FEE		2.5	0	0
9999999	99-99-99	||||||||		0	1	0
EOF
# An empty register: only the end marker.
printf '9999999\t99-99-99\t||||||||\t\t0\t1\t0\n' | lb_make register "$DRIVES/B/EMPTY.LBD"
# LBKINDS prints the second line of each entry (the name); the first (the label) is not used.
lb_make categories "$DRIVES/B/HOUSE.CDE" <<EOF
FD	FOOD
SA	 SALARY, NET
UT	$NAME40
HH	$NAME72
GI	GIFTS
XX	UNUSED
HO	HOUSE
EOF
printf 'CK\tCHECKING\nSV\tSAVINGS\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
printf 'GOLDEN ANNIVERSARY CAKE, PAID IN TWO PARTS\n' | lb_make spcdesc "$DRIVES/B/SPCDESC"
cp "$DRIVES/B/HOUSE.LBD" "$WORK/HOUSE.LBD.orig"

line() { printf '%s\r\n' "$1"; }
spaces() { printf '%*s' "$1" ''; }
# The banner's pairs: "* " in front of the label, " *" behind it, N of each.
front() { local i; for ((i = 0; i < $1; i++)); do printf '* '; done; }
behind() { local i; for ((i = 0; i < $1; i++)); do printf ' *'; done; }
equals() { line "=========================================================================="; }

# DEST is disk or printer: the text field is 26 columns behind a space on disk, 25 on the
# printer. A rejected record leaves only its field, and the next output continues the line.
DEST=disk
field() {  # PAYEE GROUP
  if [ "$DEST" = disk ]; then printf ' %-19s%-6s ' "$1" "$2"; else printf ' %-19s%-6s' "$1" "$2"; fi
}

house_categories() {
  # Code 0: an empty label, 18 pairs on each side.
  line " "
  line "$(front 18)$(behind 18)"
  line " "
  line "$(field "BANK FEE" "")CK No:    105.0 ; 03-10-82 ;       \$2.50 "
  line "$(spaces 39)SUBTOTAL FOR :         \$2.50"
  equals
  # 1: n = (75 - 4) / 4 = 17. The record 30 (check number 0) is rejected: its field stays on
  # the line, its deposit counts nowhere and its special description is not written.
  line " "
  line "$(front 17)FOOD$(behind 17)"
  line " "
  line "$(field GROCER FOOD)CK No:    101.0 ; 01-15-82 ;     \$123.45 "
  line "$(field VOIDED "")$(field BAKER "")CK No:    102.0 ; 01-20-82 ;       \$6.55 "
  line "$(spaces 14)$(printf '%-64s' "GOLDEN ANNIVERSARY CAKE, PAID IN TWO PARTS")"
  line " "
  line "$(field "RETURNED MILK" "")CK No:    103.0 ; 02-01-82 ;(******\$1.25)"
  line "$(field "FREE SAMPLE" "")CK No:    104.0 ; 02-03-82 ;       \$0.00 "
  line "$(spaces 35)SUBTOTAL FOR FOOD:       \$128.75"
  equals
  # 2: a label with a leading space; the deposit outweighs the check.
  line " "
  line "$(front 15) SALARY, NET$(behind 15)"
  line " "
  line "$(field EMPLOYER WORK)SV No:    101.0 ; 01-31-82 ;(**\$1,500.00)"
  line "$(field "UNION DUES" "")CK No:    106.0 ; 02-05-82 ;      \$25.00 "
  line "$(spaces 27)SUBTOTAL FOR  SALARY, NET:(****\$1,475.00)"
  equals
  # 3: 40 characters, n = 8; the subtotal line starts at column 1, its amount at column 55.
  line " "
  line "$(front 8)$NAME40$(behind 8)"
  line " "
  line "$(field PLUMBER HOME)CK No:    107.0 ; 02-10-82 ;     \$310.00 "
  line "SUBTOTAL FOR $NAME40:       \$310.00"
  equals
  # 4: 72 characters, n = 0: the label and one " *".
  line " "
  line "$NAME72 *"
  line " "
  line "$(field ROOFER "")CK No:    108.0 ; 02-11-82 ;   \$4,000.00 "
  line "SUBTOTAL FOR $NAME72:     \$4,000.00"
  equals
  # 5: its only record is rejected (7 has no check number): the subtotal line continues the
  # record's unended line.
  line " "
  line "$(front 17)GIFTS$(behind 17)"
  line " "
  line "$(field "NO CHECK NUMBER" "")$(spaces 34)SUBTOTAL FOR GIFTS:         \$0.00"
  equals
  # 7: amounts and the subtotal in the "%" form.
  line " "
  line "$(front 17)HOUSE$(behind 17)"
  line " "
  line "$(field BUILDER "")SV No:    102.0 ; 04-01-82 ; %\$6,000,000.00 "
  line "$(field ARCHITECT "")SV No:    103.0 ; 04-02-82 ; %\$4,500,000.00 "
  line "$(spaces 34)SUBTOTAL FOR HOUSE: %\$10,500,000.00"
  equals
  # 72 and 75: outside the table, empty labels.
  line " "
  line "$(front 18)$(behind 18)"
  line " "
  line "$(field MYSTERY "")CK No:    109.0 ; 05-01-82 ;      \$12.00 "
  line "$(spaces 39)SUBTOTAL FOR :        \$12.00"
  equals
  line " "
  line "$(front 18)$(behind 18)"
  line " "
  line "$(field "ODD CODE" "")CK No:    110.0 ; 05-02-82 ;       \$3.50 "
  line "$(spaces 39)SUBTOTAL FOR :         \$3.50"
  equals
}

# The HOUSE report to DEST for the period START to END, as the heading shows it.
house_report() {
  local i
  if [ "$DEST" = disk ]; then for i in 1 2 3 4 5; do line " "; done; fi
  line "                   REPORT OF CHECKS SORTED BY CATEGORY"
  line "                   FOR THE PERIOD OF $1 TO $2"
  house_categories
  line " "
  line " "
  line "   TOTAL OF ALL CHECKS =    %\$10,504,483.00"
  line "   TOTAL OF ALL DEPOSITS =(*****\$1,501.25)"
  line " "
  if [ "$DEST" = disk ]; then
    line "              *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =%\$10,502,981.75"
  else
    line "***"
    line " TOTAL OF ALL CHECKS LESS ALL DEPOSITS =%\$10,502,981.75"
  fi
}

# The HOUSE totals file: every category but 72 with its subtotal, then the trailer.
house_totals() {  # START END
  line " 0 "; line " 2.5 "
  line " 1 "; line " 128.75 "
  line " 2 "; line "-1475 "
  line " 3 "; line " 310 "
  line " 4 "; line " 4000 "
  line " 5 "; line " 0 "
  line " 7 "; line " 10500000 "
  line " 75 "; line " 3.5 "
  line "72"; line "73"; line "$1"; line "$2"; line "X"
}

after_run() {
  cmp -s "$DRIVES/B/HOUSE.LBD" "$WORK/HOUSE.LBD.orig" || case_err "HOUSE.LBD was changed"
  expect_absent "swap file" "$DRIVES/C/ZZYXTYTW.VEV"
  expect_status 0
}

case_begin "first report of HOUSE to disk: dates asked, report and totals file byte for byte"
# Enter at the introduction, category file, register name, drive key, the two dates, report
# drive, destination D, then X at the return menu.
lb_run '\rHOUSE\rHOUSE\rB1-1-82\r12-31-82\rCDX' "$BIN/LBKINDS"
DEST=disk house_report "1-1-82" "12-31-82" > "$WORK/expected"
expect_bytes "C:HOUSE.CAT" "$DRIVES/C/HOUSE.CAT" "$WORK/expected"
house_totals "1-1-82" "12-31-82" > "$WORK/expected"
expect_bytes "B:HOUSE.CTD" "$DRIVES/B/HOUSE.CTD" "$WORK/expected"
expect_absent "no totals file on the report drive" "$DRIVES/C/HOUSE.CTD"
expect_screens_line "end of report" "$SCREEN" "$(at 15 "---REPORT PREPARED---")"
after_run
case_end

case_begin "the sort request of LBKINDS"
printf '2\\A\\C\\B\\HOUSE.LBD\\C\\NEWSORT\\0\\53\\N\\N\\C\\50\\2\\A\\I\\9\\8\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0\r\n' \
  > "$WORK/expected"
expect_bytes "A:\$\$\$\$\$\$\$\$.PRM" "$DRIVES/A/\$\$\$\$\$\$\$\$.PRM" "$WORK/expected"
case_end

case_begin "HOUSE to the printer: no report file, the totals file all the same"
rm -f "$DRIVES/C/HOUSE.CAT" "$DRIVES/B/HOUSE.CTD"
# The stored dates this time (8-character fields, trailing blanks kept); P, then Enter at the
# printer prompt.
lb_run '\rHOUSE\rHOUSE\rBCP\rX' env LBPRINTER="$WORK/printer.out" "$BIN/LBKINDS"
DEST=printer house_report "1-1-82  " "12-31-82" > "$WORK/expected"
expect_bytes "printer" "$WORK/printer.out" "$WORK/expected"
expect_absent "no report file" "$DRIVES/C/HOUSE.CAT"
house_totals "1-1-82  " "12-31-82" > "$WORK/expected"
expect_bytes "B:HOUSE.CTD" "$DRIVES/B/HOUSE.CTD" "$WORK/expected"
expect_screens_line "printer prompt" "$SCREEN" "$(at 16 "*** TURN ON PRINTER THEN PRESS RETURN ***")"
after_run
case_end

case_begin "empty register: the closing block alone, a totals file of the trailer alone"
lb_run '\rHOUSE\rEMPTY\rB1-1-83\r12-31-83\rCDX' "$BIN/LBKINDS"
{
  line " "
  line " "
  line "   TOTAL OF ALL CHECKS =            \$0.00"
  line "   TOTAL OF ALL DEPOSITS =(*********\$0.00)"
  line " "
  line "              *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =       \$0.00"
} > "$WORK/expected"
expect_bytes "C:EMPTY.CAT" "$DRIVES/C/EMPTY.CAT" "$WORK/expected"
{ line "72"; line "73"; line "1-1-83"; line "12-31-83"; line "X"; } > "$WORK/expected"
expect_bytes "B:EMPTY.CTD" "$DRIVES/B/EMPTY.CTD" "$WORK/expected"
expect_no_screens_line "no sort-done line" "$SCREEN" "---SORT DONE, NOW WRITING YOUR REPORT---"
expect_screens_line "end of report" "$SCREEN" "$(at 15 "---REPORT PREPARED---")"
expect_status 0
case_end

case_begin "a new report replaces the older totals file; Enter after it starts at the category file"
printf 'OLD TOTALS THAT ARE LONGER THAN THE NEW ONES\r\n%.0s' {1..20} > "$DRIVES/B/EMPTY.CTD"
# Two reports in one run: after the first, Enter asks for the category file again.
lb_run '\rHOUSE\rEMPTY\rBCD\rHOUSE\rEMPTY\rBCDX' "$BIN/LBKINDS"
{ line "72"; line "73"; line "1-1-83  "; line "12-31-83"; line "X"; } > "$WORK/expected"
expect_bytes "B:EMPTY.CTD" "$DRIVES/B/EMPTY.CTD" "$WORK/expected"
expect_eq "reports prepared" "$(grep -c -- '---REPORT PREPARED---' "$SCREEN")" 2
expect_status 0
case_end

lb_finish
