#!/usr/bin/env bash
# LBKINDS in a real 80x25 terminal under tmux: the screen while a report is written, held open
# on a slow printer, also for a register without records, whose report leaves the sort's screen
# standing. (The whole report from LBMENU is a row of test_reports_tmux.sh.)
source "$(dirname "$0")/lib.sh"
lb_init lbkinds_tmux "${1:-}"

tmux_require

lb_demo_disks

tmux_start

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
