#!/usr/bin/env bash
# LBPAYEE's layout column by column on a second register: two checks of one payee on one date
# (ordered by check number), a payee of 19 characters, one of a single letter, one of two words
# with inner spaces in small letters, Safeway and SAFEWAY, an amount of 0, a record that is not a
# check with a description, a label that starts with a blank and holds a comma, a category
# without a label, an account without a record, a description past the end of SPCDESC, a group
# code with an inner blank and a blank one, and a stored start date with trailing blanks.
source "$(dirname "$0")/lib.sh"
lb_init lbpayee_layout "${1:-}"

lb_program_disk B
lb_drives B C

# Fields: number, date, payee, group, amount, category, special description.
lb_make register "$DRIVES/B/AUDIT.LBD" <<'REG'
1005	82-03-10	Safeway	FOOD	12.5	1	0
1003	82-03-10	Safeway	FOOD	7	1	1
1010	82-01-02	SAFEWAY		-50	2	0
2001	82-02-01	B	AB CD	0	3	0
5	82-02-02	B	AB CD	9	1	1
1234567	82-04-01	ABCDEFGHIJKLMNOPQRS	ZZ	1234.5	80	0
3007	82-05-05	x  y	FOOD	-2.5	1	5
9999999	99-99-99	||||||||	||||||	0	1	0
REG
printf 'FOOD\nPAY\n RENT, ETC\n' | lb_make categories "$DRIVES/B/AUDIT.CDE"
printf 'CK\tCHECKING\nSV\tSAVINGS\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
printf 'PAID IN CASH\n' | lb_make spcdesc "$DRIVES/B/SPCDESC"
printf '%s\n' $' 3\t3-1-82\t12-31-82' ZERO $'B:AUDIT\t3-1-82\t12-31-82' | lb_make filedate "$DRIVES/B/FILEDATE"

line() { printf '%s\r\n' "$1"; }
rep() { local i; for ((i = 0; i < $2; i++)); do printf '%s' "$1"; done; }
space_lines() { local i; for ((i = 0; i < $1; i++)); do printf ' \r\n'; done; }
equals() { rep '=' 74; printf '\r\n'; }
heading() {  # KIND TEXT
  line "                   REPORT OF CHECKS SORTED BY $1"
  line "                   FOR THE PERIOD OF 3-1-82   TO 12-31-82"
}
closing() {
  space_lines 2
  line "   TOTAL OF ALL CHECKS =       \$1,254.00"
  line "   TOTAL OF ALL DEPOSITS = (******\$52.50)"
  line " "
  line "     *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =    \$1,201.50"
}
paid_in_cash() { printf '              %-64s\r\n' "PAID IN CASH"; }
nul_description() { printf '              '; head -c 64 /dev/zero; printf '\r\n'; }

by_name() {  # LEADING (yes/no)
  [ "$1" = yes ] && space_lines 5
  heading "PAYEE NAME"
  space_lines 2
  line "* * * * * * * * * * * * * * ABCDEFGHIJKLMNOPQRS * * * * * * * * * * * * * *"
  line " "
  line "    CK No:234,567.0 ; 04-01-82 -  ;  ZZ        \$1,234.50"
  line " "
  line "                    SUBTOTAL FOR ABCDEFGHIJKLMNOPQRS:    \$1,234.50"
  equals
  space_lines 2
  line "* * * * * * * * * * * * * * * * * * B  * * * * * * * * * * * * * * * * * *"
  line " "
  line "    SV No:      1.0 ; 02-01-82 -  RENT, ETC ;  AB CD         \$0.00"
  line " "
  line " "
  line "                    SUBTOTAL FOR B :        \$0.00"
  equals
  space_lines 2
  line "* * * * * * * * * * * * * * * * SAFEWAY  * * * * * * * * * * * * * * * *"
  line " "
  line "    CK No:     10.0 ; 01-02-82 - PAY ;         (*****\$50.00)"
  line " "
  line "                    SUBTOTAL FOR SAFEWAY :(******\$50.00)"
  equals
  space_lines 2
  line "* * * * * * * * * * * * * * * * SAFEWAY  * * * * * * * * * * * * * * * *"
  line " "
  line "    CK No:      3.0 ; 03-10-82 - FOOD ;  FOOD          \$7.00"
  paid_in_cash
  line " "
  line "    CK No:      5.0 ; 03-10-82 - FOOD ;  FOOD         \$12.50"
  line " "
  line "                    SUBTOTAL FOR SAFEWAY :       \$19.50"
  equals
  space_lines 2
  line "* * * * * * * * * * * * * * * * * X Y  * * * * * * * * * * * * * * * * *"
  line " "
  printf '    \0\0 '; line "No:      7.0 ; 05-05-82 - FOOD ;  FOOD   (******\$2.50)"
  nul_description
  line " "
  line "                    SUBTOTAL FOR X Y :(*******\$2.50)"
  equals
  closing
}

