#!/usr/bin/env bash
# Every error a user can meet is said in plain words: the error report's line stays on the
# screen as it is, and standard error holds one line "PROGRAM: error N at step S: ...", naming
# the file, drive directory, printer command or program, with the step the screen shows. In
# scripted use the line comes when the error is shown; in a terminal once the program has
# given the terminal back, the lines of the run in order.
source "$(dirname "$0")/lib.sh"
lb_init error_words "${1:-}"

# The demo disks: A the program disk (support drive B), B the register HOUSE with its
# category, support and totals files, C empty. D to L are not there.
lb_demo_disks
printf 'FOOD\n' | lb_make categories "$DRIVES/B/SHORT.CDE" 100
python3 -c 'import sys; sys.stdout.write("X" * 70000 + "\r\n")' > "$DRIVES/B/LONG.CDE"
cp "$DRIVES/B/HOUSE.LBD" "$DRIVES/B/NEW.LBD"  # no period stored for it in FILEDATE

# The step shown by the last screen that holds an error-number line (or by the first one
# when FIRST is given).
shown_step() {  # [first]
  local line
  line=$(grep -a -E '^ {14}\*\*\* ERROR (NUMBER|#)  [0-9]+  AT LINE NUMBER:? ' "$SCREEN" |
    { if [ "${1:-}" = first ]; then head -n 1; else tail -n 1; fi; })
  printf '%s' "$line" | sed -E 's/.* AT LINE NUMBER:? +([0-9]+) .*/\1/'
}

# Runs PROGRAM on KEYS with the environment ENV...; the screens must show error NUMBER (or,
# for 53, the not-on-disk LINE) at a step matching STEP_RE, and standard error must be the
# one plain-words line for that step.
error_case() {  # PROGRAM KEYS NUMBER STEP_RE WORDS [ENV...]
  local program=$1 keys=$2 number=$3 step_re=$4 words=$5 step
  shift 5
  lb_run "$keys" env "$@" "$program"
  if [ "$number" = 53 ]; then
    step=$step_re
  else
    step=$(shown_step)
    printf '%s' "$step" | grep -Eqx "$step_re" ||
      case_err "$(basename "$program"): no error $number at step $step_re on any screen (step [$step])"
    expect_screens_line "the screen's line" "$SCREEN" \
      "$(at 15 "*** ERROR NUMBER  $number  AT LINE NUMBER:  $step  ***")"
  fi
  # A printer command's shell says on standard error (a file here) that it found no command.
  expect_eq "standard error" "$(grep -v '^sh: ' "$WORK/stderr")" \
    "$(basename "$program"): error $number at step $step: $words"
}

set_printer="; set LBPRINTER to a file or a command"

case_begin "a drive whose directory is missing: 71 names the drive and its directory"
error_case "$BIN/LBSERIAL" '\rHOUSE\rDX' 71 200 \
  "drive D is not ready: its directory $DRIVES/D is missing (for D:HOUSE.LBD)"
expect_status 0
error_case "$BIN/LBSUMS" '\rHOUSE\rEX' 71 200 \
  "drive E is not ready: its directory $DRIVES/E is missing (for E:HOUSE.LBD)"
error_case "$BIN/LBKINDS" '\rHOUSE\rHOUSE\rBFX' 71 430 \
  "drive F is not ready: its directory $DRIVES/F is missing"
error_case "$BIN/LBGRAPH" '\rHOUSE\rHOUSE\rB*-NKX' 71 '[0-9]+' \
  "drive K is not ready: its directory $DRIVES/K is missing (for K:HOUSE.CRT)"
expect_absent "no drive K made" "$DRIVES/K"
case_end

case_begin "a category file that ends early or holds a line too long: 62 and 7 name it"
error_case "$BIN/LBCHRON" '\rHOUSE\rBSHORT\rX' 62 310 \
  "a file ends before everything in it was read: B:SHORT.CDE in $DRIVES/B"
error_case "$BIN/LBSERIAL" '\rHOUSE\rBLONG\rX' 7 310 \
  "memory ran out, or a line of a file is longer than 64 KiB: B:LONG.CDE in $DRIVES/B"
error_case "$BIN/LBGRAPH" '\rSHORT\rX' 62 '[0-9]+' \
  "a file ends before everything in it was read: B:SHORT.CDE in $DRIVES/B"
case_end

case_begin "a name that could leave its drive: 64 names it"
error_case "$BIN/LBPAYEE" '\rA/B\rBX' 64 200 \
  "a file name is refused, as it could leave its drive: B:A/B.LBD in $DRIVES/B"
case_end

