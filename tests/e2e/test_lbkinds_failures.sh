#!/usr/bin/env bash
# LBKINDS reports broken off by an error: what stays in the report and the totals file, the
# error report, and the way back to the category file question; a totals file name on the
# register drive that is a link out of the drive.
source "$(dirname "$0")/lib.sh"
lb_init lbkinds_failures "${1:-}"

lb_program_disk B
lb_drives B C

# Category 2's record names special description -1, which cannot be read.
lb_make register "$DRIVES/B/NEG.LBD" <<'EOF2'
1101	82-01-15	GROCER		10	1	0
1102	82-01-16	PLUMBER		20	2	-1
1103	82-01-17	PAINTER		30	3	0
9999999	99-99-99	||||||||		0	1	0
EOF2
printf 'F\tFOOD\nR\tREPAIRS\nP\tPAINT\n' | lb_make categories "$DRIVES/B/HOUSE.CDE"
printf 'CK\tCHECKING\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
printf ' 3\t1-1-82\t12-31-82\nZERO\nB:NEG\t1-1-82\t12-31-82\n' | lb_make filedate "$DRIVES/B/FILEDATE"
cp "$DRIVES/B/NEG.LBD" "$WORK/NEG.LBD.orig"

line() { printf '%s\r\n' "$1"; }
spaces() { printf '%*s' "$1" ''; }
banner() {  # LABEL N: N pairs on each side
  local i front="" behind=""
  for ((i = 0; i < $2; i++)); do front+="* "; behind+=" *"; done
  printf '%s%s%s' "$front" "$1" "$behind"
}
ERROR_LINE_RE='^              \*\*\* ERROR NUMBER  %s  AT LINE NUMBER:  [0-9]+  \*\*\*$'

expect_error_screen() {  # NUMBER
  # shellcheck disable=SC2059
  grep -Eq "$(printf "$ERROR_LINE_RE" "$1")" "$SCREEN" || case_err "no error report for error $1"
  expect_no_screens_line "no end of report" "$SCREEN" "---REPORT PREPARED---"
}

# After the error report: Enter at the return menu reads DISKDRVE again and asks for the
# category file; an empty answer there shows the return menu, and X ends.
expect_back_at_category_question() {
  local error_screen
  error_screen=$(snapshot_with "$SCREEN" "*** ERROR NUMBER ")
  [ -n "$error_screen" ] && [ -n "$(snapshot_with "$SCREEN" "EXPENSE CATEGORY File Name?" "$error_screen")" ] ||
    case_err "the category file question does not follow the error report"
  cmp -s "$DRIVES/B/NEG.LBD" "$WORK/NEG.LBD.orig" || case_err "NEG.LBD was changed"
  expect_status 0
}

case_begin "a negative special description number breaks the report off"
lb_run '\rHOUSE\rNEG\rBCD\r\rX' "$BIN/LBKINDS"
{
  for i in 1 2 3 4 5; do line " "; done
  line "                   REPORT OF CHECKS SORTED BY CATEGORY"
  line "                   FOR THE PERIOD OF 1-1-82   TO 12-31-82"
  line " "
  line "$(banner FOOD 17)"
  line " "
  line " $(printf '%-25s' GROCER) CK No:    101.0 ; 01-15-82 ;      \$10.00 "
  line "$(spaces 35)SUBTOTAL FOR FOOD:        \$10.00"
  line "=========================================================================="
  line " "
  line "$(banner REPAIRS 17)"
  line " "
  line " $(printf '%-25s' PLUMBER) CK No:    102.0 ; 01-16-82 ;      \$20.00 "
} > "$WORK/expected"
expect_bytes "C:NEG.CAT: the lines written so far" "$DRIVES/C/NEG.CAT" "$WORK/expected"
{ line " 1 "; line " 10 "; } > "$WORK/expected"
expect_bytes "B:NEG.CTD: the entries written so far, no trailer" "$DRIVES/B/NEG.CTD" "$WORK/expected"
expect_error_screen 63
expect_back_at_category_question
case_end

case_begin "a printer that takes nothing: out of paper, no report file, an empty totals file"
rm -f "$DRIVES/C/NEG.CAT"
lb_run '\rHOUSE\rNEG\rBCP\r\r\rX' env LBPRINTER=/dev/full "$BIN/LBKINDS"
expect_error_screen 27
expect_absent "no report file" "$DRIVES/C/NEG.CAT"
: > "$WORK/expected"
expect_bytes "B:NEG.CTD: created, no entry" "$DRIVES/B/NEG.CTD" "$WORK/expected"
expect_back_at_category_question
case_end

case_begin "a totals file name that is a link out of the register drive is not written through"
printf '1101\t82-01-15\tGROCER\t\t10\t1\t0\n9999999\t99-99-99\t||||||||\t\t0\t1\t0\n' |
  lb_make register "$DRIVES/B/LINKED.LBD"
printf 'KEEP\r\n' > "$WORK/outside"
ln -s "$WORK/outside" "$DRIVES/B/LINKED.CTD"
lb_run '\rHOUSE\rLINKED\rB1-1-82\r1-31-82\rCDX' "$BIN/LBKINDS"
printf 'KEEP\r\n' > "$WORK/expected"
expect_bytes "the link's target" "$WORK/outside" "$WORK/expected"
# The link is replaced by the register drive's own file.
[ -f "$DRIVES/B/LINKED.CTD" ] && [ ! -L "$DRIVES/B/LINKED.CTD" ] || case_err "B:LINKED.CTD is not a file of its own"
{ line " 1 "; line " 10 "; line "72"; line "73"; line "1-1-82"; line "1-31-82"; line "X"; } > "$WORK/expected"
expect_bytes "B:LINKED.CTD" "$DRIVES/B/LINKED.CTD" "$WORK/expected"
expect_screens_line "end of report" "$SCREEN" "$(at 15 "---REPORT PREPARED---")"
expect_status 0
case_end

lb_finish
