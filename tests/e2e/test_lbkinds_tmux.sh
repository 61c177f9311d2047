#!/usr/bin/env bash
# A whole category report in a real 80x25 terminal under tmux, the way a user makes it:
# LBMENU on the demo disks, E for LBKINDS, the answers in LBKINDS's order, the report and
# its totals file, S back to the menu, X; and the screen while a report is written, held
# open on a slow printer, also for a register without records, whose report leaves the
# sort's screen standing.
source "$(dirname "$0")/lib.sh"
lb_init lbkinds_tmux "${1:-}"

tmux_require

"$BIN/lbdemo" disks "$DRIVES" > /dev/null 2>&1 && [ -f "$DRIVES/B/HOUSE.LBD" ] ||
  { echo "FAIL $TEST_NAME: lbdemo disks failed"; exit 1; }
# The demo carries the totals file of its register; the report must make the same one.
[ -f "$DRIVES/B/HOUSE.CTD" ] && mv "$DRIVES/B/HOUSE.CTD" "$WORK/HOUSE.CTD.demo"
rm -f "$DRIVES/C/HOUSE.CAT"
cp "$DRIVES/B/HOUSE.LBD" "$WORK/HOUSE.LBD.orig"

tmux_start

case_begin "category report made from LBMENU in a terminal, S back to the menu, X"
tmux_type "clear; LBDRIVES='$DRIVES' '$BIN/LBMENU'; echo STATUS=\$?"
tmux_step "LBMENU" "This Program Allows You To Prepare Reports" &&
  tmux_step "E starts LBKINDS" "     EXPENSE CATEGORY" E &&
  tmux_step "Enter at the introduction" "EXPENSE CATEGORY File Name?" Enter &&
  tmux_step "category file first" "Checks To Sort By Expense Category?" HOUSE Enter &&
  tmux_step "register name" "Disk Drive Where You Saved These Checks?" HOUSE Enter &&
  tmux_step "register drive: stored dates, so the report drive next" "Drive To Save Your Report?" B &&
  tmux_step "report drive" "Create Report On Disk (D) Or Printer (P)?" C &&
  tmux_step "disk" "---REPORT PREPARED---" D &&
  tmux_back_to_menu_and_exit
tmux_expect_status 0
case_end

case_begin "the report and the totals file of the demo register"
report=$DRIVES/C/HOUSE.CAT
totals=$DRIVES/B/HOUSE.CTD
if [ -f "$report" ]; then
  sed -n 6p "$report" | grep -qx "                   $(printf 'REPORT OF CHECKS SORTED BY CATEGORY\r')" ||
    case_err "line 6 is not the heading: $(sed -n 6p "$report" | cat -A)"
  tail -n 1 "$report" |
    grep -Eqx '              \*\*\* TOTAL OF ALL CHECKS LESS ALL DEPOSITS =[ ]*(-?\$|%-?\$)[0-9,]+\.[0-9]{2}'$'\r' ||
    case_err "last line: $(tail -n 1 "$report" | cat -A)"
  expect_eq "SUBTOTAL lines and totals entries" "$(grep -c 'SUBTOTAL FOR ' "$report")" \
    "$(($(wc -l < "$totals") / 2 - 2))"
else
  case_err "C:HOUSE.CAT was not written"
fi
if [ -f "$totals" ]; then
  # Pairs of a code and a subtotal, then the trailer.
  bad=$(head -n -5 "$totals" | paste - - | grep -Evx ' [0-9]+ '$'\r\t''[ -][0-9]*(\.[0-9]+)? '$'\r')
  [ -z "$bad" ] || case_err "entries that are not a code and an amount: $(printf '%s' "$bad" | cat -A)"
  expect_eq "trailer" "$(tail -n 5 "$totals" | sed -n '1p;2p;5p' | tr -d '\r' | paste -sd,)" "72,73,X"
  expect_bytes "the demo's own totals file" "$totals" "$WORK/HOUSE.CTD.demo"
fi
cmp -s "$DRIVES/B/HOUSE.LBD" "$WORK/HOUSE.LBD.orig" || case_err "HOUSE.LBD was changed"
expect_absent "swap file" "$DRIVES/C/ZZYXTYTW.VEV"
case_end

