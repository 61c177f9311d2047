#!/usr/bin/env bash
# A whole check-number report in a real 80x25 terminal under tmux, the way a user makes it:
# LBMENU on the demo disks, # for LBSERIAL, the answers, the report, S back to the menu, X.
source "$(dirname "$0")/lib.sh"
lb_init lbserial_tmux "${1:-}"

tmux_require

# The demo disks: A the program disk, B the register HOUSE with its category file and a
# FILEDATE entry for B:HOUSE, C empty. Without lbdemo, a small tree of the same shape.
if ! "$BIN/lbdemo" disks "$DRIVES" > /dev/null 2>&1 || [ ! -f "$DRIVES/B/HOUSE.LBD" ]; then
  echo "    (lbdemo disks failed: using a small tree of the same shape)"
  rm -rf "$DRIVES" && mkdir -p "$DRIVES"
  lb_program_disk B
  lb_drives B C
  lb_make register "$DRIVES/B/HOUSE.LBD" <<'EOF'
1101	82-02-15	GROCER	FOOD	12.5	1	0
1102	82-02-16	PAYCHECK		-100	2	0
9999999	99-99-99	||||||||		0	1	0
EOF
  printf 'FOOD\nSALARY\n' | lb_make categories "$DRIVES/B/HOUSE.CDE"
  printf ' 3\t1-1-82\t12-31-82\nZERO\nB:HOUSE\t1-1-82\t12-31-82\n' | lb_make filedate "$DRIVES/B/FILEDATE"
fi
rm -f "$DRIVES/C/HOUSE.NBR"

tmux_start

case_begin "report made from LBMENU in a terminal, S back to the menu, X"
registers_before=$(lb_registers_digest)
tmux_type "clear; LBDRIVES='$DRIVES' '$BIN/LBMENU'; echo STATUS=\$?"
tmux_step "LBMENU" "This Program Allows You To Prepare Reports" &&
  tmux_step "# starts LBSERIAL" "This Is The Program To Sort Your Checks By" '#' &&
  tmux_step "Enter at the introduction" "NAME Of The File Where You Saved The" Enter &&
  tmux_step "register name" "DISK Drive Where You Saved These Checks?" HOUSE Enter &&
  tmux_step "register drive" "EXPENSE CATEGORY File Name?" B &&
  tmux_step "category file" "DRIVE To Save Your NEW Sorted File?" HOUSE Enter &&
  tmux_step "report drive" "---REPORT PREPARED---" C &&
  tmux_back_to_menu_and_exit
tmux_expect_status 0
[ "$(lb_registers_digest)" = "$registers_before" ] || case_err "a register changed"
case_end

case_begin "the report file ends with the net total line"
report=$DRIVES/C/HOUSE.NBR
if [ -f "$report" ]; then
  last=$(tail -n 1 "$report" | od -An -c | tr -d ' \n')
  [ "$(tail -c 2 "$report" | od -An -tx1 | tr -d ' \n')" = 0d0a ] || case_err "the file does not end with CR LF"
  tail -n 1 "$report" |
    grep -Eqx '    \*\*\* TOTAL OF ALL CHECKS LESS ALL DEPOSITS = [ ]*(-?\$|%-?\$)[0-9,]+\.[0-9]{2}'$'\r' ||
    case_err "last line: $last"
  head -n 6 "$report" | tail -n 1 | grep -qx "              $(printf '     REPORT OF CHECKS SORTED BY CHECK NUMBER\r')" ||
    case_err "line 6 is not the heading: $(sed -n 6p "$report" | cat -A)"
else
  case_err "C:HOUSE.NBR was not written"
fi
expect_absent "swap file" "$DRIVES/C/ZZYXTYTW.VEV"
case_end

case_begin "the terminal is usable after the run"
tmux_expect_line_mode
case_end

lb_finish
