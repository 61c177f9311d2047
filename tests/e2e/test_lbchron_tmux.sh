#!/usr/bin/env bash
# A whole date report in a real 80x25 terminal under tmux, the way a user makes it: LBMENU on
# the demo disks, D for LBCHRON, the answers and the beginning balance, the report, S back to
# the menu, X; and the screen while a report is written, held open on a slow printer.
source "$(dirname "$0")/lib.sh"
lb_init lbchron_tmux "${1:-}"

tmux_require

# The demo disks: A the program disk, B the register HOUSE with its category file and a
# FILEDATE entry for B:HOUSE, C empty.
"$BIN/lbdemo" disks "$DRIVES" > /dev/null 2>&1 && [ -f "$DRIVES/B/HOUSE.LBD" ] ||
  { echo "FAIL $TEST_NAME: lbdemo disks failed"; exit 1; }
rm -f "$DRIVES/C/HOUSE.DTE"
cp "$DRIVES/B/HOUSE.LBD" "$WORK/HOUSE.orig"

tmux_start

case_begin "date report made from LBMENU in a terminal, S back to the menu, X"
tmux_type "clear; LBDRIVES='$DRIVES' '$BIN/LBMENU'; echo STATUS=\$?"
tmux_step "LBMENU" "This Program Allows You To Prepare Reports" &&
  tmux_step "D starts LBCHRON" "This Is The Program To Sort Your Checks By" D &&
  tmux_step "Enter at the introduction" "Checks To Sort By CHECK DATE?" Enter &&
  tmux_step "register name" "DISK Drive Where You Saved These Checks?" HOUSE Enter &&
  tmux_step "register drive" "EXPENSE CATEGORY File Name?" B &&
  tmux_step "category file" "DRIVE To Save Your REPORT?" HOUSE Enter &&
  tmux_step "report drive" "Create Report On Disk (D) Or Printer (P)?" C &&
  tmux_step "destination" "The Beginning Of This Report?" d &&
  { sleep 0.2; expect_row "announcement" "$(tmux_snapshot)" 5 "$(at 15 "I Will Save Your Report As C:HOUSE.DTE")"; } &&
  tmux_step "a comma is refused" "?Redo from start" 1,500.00 Enter &&
  tmux_step "the balance" "---REPORT PREPARED---" 1500 Enter &&
  tmux_back_to_menu_and_exit
tmux_expect_status 0
case_end

case_begin "the demo report: heading, balance, date groups with their closing lines"
report=$DRIVES/C/HOUSE.DTE
if [ -f "$report" ]; then
  tr -d '\r' < "$report" > "$WORK/report"
  expect_eq "line 6" "$(sed -n 6p "$WORK/report")" "                   REPORT OF CHECKS SORTED BY CHECK DATE"
  expect_eq "line 10" "$(sed -n 10p "$WORK/report")" "       --- BEGINNING BALANCE IS:   \$1,500.00  ---"
  banners=$(grep -Ec '^(\* ){16}[0-9]{2}-[0-9]{2}-[0-9]{2}( \*){16}$' "$WORK/report")
  closes=$(grep -c '^==========================================================================$' "$WORK/report")
  [ "$banners" -gt 1 ] || case_err "only $banners date banners"
  expect_eq "one closing line per date" "$closes" "$banners"
  tail -n 1 "$WORK/report" |
    grep -Eqx ' {14}\*\*\*   TOTAL OF ALL CHECKS LESS ALL DEPOSITS = [ ]*(-?\$|%-?\$)[0-9,]+\.[0-9]{2}' ||
    case_err "last line: $(tail -n 1 "$WORK/report")"
  [ "$(tail -c 2 "$report" | od -An -tx1 | tr -d ' \n')" = 0d0a ] || case_err "the file does not end with CR LF"
else
  case_err "C:HOUSE.DTE was not written"
fi
cmp -s "$DRIVES/B/HOUSE.LBD" "$WORK/HOUSE.orig" || case_err "HOUSE.LBD was changed"
expect_absent "swap file" "$DRIVES/C/ZZYXTYTW.VEV"
case_end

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
