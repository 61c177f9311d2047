#!/usr/bin/env bash
# lbexport in a real terminal under tmux: a full-size register shows a progress line on
# standard error while the journal is written, and erases it; a small one, standard error sent
# to a file, or the journal itself on the screen, shows none.
source "$(dirname "$0")/lib.sh"
lb_init lbexport_tmux "${1:-}"

tmux_require

"$BIN/lbdemo" disks "$DRIVES" > /dev/null
"$BIN/lbdemo" register "$DRIVES/B/BIG.LBD" > /dev/null
"$BIN/lbdemo" register "$DRIVES/B/MID.LBD" 6000 > /dev/null
cp "$DRIVES/B/HOUSE.CDE" "$DRIVES/B/BIG.CDE"
cp "$DRIVES/B/HOUSE.CDE" "$DRIVES/B/MID.CDE"

tmux_start
# Everything the pane is sent, escape sequences and carriage returns included.
raw=$WORK/pane.raw
tmux_cmd pipe-pane -t "$TMUX_SESSION" -o "cat >> '$raw'"

# Runs the command line in the pane and waits for its status line.
run_in_pane() {  # TAG COMMAND
  tmux_type "clear; $2; echo $1=\$?"
  tmux_wait_line "$1=[0-9]+" 30 || case_err "$1: the command did not end; the screen:"$'\n'"$(tmux_screen)"
}

case_begin "a full-size register: the progress line counts up to every record and is erased"
run_in_pane BIG "LBDRIVES='$DRIVES' '$BIN/lbexport' B:BIG -o '$WORK/big.journal'"
expect_eq "status" "$(tmux_screen | grep -o 'BIG=[0-9]*')" "BIG=0"
grep -aq 'lbexport: 32766 of 32766 records' "$raw" || case_err "no progress line reached 32766 records"
grep -aq $'\r\e\\[K' "$raw" || case_err "the progress line was not erased"
expect_eq "nothing of it left on the screen" "$(tmux_screen | grep -c 'records')" 0
expect_eq "every transaction written" "$(grep -c '^20[0-9][0-9]/' "$WORK/big.journal")" 32766
case_end

case_begin "no progress line for a small register, standard error as a file, the journal on the screen"
: > "$raw"
run_in_pane SMALL "LBDRIVES='$DRIVES' '$BIN/lbexport' B:HOUSE -o '$WORK/house.journal'"
run_in_pane TOFILE "LBDRIVES='$DRIVES' '$BIN/lbexport' B:BIG -o '$WORK/big2.journal' 2> '$WORK/stderr'"
expect_eq "statuses" "$(tmux_screen | grep -o '[A-Z]*=[0-9]*' | paste -sd' ')" "TOFILE=0"
# Above the size for a progress line, the CSV itself shown in the pane.
run_in_pane SCREEN "LBDRIVES='$DRIVES' '$BIN/lbexport' -f csv B:MID"
tmux_screen | grep -q '^6000,check,' || case_err "the last row is not on the screen"
expect_exists "the small journal" "$WORK/house.journal"
grep -aq 'lbexport: [0-9]* of' "$raw" && case_err "a progress line was shown"
expect_eq "standard error as a file" "$(cat "$WORK/stderr")" ""
case_end

lb_finish