case_begin "FILEDATE behind a link when a period must be stored: 70 names it"
mv "$DRIVES/B/FILEDATE" "$WORK/FILEDATE"
ln -s "$WORK/FILEDATE" "$DRIVES/B/FILEDATE"
error_case "$BIN/LBSERIAL" '\rNEW\rBHOUSE\r1-1-26\r12-31-26\rX' 70 400 \
  "a file cannot be written: no permission, a read-only disk, or a link at its name: B:FILEDATE in $DRIVES/B"
rm "$DRIVES/B/FILEDATE"
mv "$WORK/FILEDATE" "$DRIVES/B/FILEDATE"
case_end

case_begin "a printer that cannot be reached or fails: 68, 25 and 27 name the command or file"
to_printer='\rHOUSE\rBHOUSE\rCNP\rX'
# The shell may end before the first line is written (700) or after the last (710).
error_case "$BIN/LBPAYEE" "$to_printer" 68 '70[01]|710' \
  "the printer command \`nosuchprinter\` was not found$set_printer" LBPRINTER='|nosuchprinter'
error_case "$BIN/LBPAYEE" "$to_printer" 25 710 \
  "the printer command \`cat > /dev/null; exit 3\` failed with exit status 3" \
  LBPRINTER='|cat > /dev/null; exit 3'
error_case "$BIN/LBPAYEE" "$to_printer" 27 '[0-9]+' \
  "the printer file /dev/full has no room left (its disk is full)" LBPRINTER=/dev/full
error_case "$BIN/LBPAYEE" "$to_printer" 68 550 \
  "the printer file $WORK/no/printer cannot be opened$set_printer" LBPRINTER="$WORK/no/printer"
expect_absent "no printer file made" "$WORK/no"
case_end

case_begin "LBPRINTER unset and no lp: the plain words alone on standard error"
mkdir -p "$WORK/nolp"
printf '%b' "$to_printer" | env -u LBPRINTER PATH="$WORK/nolp" LBDRIVES="$DRIVES" "$BIN/LBPAYEE" > /dev/null \
  2> "$WORK/stderr"
grep -Eqx "LBPAYEE: error 68 at step (70[01]|710): the printer command \`lp\` was not found$set_printer" \
  "$WORK/stderr" && [ "$(wc -l < "$WORK/stderr")" -eq 1 ] ||
  case_err "standard error is not the one plain line: $(cat "$WORK/stderr")"
case_end

case_begin "a program that is not there: 53 names it and the directory it was looked for in"
bin=$(lb_bin_with LBSERIAL LBMENU SORT.EXE)
error_case "$bin/LBSERIAL" 'MX' 53 120 "the program LB was not found in $bin, or cannot be run"
expect_screens_line "the not-on-disk message" "$SCREEN" "$(at 15 "*** THAT FILE NOT ON THIS DISK ***")"
error_case "$bin/LBMENU" '$X' 53 40 "the program LBSUMS was not found in $bin, or cannot be run"
expect_screens_line "the menu's message" "$SCREEN" "$(at 15 "*** THAT PROGRAM IS NOT ON THIS DISK ***")"
case_end

case_begin "two errors in one scripted run: two lines, in order, each when it is shown"
lb_run '\rHOUSE\rD\rHOUSE\rBSHORT\rX' "$BIN/LBSERIAL"
expect_status 0
expect_eq "the lines" "$(cat "$WORK/stderr")" \
  "LBSERIAL: error 71 at step 200: drive D is not ready: its directory $DRIVES/D is missing (for D:HOUSE.LBD)
LBSERIAL: error 62 at step 310: a file ends before everything in it was read: B:SHORT.CDE in $DRIVES/B"
case_end

case_begin "the same error from a report program and from each tool: the same words, the tools without a step"
printf 'Date,Description,Amount\n01/05/2026,GROCER,-12.50\n' > "$WORK/bank.csv"
missing_d="drive D is not ready: its directory $DRIVES/D is missing"
while IFS='|' read -r program keys arguments line; do
  # shellcheck disable=SC2086 # the arguments are split on purpose
  lb_run "$keys" "$BIN/$program" $arguments
  [ "$program" = LBSERIAL ] || expect_status 1
  expect_eq "$program" "$(head -n 1 "$WORK/stderr")" "$line"
done <<EOF2
LBSERIAL|\rHOUSE\rD||LBSERIAL: error 71 at step 200: $missing_d (for D:HOUSE.LBD)
lbexport||D:HOUSE|lbexport: error 71: $missing_d (for D:HOUSE.LBD)
lbimport||--format csv D:NEW $WORK/bank.csv|lbimport: error 71: $missing_d (for D:NEW.LBD)
lbchart||D:HOUSE B:HOUSE|lbchart: error 71: $missing_d (for D:HOUSE.CDE)
EOF2
case_end

