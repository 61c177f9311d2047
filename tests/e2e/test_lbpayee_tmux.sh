#!/usr/bin/env bash
# LBPAYEE in a real 80x25 terminal under tmux: the screens while a report is written, the
# group labels and control bytes as glyphs, the sort notice and a label per record read. (A
# report of each kind made from LBMENU is a row of test_reports_tmux.sh.)
source "$(dirname "$0")/lib.sh"
lb_init lbpayee_tmux "${1:-}"

tmux_require

lb_demo_disks

tmux_start

# From the register name question to the report kind question, on the demo disks.
to_kind() {  # WHAT
  tmux_step "$1: register name" "DISK Where You Saved These Checks?" HOUSE Enter &&
    tmux_step "$1: register drive" "EXPENSE CATEGORY File Name?" B &&
    tmux_step "$1: category file" "DRIVE To Save Your Report?" HOUSE Enter &&
    tmux_step "$1: report drive" "N For Report By Name,  G For Report By Group?" C
}

# While the report is written the terminal shows each record's group label; a payee holding
# control bytes (an escape sequence that would clear the screen) and a byte above 127 shows
# as the PC character set's glyphs. A printer command that waits before it reads keeps the
# report's last screen in view long enough to look at it.
case_begin "the screen during a report: group labels, control bytes as glyphs"
glyphs=$WORK/glyphs
mkdir -p "$glyphs/A" "$glyphs/B" "$glyphs/C"
cp "$DRIVES/A/DISKDRVE" "$DRIVES/A/JMP" "$glyphs/A/"
lb_make register "$glyphs/B/HOUSE.LBD" <<'EOF'
1101	82-01-05	CAF\xe9 \x01\x1b[2J	FOOD	9.99	1	0
1102	82-01-06	Safeway	FOOD	1	1	0
9999999	99-99-99	||||||||		0	1	0
EOF
printf 'FOOD\n' | lb_make categories "$glyphs/B/HOUSE.CDE"
printf ' 3\t1-1-82\t12-31-82\nZERO\nB:HOUSE\t1-1-82\t12-31-82\n' | lb_make filedate "$glyphs/B/FILEDATE"
tmux_type "clear; LBPRINTER='|sleep 3; cat > /dev/null' LBDRIVES='$glyphs' '$BIN/LBPAYEE'; echo STATUS=\$?"
tmux_step "LBPAYEE" "     PAYEE NAME" &&
  tmux_step "Enter at the introduction" "Checks To Sort By PAYEE NAME?" Enter &&
  to_kind "glyphs" &&
  tmux_step "kind N" "Report On Disk (D) Or Printer (P)?" N &&
  tmux_step "printer" "*** TURN ON PRINTER THEN PRESS RETURN ***" P &&
  tmux_step "the report's screen" "SAFEWAY" Enter &&
  expect_screen "report screen" "$(tmux_snapshot)" "$(screen \
    2 "$(at 15 "---SORT DONE, NOW WRITING YOUR REPORT---")" \
    4 "$(at 15 "CAFΘ ☺←[2J")" \
    5 "$(at 15 "SAFEWAY")")" &&
  tmux_step "report prepared" "---REPORT PREPARED---" &&
  tmux_step "X ends" "STATUS=" X && tmux_wait_line "STATUS=[0-9]+" 5
tmux_expect_status 0
case_end

# By group, with the engine and the printer each held back: the sort notice alone on a cleared
# screen while the engine runs, then one line per record read with the group code as stored,
# also for a record that is not a check, and an empty line for the blank code.
case_begin "the screens of a report by group: the sort notice, a label per record read"
held=$WORK/held_run
mkdir -p "$held/A" "$held/B" "$held/C"
cp "$DRIVES/A/DISKDRVE" "$DRIVES/A/JMP" "$held/A/"
lb_make register "$held/B/HOUSE.LBD" <<'EOF'
1101	82-01-05	GROCER	FOOD	9.99	1	0
30	82-01-06	NOT A CHECK	FOOD	5	1	0
1102	82-01-07	BANK		-20	1	0
9999999	99-99-99	||||||||		0	1	0
EOF
printf 'FOOD\n' | lb_make categories "$held/B/HOUSE.CDE"
printf ' 3\t1-1-82\t12-31-82\nZERO\nB:HOUSE\t1-1-82\t12-31-82\n' | lb_make filedate "$held/B/FILEDATE"
held_bin=$(lb_bin_with LBPAYEE)
cat > "$held_bin/SORT.EXE" <<EOF
#!/bin/sh
: > "$WORK/sorting"
i=0
while [ ! -e "$WORK/sort_go" ] && [ \$i -lt 200 ]; do sleep 0.05; i=\$((i + 1)); done
exec "$BIN/SORT.EXE" "\$@"
EOF
chmod +x "$held_bin/SORT.EXE"
held_printer "$WORK/printed" "$WORK/printed_all" "$WORK/print_go"
tmux_type "clear; LBPRINTER='|sh $WORK/held_printer' LBDRIVES='$held' '$held_bin/LBPAYEE'; echo STATUS=\$?"
tmux_step "LBPAYEE" "     PAYEE NAME" &&
  tmux_step "Enter at the introduction" "Checks To Sort By PAYEE NAME?" Enter &&
  to_kind "held" &&
  tmux_step "kind G" "Report On Disk (D) Or Printer (P)?" G &&
  tmux_step "printer" "*** TURN ON PRINTER THEN PRESS RETURN ***" P &&
  tmux_keys Enter
if wait_file "$WORK/sorting"; then
  sleep 0.2
  expect_screen "while the engine sorts" "$(tmux_snapshot)" "$(screen 2 "$(at 15 "--BEGINNING SORT--")")"
else
  case_err "the sort engine was never started"
fi
: > "$WORK/sort_go"
if wait_file "$WORK/printed_all"; then
  sleep 0.2
  expect_screen "while the printer finishes" "$(tmux_snapshot)" "$(screen \
    2 "$(at 15 "---SORT DONE, NOW WRITING YOUR REPORT---")" \
    5 "$(at 15 "FOOD")" \
    6 "$(at 15 "FOOD")")"
else
  case_err "the printer never received the whole report"
fi
: > "$WORK/print_go"
tmux_step "report prepared" "---REPORT PREPARED---" && tmux_step "X ends" "STATUS=" X &&
  tmux_wait_line "STATUS=[0-9]+" 5
tmux_expect_status 0
expect_eq "groups printed" "$(grep -c 'SUBTOTAL FOR ' "$WORK/printed" 2> /dev/null)" 2
case_end

lb_finish
