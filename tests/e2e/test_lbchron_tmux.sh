#!/usr/bin/env bash
# LBCHRON in a real 80x25 terminal under tmux: the screen while a report is written, held open
# on a slow printer. (The whole report from LBMENU is a row of test_reports_tmux.sh.)
source "$(dirname "$0")/lib.sh"
lb_init lbchron_tmux "${1:-}"

tmux_require

# The demo disks: A the program disk, B the register HOUSE with its category file and a
# FILEDATE entry for B:HOUSE, C empty.
lb_demo_disks

tmux_start

# The screen while the report is written, held on a printer that takes every line and then
# waits before it is done: the sort-done line, one printed date per record that is read
# (a record that is not a check too), a blank line for each closed date, and nothing for the
# month-00 record that ends the report.
case_begin "the screen while the report is written: a date per record, a blank line per date"
lb_make register "$DRIVES/B/PROGRESS.LBD" <<'EOF'
1201	83-00-01	MONTHLESS		1	1	0
1102	82-01-06	GROCER		20	1	0
1101	82-01-05	BAKER		5	1	0
30	82-01-05	NOT A CHECK		7	1	0
9999999	99-99-99	||||||||		0	1	0
EOF
held_printer "$WORK/printed" "$WORK/held" "$WORK/release"
tmux_type "clear; LBPRINTER='|sh $WORK/held_printer' LBDRIVES='$DRIVES' '$BIN/LBCHRON'; echo STATUS=\$?"
tmux_step "LBCHRON" "RETURN  To PROCEED" &&
  tmux_step "Enter at the introduction" "Checks To Sort By CHECK DATE?" Enter &&
  tmux_step "register name" "DISK Drive Where You Saved These Checks?" PROGRESS Enter &&
  tmux_step "register drive" "EXPENSE CATEGORY File Name?" B &&
  tmux_step "category file" "STARTING DATE For This Report?" HOUSE Enter &&
  tmux_step "starting date" "ENDING DATE For This Report?" 1-1-82 Enter &&
  tmux_step "ending date" "DRIVE To Save Your REPORT?" 1-31-83 Enter &&
  tmux_step "report drive" "Create Report On Disk (D) Or Printer (P)?" C &&
  tmux_step "destination" "PRESS RETURN WHEN PRINTER READY" P &&
  tmux_step "printer ready" "The Beginning Of This Report?" Enter &&
  tmux_step "the balance" "---SORT DONE, NOW WRITING YOUR REPORT---" 100 Enter
wait_file "$WORK/held" || case_err "the printer never received the whole report"
sleep 0.2
expect_screen "while the printer finishes" "$(tmux_snapshot)" "$(screen \
  2 "$(at 15 "---SORT DONE, NOW WRITING YOUR REPORT---")" \
  4 "01-05-82" \
  5 "01-05-82" \
  7 "01-06-82")"
: > "$WORK/release"
tmux_step "the printer done" "---REPORT PREPARED---" && tmux_step "X ends" "STATUS=" X &&
  tmux_wait_line "STATUS=[0-9]+" 5
tmux_expect_status 0
grep -c 'SUBTOTAL FOR' "$WORK/printed" | grep -qx 2 || case_err "the printer did not get two dates"
case_end

case_begin "the terminal is usable after the run"
tmux_expect_line_mode
case_end

lb_finish