# ---- in a terminal: the lines once the terminal is given back --------------------------------

if command -v tmux > /dev/null; then
  tmux_start
  case_begin "in a terminal the lines wait for the end of the program, then come in order"
  tmux_type "clear; LBDRIVES='$DRIVES' '$BIN/LBSERIAL' 2> '$WORK/tty.err'; echo STATUS=\$?; cat '$WORK/tty.err'"
  tmux_step "introduction" "NAME Of The File Where You Saved The" Enter &&
    tmux_step "register name" "DISK Drive Where You Saved These Checks?" HOUSE Enter &&
    tmux_step "drive D" "ERROR NUMBER  71  AT LINE NUMBER:  200" D &&
    { [ -s "$WORK/tty.err" ] && case_err "a line written while the screen is shown: $(cat "$WORK/tty.err")"; true; } &&
    tmux_step "back to the name" "NAME Of The File Where You Saved The" Enter &&
    tmux_step "register name" "DISK Drive Where You Saved These Checks?" HOUSE Enter &&
    tmux_step "register drive" "EXPENSE CATEGORY File Name?" B &&
    tmux_step "short category file" "ERROR NUMBER  62  AT LINE NUMBER:  310" SHORT Enter &&
    tmux_step "X ends" "STATUS=" X && tmux_wait_line "STATUS=[0-9]+" 5
  tmux_expect_status 0
  expect_eq "the lines after the end, in order" "$(cat "$WORK/tty.err")" \
    "LBSERIAL: error 71 at step 200: drive D is not ready: its directory $DRIVES/D is missing (for D:HOUSE.LBD)
LBSERIAL: error 62 at step 310: a file ends before everything in it was read: B:SHORT.CDE in $DRIVES/B"
  case_end

  case_begin "in a terminal with standard error on it: the line stands below the last screen"
  tmux_type "clear; LBDRIVES='$DRIVES' '$BIN/LBSERIAL'; echo STATUS=\$?"
  tmux_step "introduction" "NAME Of The File Where You Saved The" Enter &&
    tmux_step "register name" "DISK Drive Where You Saved These Checks?" HOUSE Enter &&
    tmux_step "drive D" "ERROR NUMBER  71  AT LINE NUMBER:  200" D &&
    { tmux_screen | grep -q '^LBSERIAL: error' && case_err "the line stands on the program's screen"; true; } &&
    tmux_step "X ends" "STATUS=" X && tmux_wait_line "STATUS=[0-9]+" 5
  tmux_expect_status 0
  expect_eq "the last lines of the terminal (wrapped lines joined)" \
    "$(tmux_cmd capture-pane -p -J -t "$TMUX_SESSION" | sed "s/ *$//" | grep -v "^\$\?$" | tail -n 2)" \
    "LBSERIAL: error 71 at step 200: drive D is not ready: its directory $DRIVES/D is missing (for D:HOUSE.LBD)
STATUS=0"
  case_end

  case_begin "in a terminal the lines come before another program takes the terminal"
  tmux_type "clear; LBDRIVES='$DRIVES' LBPRINTER='|nosuchprinter' '$BIN/LBPAYEE' 2> '$WORK/tty.err'; echo STATUS=\$?"
  tmux_step "introduction" "NAME Of The File Where You Saved The" Enter &&
    tmux_step "register name" "DISK Where You Saved These Checks?" HOUSE Enter &&
    tmux_step "register drive" "EXPENSE CATEGORY File Name?" B &&
    tmux_step "category file" "DRIVE To Save Your Report?" HOUSE Enter &&
    tmux_step "report drive" "Name" C &&
    tmux_step "by name" "Report On Disk (D) Or Printer (P)?" N &&
    tmux_step "printer" "TURN ON PRINTER" P &&
    tmux_step "printer on" "ERROR NUMBER  68  AT LINE NUMBER:" Enter &&
    { grep -q '^LBPAYEE' "$WORK/tty.err" && case_err "a line written while the screen is shown: $(cat "$WORK/tty.err")"; true; } &&
    tmux_step "S starts LBMENU" "This Program Allows You To Prepare Reports" S &&
    { grep -q '^LBPAYEE: error 68' "$WORK/tty.err" || case_err "no line when LBMENU took the terminal"; true; } &&
    tmux_step "X ends" "STATUS=" X && tmux_wait_line "STATUS=[0-9]+" 5
  tmux_expect_status 0
  grep -Eqx "LBPAYEE: error 68 at step 7(00|10): the printer command \`nosuchprinter\` was not found$set_printer" \
    "$WORK/tty.err" || case_err "standard error: [$(cat "$WORK/tty.err")]"
  case_end
else
  echo "    (tmux is not installed: the terminal cases are not run)"
fi

lb_finish