# The screen while the report is written, held on a printer that takes every line and then
# waits before it is done: the sort-done line and each record's payee field on a line of its
# own, a record that is not a check too.
case_begin "the screen while the report is written: each record's payee field"
lb_make register "$DRIVES/B/PROGRESS.LBD" <<'EOF'
1102	82-01-07	PLUMBER		20	3	0
7	82-01-06	NO CHECK NUMBER		1	1	0
1101	82-01-05	GROCER	FOOD	5	1	0
9999999	99-99-99	||||||||		0	1	0
EOF
held_printer "$WORK/printed" "$WORK/held" "$WORK/release"
tmux_type "clear; LBPRINTER='|sh $WORK/held_printer' LBDRIVES='$DRIVES' '$BIN/LBKINDS'; echo STATUS=\$?"
tmux_step "LBKINDS" "RETURN To PROCEED" &&
  tmux_step "Enter at the introduction" "EXPENSE CATEGORY File Name?" Enter &&
  tmux_step "category file" "Checks To Sort By Expense Category?" HOUSE Enter &&
  tmux_step "register name" "Disk Drive Where You Saved These Checks?" PROGRESS Enter &&
  tmux_step "register drive" "STARTING DATE For This Report?" B &&
  tmux_step "starting date" "ENDING DATE For This Report?" 1-1-82 Enter &&
  tmux_step "ending date" "Drive To Save Your Report?" 12-31-82 Enter &&
  tmux_step "report drive" "Create Report On Disk (D) Or Printer (P)?" C &&
  tmux_step "destination" "*** TURN ON PRINTER THEN PRESS RETURN ***" P &&
  tmux_step "printer ready" "---SORT DONE, NOW WRITING YOUR REPORT---" Enter
wait_file "$WORK/held" || case_err "the printer never received the whole report"
sleep 0.2
expect_screen "while the printer finishes" "$(tmux_snapshot)" "$(screen \
  2 "$(at 15 "---SORT DONE, NOW WRITING YOUR REPORT---")" \
  4 "GROCER             FOOD" \
  5 "NO CHECK NUMBER" \
  6 "PLUMBER")"
: > "$WORK/release"
tmux_step "the printer done" "---REPORT PREPARED---" && tmux_step "X ends" "STATUS=" X &&
  tmux_wait_line "STATUS=[0-9]+" 5
tmux_expect_status 0
expect_eq "categories printed" "$(grep -c 'SUBTOTAL FOR' "$WORK/printed")" 2
expect_eq "totals file entries" "$(head -n 4 "$DRIVES/B/PROGRESS.CTD" | tr -d '\r' | paste -sd,)" " 1 , 5 , 3 , 20 "
case_end

# A register without records goes straight to its totals: the screen is not cleared and
# shows no sort-done line, so the destination and sort screen stand while the printer,
# which sleeps before it reads, finishes.
case_begin "a register without records: no sort-done screen, the sort's screen stays"
printf '9999999\t99-99-99\t||||||||\t\t0\t1\t0\n' | lb_make register "$DRIVES/B/NONE.LBD"
tmux_type "clear; LBPRINTER='|sleep 3; cat > $WORK/none.prn' LBDRIVES='$DRIVES' '$BIN/LBKINDS'; echo STATUS=\$?"
tmux_step "LBKINDS" "RETURN To PROCEED" &&
  tmux_step "Enter at the introduction" "EXPENSE CATEGORY File Name?" Enter &&
  tmux_step "category file" "Checks To Sort By Expense Category?" HOUSE Enter &&
  tmux_step "register name" "Disk Drive Where You Saved These Checks?" NONE Enter &&
  tmux_step "register drive" "STARTING DATE For This Report?" B &&
  tmux_step "starting date" "ENDING DATE For This Report?" 1-1-82 Enter &&
  tmux_step "ending date" "Drive To Save Your Report?" 12-31-82 Enter &&
  tmux_step "report drive" "Create Report On Disk (D) Or Printer (P)?" C &&
  tmux_step "destination" "*** TURN ON PRINTER THEN PRESS RETURN ***" P &&
  tmux_step "printer ready" "--BEGINNING SORT--" Enter && sleep 0.5 &&
  expect_screen "while the printer finishes" "$(tmux_snapshot)" "$(screen \
    2 "  Create Report On Disk (D) Or Printer (P)?" \
    3 "$(at 15 P)" \
    4 "$(at 16 "*** TURN ON PRINTER THEN PRESS RETURN ***")" \
    6 "$(at 15 "--BEGINNING SORT--")")" &&
  tmux_step "the printer done" "---REPORT PREPARED---" && tmux_step "X ends" "STATUS=" X &&
  tmux_wait_line "STATUS=[0-9]+" 5
tmux_expect_status 0
expect_exists "printer output" "$WORK/none.prn"
case_end

lb_finish