by_group() {
  space_lines 5
  heading "GROUP"
  space_lines 2
  line " *  *  *  *  *  *  *  *  *  *  *        *  *  *  *  *  *  *  *  *  *  * *"
  line " "
  line "    CK No:     10.0 ; 01-02-82 - PAY ; SAFEWAY             ; (*****\$50.00)"
  line " "
  line "                                 SUBTOTAL FOR       :(******\$50.00)"
  equals
  space_lines 2
  line " *  *  *  *  *  *  *  *  *  *  * AB CD  *  *  *  *  *  *  *  *  *  *  * *"
  line " "
  line "    SV No:      1.0 ; 02-01-82 -  RENT, ETC ; B                   ;        \$0.00"
  line " "
  line " "
  line "                                 SUBTOTAL FOR AB CD :        \$0.00"
  equals
  space_lines 2
  line " *  *  *  *  *  *  *  *  *  *  * FOOD   *  *  *  *  *  *  *  *  *  *  * *"
  line " "
  line "    CK No:      3.0 ; 03-10-82 - FOOD ; Safeway             ;        \$7.00"
  paid_in_cash
  line " "
  line "    CK No:      5.0 ; 03-10-82 - FOOD ; Safeway             ;       \$12.50"
  line " "
  printf '    \0\0 '; line "No:      7.0 ; 05-05-82 - FOOD ; x  y                ; (******\$2.50)"
  nul_description
  line " "
  line "                                 SUBTOTAL FOR FOOD  :       \$17.00"
  equals
  space_lines 2
  line " *  *  *  *  *  *  *  *  *  *  * ZZ     *  *  *  *  *  *  *  *  *  *  * *"
  line " "
  line "    CK No:234,567.0 ; 04-01-82 -  ; ABCDEFGHIJKLMNOPQRS ;    \$1,234.50"
  line " "
  line "                                 SUBTOTAL FOR ZZ    :    \$1,234.50"
  equals
  closing
}

case_begin "by payee name to disk"
lb_run '\rAUDIT\rBAUDIT\rCNDX' "$BIN/LBPAYEE"
expect_status 0
by_name yes > "$WORK/expected"
expect_bytes "C:AUDIT.NME" "$DRIVES/C/AUDIT.NME" "$WORK/expected"
case_end

case_begin "by group to disk"
lb_run '\rAUDIT\rBAUDIT\rCgdX' "$BIN/LBPAYEE"
expect_status 0
by_group > "$WORK/expected"
expect_bytes "C:AUDIT.GRP" "$DRIVES/C/AUDIT.GRP" "$WORK/expected"
case_end

case_begin "by payee name to the printer"
: > "$WORK/printer"
rm -f "$DRIVES/C/AUDIT.NME"
LBPRINTER=$WORK/printer lb_run '\rAUDIT\rBAUDIT\rCnp\rX' "$BIN/LBPAYEE"
expect_status 0
by_name no > "$WORK/expected"
expect_bytes "printer" "$WORK/printer" "$WORK/expected"
expect_absent "no report file" "$DRIVES/C/AUDIT.NME"
case_end

# A report broken off by a negative description number after a group has closed, then a new
# run in the same program: the second report starts every running value at 0 again.
case_begin "a report after one broken off by an error"
lb_make register "$DRIVES/B/BROKEN.LBD" <<'REG'
1101	82-01-05	A	G	10	1	0
1102	82-01-06	A	G	-5	1	0
1103	82-01-07	B	G	3	1	-1
9999999	99-99-99	||||||||		0	1	0
REG
printf '%s\n' $' 4\t3-1-82\t12-31-82' ZERO $'B:AUDIT\t3-1-82\t12-31-82' $'B:BROKEN\t1-1-82\t1-31-82' |
  lb_make filedate "$DRIVES/B/FILEDATE"
rm -f "$DRIVES/C/AUDIT.NME"
lb_run '\rBROKEN\rBAUDIT\rCND\rAUDIT\rBAUDIT\rCNDX' "$BIN/LBPAYEE"
expect_status 0
[ -n "$(snapshot_with "$SCREEN" "*** ERROR NUMBER  63  AT LINE NUMBER:")" ] || case_err "no error 63 on any screen"
by_name yes > "$WORK/expected"
expect_bytes "C:AUDIT.NME" "$DRIVES/C/AUDIT.NME" "$WORK/expected"
case_end

lb_finish
