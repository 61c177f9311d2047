#!/usr/bin/env bash
# A first checkbook from the sample bank CSV: lbimport --new-tree, then LBMENU in a real
# 80x25 terminal under tmux runs every report and the chart on it, asking no question the
# user could not answer (the period comes from FILEDATE); the chart has the nine categories.
source "$(dirname "$0")/lib.sh"
lb_init lbimport_tmux "${1:-}"
tmux_require
SAMPLE=$LB_E2E_DIR/../../import/samples/bank.csv
TREE=$WORK/checkbook

"$BIN/lbimport" --format csv --new-tree "$TREE" B:BANK "$SAMPLE" 2> "$WORK/stderr" ||
  { echo "FAIL $TEST_NAME: lbimport: $(cat "$WORK/stderr")"; exit 1; }
tmux_start

# From the report's "---REPORT PREPARED---": S starts LBMENU again.
back_to_menu() { tmux_step "S: back to LBMENU" "This Program Allows You To Prepare Reports" S; }

case_begin "LBMENU runs every report on the new tree"
tmux_type "clear; cd '$WORK'; LBDRIVES='$TREE' '$BIN/LBMENU'; echo STATUS=\$?"
tmux_step "LBMENU" "This Program Allows You To Prepare Reports" &&
  tmux_step "# starts LBSERIAL" "NAME Of The File Where You Saved The" '#' Enter &&
  tmux_step "register name" "DISK Drive Where You Saved These Checks?" BANK Enter &&
  tmux_step "register drive" "EXPENSE CATEGORY File Name?" B &&
  tmux_step "category file: the period is stored" "DRIVE To Save Your NEW Sorted File?" BANK Enter &&
  tmux_step "report drive" "---REPORT PREPARED---" C && back_to_menu &&
  tmux_step "\$ starts LBSUMS" "Checks To Sort By Check AMOUNT?" '$' Enter &&
  tmux_step "register name" "DISK Drive Where You Saved These Checks?" BANK Enter &&
  tmux_step "register drive" "EXPENSE CATEGORY File Name?" B &&
  tmux_step "category file" "DRIVE To Save Your NEW Sorted File?" BANK Enter &&
  tmux_step "report drive" "---REPORT PREPARED---" C && back_to_menu &&
  tmux_step "D starts LBCHRON" "Checks To Sort By CHECK DATE?" D Enter &&
  tmux_step "register name" "DISK Drive Where You Saved These Checks?" BANK Enter &&
  tmux_step "register drive" "EXPENSE CATEGORY File Name?" B &&
  tmux_step "category file" "DRIVE To Save Your REPORT?" BANK Enter &&
  tmux_step "report drive" "Create Report On Disk (D) Or Printer (P)?" C &&
  tmux_step "destination" "The Beginning Of This Report?" D &&
  tmux_step "the balance" "---REPORT PREPARED---" 1000 Enter && back_to_menu &&
  tmux_step "N starts LBPAYEE" "Checks To Sort By PAYEE NAME?" N Enter &&
  tmux_step "register name" "DISK Where You Saved These Checks?" BANK Enter &&
  tmux_step "register drive" "EXPENSE CATEGORY File Name?" B &&
  tmux_step "category file" "DRIVE To Save Your Report?" BANK Enter &&
  tmux_step "report drive" "N For Report By Name,  G For Report By Group?" C &&
  tmux_step "by name" "Report On Disk (D) Or Printer (P)?" N &&
  tmux_step "disk" "---REPORT PREPARED---" D && back_to_menu &&
  tmux_step "E starts LBKINDS" "EXPENSE CATEGORY File Name?" E Enter &&
  tmux_step "category file" "Checks To Sort By Expense Category?" BANK Enter &&
  tmux_step "register name" "Disk Drive Where You Saved These Checks?" BANK Enter &&
  tmux_step "register drive: the period is stored" "Drive To Save Your Report?" B &&
  tmux_step "report drive" "Create Report On Disk (D) Or Printer (P)?" C &&
  tmux_step "disk" "---REPORT PREPARED---" D && back_to_menu
for report in NBR AMD DTE NME CAT; do
  expect_exists "the report" "$TREE/C/BANK.$report"
  grep -qF "FOR THE PERIOD OF 1-02-26  TO 2-27-26 " "$TREE/C/BANK.$report" ||
    case_err "BANK.$report: no heading with the stored period"
done
expect_eq "checks in the check-number report" "$(grep -c ' No:' "$TREE/C/BANK.NBR")" 19
expect_exists "the category totals" "$TREE/B/BANK.CTD"
case_end

case_begin "the chart of the new register, drawn in the terminal"
tmux_step "G starts LBGRAPH" "RETURN  To PROCEED" G &&
  tmux_step "Enter" "Expense Category File Name?" Enter &&
  tmux_step "category file" "Checks You Want To CHART?" BANK Enter &&
  tmux_step "totals file, drive and symbols" "Add ANOTHER File" BANK Enter 'B*-' &&
  tmux_step "no other file, drive C" "Your HEADING?" NC &&
  tmux_keys -l "FIRST TWO MONTHS" && tmux_keys Enter && tmux_keys -l "FROM THE BANK" && tmux_keys Enter &&
  tmux_keys -l "* CHECKS  - DEPOSITS" && tmux_keys Enter &&
  tmux_step "the chart" "          FROM THE BANK" &&
  { sleep 0.3; tmux_screen | grep -qE '^ +T +! +G +! +G +! +E +! +D$' && tmux_screen | grep -qE '^ +W +R +S +C$' ||
    case_err "not the nine categories' labels: $(tmux_screen)"; }
expect_exists "the chart file" "$TREE/C/BANK.CRT"
tmux_step "S puts the chart away and goes to the menu" "This Program Allows You To Prepare Reports" S &&
  tmux_step "X ends" "STATUS=" X && tmux_wait_line "STATUS=[0-9]+" 5
tmux_expect_status 0
case_end

lb_finish
