#!/usr/bin/env bash
# A whole amount report in a real 80x25 terminal under tmux, the way a user makes it:
# LBMENU on the demo disks, $ for LBSUMS, the answers, the report, S back to the menu, X.
source "$(dirname "$0")/lib.sh"
lb_init lbsums_tmux "${1:-}"

tmux_require

"$BIN/lbdemo" disks "$DRIVES" > /dev/null || { echo "FAIL $TEST_NAME: lbdemo disks failed"; exit 1; }
cp "$DRIVES/B/HOUSE.LBD" "$WORK/HOUSE.LBD.orig"

tmux_start

case_begin "amount report made from LBMENU in a terminal, S back to the menu, X"
tmux_type "clear; LBDRIVES='$DRIVES' '$BIN/LBMENU'; echo STATUS=\$?"
tmux_step "LBMENU" "This Program Allows You To Prepare Reports" &&
  tmux_step "\$ starts LBSUMS" "DOLLAR AMOUNT" '$' &&
  tmux_step "Enter at the introduction" "Checks To Sort By Check AMOUNT?" Enter &&
  tmux_step "register name" "DISK Drive Where You Saved These Checks?" HOUSE Enter &&
  tmux_step "register drive" "EXPENSE CATEGORY File Name?" B &&
  tmux_step "category file" "DRIVE To Save Your NEW Sorted File?" HOUSE Enter &&
  tmux_step "report drive" "---REPORT PREPARED---" C &&
  { tmux_screen | grep -qx "$(at 15 "S  To Return To The SORT Menu")" || case_err "no return menu"; } &&
  tmux_back_to_menu_and_exit
tmux_expect_status 0
case_end

case_begin "the demo report: the heading, the largest deposit first, the net line unended"
report=$DRIVES/C/HOUSE.AMD
if [ -f "$report" ]; then
  sed -n 6p "$report" | grep -qx "              $(printf '     REPORT OF CHECKS SORTED BY CHECK AMOUNT\r')" ||
    case_err "line 6 is not the heading: $(sed -n 6p "$report" | cat -A)"
  sed -n 10p "$report" | grep -Eq '^ \(\*+\$[0-9,]+\.[0-9]{2}\); [A-Z]{2} No:' ||
    case_err "line 10 is not a deposit: $(sed -n 10p "$report" | cat -A)"
  [ "$(tail -c 2 "$report" | od -An -tx1 | tr -d ' \n')" != 0d0a ] || case_err "the file ends with CR LF"
  tail -n 1 "$report" |
    grep -Eqx '              \*\*\* TOTAL OF ALL CHECKS LESS ALL DEPOSITS =[ ]*(-?\$|%-?\$)[0-9,]+\.[0-9]{2}' ||
    case_err "last line: $(tail -n 1 "$report" | cat -A)"
else
  case_err "C:HOUSE.AMD was not written"
fi
cmp -s "$DRIVES/B/HOUSE.LBD" "$WORK/HOUSE.LBD.orig" || case_err "HOUSE.LBD was changed"
expect_absent "swap file" "$DRIVES/C/ZZYXTYTW.VEV"
case_end

lb_finish
