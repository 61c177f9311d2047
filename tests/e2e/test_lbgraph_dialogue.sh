#!/usr/bin/env bash
# LBGRAPH's dialogue: the chart start and menu, every refusal and message at its column, the
# light-shade fields, each error path back to where it goes on, and the held chart scrolled.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/chart_lib.sh"
lb_init lbgraph_dialogue "${1:-}"

lb_program_disk B
lb_drives B C D
printf '%s\n' FOOD RENT CAR '|' | lb_make categories "$DRIVES/B/HOUSE.CDE"
totals_file "$DRIVES/B/HOUSE.CTD" " 1 " " 500 " " 2 " "-40 " -- "1-1-26" "12-31-26"

chart_menu_rows() {  # FIRST_ROW: the menu from its M line
  local r=$1
  printf '%s\n' "$r" "$(at 15 "M  To Return To The MAIN Menu")" $((r + 1)) "$(at 15 "S  To Return To The SORT Menu")" \
    $((r + 2)) "$(at 15 "X  To EXIT To The Operating System")" $((r + 3)) "$(at 15 "RETURN  To PROCEED")"
}
screen_with_menu() {  # MENU_ROW [ROW TEXT]...
  local r=$1
  shift
  local -a menu
  mapfile -t menu < <(chart_menu_rows "$r")
  screen "$@" "${menu[@]}"
}

case_begin "chart start: introduction and chart menu; X ends"
lb_run "x" "$BIN/LBGRAPH"
expect_status 0
expect_screen "chart start" "$(snapshot "$SCREEN" 1)" \
  "$(screen_with_menu 6 2 "$(at 15 "   This Is The Program To Create An")" 3 "$(at 29 "EXPENSE CHART")")"
expect_screen "cleared at the end" "$(snapshot "$SCREEN" -1)" "$(screen)"
case_end

case_begin "S and M start LBMENU and LB; a missing one is not on this disk"
bin=$(lb_bin_with LBGRAPH)
lb_run "qs\rm\rx" "$bin/LBGRAPH"
expect_status 0
expect_screen "after S" "$(snapshot "$SCREEN" 3)" \
  "$(screen_with_menu 4 1 "$(at 15 "*** THAT FILE NOT ON THIS DISK ***")")"
expect_eq "screens" "$(snapshot_count "$SCREEN")" 7
case_end

case_begin "the category file question: empty, too long, periods, not found, listing"
lb_run "\r\r\rABCDEFGH\rA.B\rNOPE\r\r" "$BIN/LBGRAPH"
expect_status 2
expect_screen "the question" "$(snapshot "$SCREEN" 2)" "$(screen 2 "$(at 15 "Expense Category File Name?")")"
expect_screen "empty answer: the menu" "$(snapshot "$SCREEN" 3)" "$(screen_with_menu 3)"
too_long=$(snapshot_with "$SCREEN" "*** TOO LONG ***")
expect_screen "too long, asked again" "$(snapshot "$SCREEN" "$too_long")" \
  "$(screen 2 "$(at 15 "*** TOO LONG ***")" 5 "$(at 15 "Expense Category File Name?")")"
expect_screens_line "no periods" "$SCREEN" "$(at 15 "*** NO PERIODS ***")"
nf=$(snapshot_with "$SCREEN" "CAN'T FIND")
expect_screen "not found" "$(snapshot "$SCREEN" "$nf")" \
  "$(screen_with_menu 7 1 "$(at 15 "*** CAN'T FIND NOPE ON B: ***")" 2 "$(at 15 "FILES ON B: ARE")" \
    4 "HOUSE   .CDE")"
expect_screen "Enter: the question again" "$(snapshot "$SCREEN" -1)" \
  "$(screen 2 "$(at 15 "Expense Category File Name?")")"
case_end

case_begin "names measured as typed, then folded: a run of spaces counts before it shrinks"
lb_run "\rho  usex\rho  use\r" "$BIN/LBGRAPH"
expect_status 2
too_long=$(snapshot_with "$SCREEN" "*** TOO LONG ***")
expect_screen "8 typed, 7 folded: too long" "$(snapshot "$SCREEN" "$too_long")" \
  "$(screen 2 "$(at 15 "*** TOO LONG ***")" 5 "$(at 15 "Expense Category File Name?")")"
expect_row "7 typed: taken and folded" "$(snapshot "$SCREEN" -1)" 1 "$(at 15 "*** CAN'T FIND HO USE ON B: ***")"
case_end

case_begin "no category file on the support drive: no files, then the chart start"
lb_program_disk D
lb_run "\rHOUSE\r\r" "$BIN/LBGRAPH"
lb_program_disk B
expect_screens_line "no files" "$SCREEN" "$(at 15 "*** NO FILES LIKE THAT ON THAT DISK ***")"
expect_screen "chart start" "$(snapshot "$SCREEN" -1)" \
  "$(screen_with_menu 6 2 "$(at 15 "   This Is The Program To Create An")" 3 "$(at 29 "EXPENSE CHART")")"
case_end

case_begin "the totals file and its drive: refusals, Enter, echo at column 29"
lb_run "\rHOUSE\r123456789\rHOUSE\r\rHOUSE\rq" "$BIN/LBGRAPH"
expect_screen "the question" "$(snapshot "$SCREEN" $(snapshot_with "$SCREEN" "NAME Of The File Of The"))" \
  "$(screen 2 "$(at 15 "NAME Of The File Of The")" 3 "$(at 15 "Checks You Want To CHART?")")"
expect_screens_line "nine characters" "$SCREEN" "$(at 15 "*** TOO LONG ***")"
drive=$(snapshot_with "$SCREEN" "DISK DRIVE Where")
expect_screen "drive question" "$(snapshot "$SCREEN" "$drive")" \
  "$(screen 2 "$(at 15 "DISK DRIVE Where You Saved This File?")")"
expect_screen "Enter: the name again" "$(snapshot "$SCREEN" $((drive + 1)))" \
  "$(screen 2 "$(at 15 "NAME Of The File Of The")" 3 "$(at 15 "Checks You Want To CHART?")")"
expect_screen "a drive outside A to L" "$(snapshot "$SCREEN" -1)" \
  "$(screen 2 "$(at 15 "*** MUST BE BETWEEN 'A' & 'L' ***")" 5 "$(at 15 "DISK DRIVE Where You Saved This File?")")"
case_end

case_begin "a totals file that is not there: the files of that drive, then its name again"
lb_run "\rHOUSE\rNOPE\rB\r" "$BIN/LBGRAPH"
nf=$(snapshot_with "$SCREEN" "CAN'T FIND")
expect_screen "not found" "$(snapshot "$SCREEN" "$nf")" \
  "$(screen_with_menu 10 3 "*** CAN'T FIND B:NOPE. DO A CATEGORY SORT, THEN RETURN ***" \
    4 "$(at 15 "FILES NOW ON B: ARE:")" 6 "HOUSE   .CTD")"
expect_screen "Enter: the name again" "$(snapshot "$SCREEN" -1)" \
  "$(screen 2 "$(at 15 "NAME Of The File Of The")" 3 "$(at 15 "Checks You Want To CHART?")")"
case_end

case_begin "an empty totals file cannot be read: the CAN'T FIND screen, then its name again"
: > "$DRIVES/B/EMPTY.CTD"
lb_run "\rHOUSE\rEMPTY\rB\r" "$BIN/LBGRAPH"
nf=$(snapshot_with "$SCREEN" "CAN'T FIND")
[ -n "$nf" ] || case_err "no CAN'T FIND screen"
expect_row "not found" "$(snapshot "$SCREEN" "${nf:-1}")" 3 "*** CAN'T FIND B:EMPTY. DO A CATEGORY SORT, THEN RETURN ***"
expect_row "the files of B" "$(snapshot "$SCREEN" "${nf:-1}")" 4 "$(at 15 "FILES NOW ON B: ARE:")"
expect_screen "Enter: the name again" "$(snapshot "$SCREEN" -1)" \
  "$(screen 2 "$(at 15 "NAME Of The File Of The")" 3 "$(at 15 "Checks You Want To CHART?")")"
rm "$DRIVES/B/EMPTY.CTD"
case_end

case_begin "no totals file on the drive: no files, then the chart start"
lb_run "\rHOUSE\rHOUSE\rD\r" "$BIN/LBGRAPH"
expect_screens_line "no files" "$SCREEN" "$(at 15 "*** NO FILES LIKE THAT ON THAT DISK ***")"
expect_row "chart start" "$(snapshot "$SCREEN" -1)" 3 "$(at 29 "EXPENSE CHART")"
case_end

case_begin "symbols, another file, chart drive, fields, Chart Saved As"
heading41=$(printf 'H%.0s' {1..41})
lb_run "\rHOUSE\rHOUSE\rB }~\ra\rB\rx\rHOUSE\rBcdnzC$heading41\rHEAD\r\rL\r" "$BIN/LBGRAPH"
expect_status 2
sym=$(snapshot_with "$SCREEN" "What SYMBOL Will You Use To Show CHECKS?")
expect_screen "check symbol" "$(snapshot "$SCREEN" "$sym")" \
  "$(screen 2 "$(at 15 "What SYMBOL Will You Use To Show CHECKS?")")"
expect_screen "space, brace, tilde and Enter are refused without a message" \
  "$(snapshot "$SCREEN" $((sym + 4)))" "$(screen 2 "$(at 15 "What SYMBOL Will You Use To Show CHECKS?")")"
expect_screens_line "deposit symbol" "$SCREEN" "$(at 15 "What SYMBOL Will You Use To Show DEPOSITS")"
expect_screens_line "another file" "$SCREEN" "$(at 15 "Add ANOTHER File To This Chart? Y/N?")"
expect_screens_line "chart drive refused" "$SCREEN" "$(at 15 "*** MUST BE BETWEEN 'A' & 'L' ***")"
shade40=$(printf '░%.0s' {1..40})
head=$(snapshot_with "$SCREEN" "Your HEADING?")
expect_screen "heading field" "$(snapshot "$SCREEN" "$head")" \
  "$(screen 2 "$(at 15 "Chart Saved As C:HOUSE.CRT")" 4 "$(at 15 "Your HEADING? [RETURN To IGNORE]")" \
    5 "$(at 15 "$shade40")")"
expect_screens_line "41 characters" "$SCREEN" "$(at 15 "*** TOO LONG ***")"
creation=$(snapshot_with "$SCREEN" "CREATION Line")
expect_screen "creation field" "$(snapshot "$SCREEN" "$creation")" \
  "$(screen 2 "$(at 15 "CREATION Line At Bottom?")" 3 "$(at 15 "RETURN To IGNORE")" 4 "$(at 15 "$shade40")")"
expect_screen "legend field, columns 3 to 77" "$(snapshot "$SCREEN" $(snapshot_with "$SCREEN" "LEGEND?"))" \
  "$(screen 2 "$(at 15 "LEGEND? (75 Char Max)")" 3 "  $(printf '░%.0s' {1..75})")"
# Both files went into the chart; the second one's deposit bar is drawn last, over the first.
expect_eq "chart file" "$(grep -a '^    30|' "$DRIVES/C/HOUSE.CRT")" "$(row 30 "$(cells 49 1:c 25:d)")"
case_end

case_begin "a file of 150 entries: too many entries, then the chart start"
args=()
for ((k = 1; k <= 150; k++)); do args+=(" 1 " " $k "); done
totals_file "$DRIVES/B/BIG.CTD" "${args[@]}" -- "1-1-26" "12-31-26"
lb_run "\rHOUSE\rBIG\rB\r" "$BIN/LBGRAPH"
expect_screen "message and menu" "$(snapshot "$SCREEN" $(snapshot_with "$SCREEN" "TOO MANY"))" \
  "$(screen_with_menu 5 2 "$(at 15 "*** TOO MANY ENTRIES ***")")"
expect_row "chart start" "$(snapshot "$SCREEN" -1)" 3 "$(at 29 "EXPENSE CHART")"
case_end

case_begin "a category file whose first label begins with a bar: an error, the chart start"
printf '%s\n' '|BAR' | lb_make categories "$DRIVES/B/BAR.CDE"
lb_run "\rBAR\r\r" "$BIN/LBGRAPH"
expect_screen "message and menu" "$(snapshot "$SCREEN" $(snapshot_with "$SCREEN" "ERROR NUMBER"))" \
  "$(screen_with_menu 4 1 "$(at 15 "*** ERROR NUMBER  5  AT LINE NUMBER:  40  ***")")"
expect_row "chart start" "$(snapshot "$SCREEN" -1)" 3 "$(at 29 "EXPENSE CHART")"
case_end

case_begin "a category file shorter than its entries: error 62, the chart start"
printf '%s\n' A B | lb_make categories "$DRIVES/B/SHORT.CDE" 10
lb_run "\rSHORT\r\r" "$BIN/LBGRAPH"
expect_screens_line "message" "$SCREEN" "$(at 15 "*** ERROR NUMBER  62  AT LINE NUMBER:  40  ***")"
expect_row "chart start" "$(snapshot "$SCREEN" -1)" 3 "$(at 29 "EXPENSE CHART")"
case_end

case_begin "no DISKDRVE: the message, and category files on the default drive"
rm "$DRIVES/A/DISKDRVE"
cp "$DRIVES/B/HOUSE.CDE" "$DRIVES/A/HOUSE.CDE"
lb_run "$(chart_keys HOUSE HOUSE:B:*:- C "" "" "")x" "$BIN/LBGRAPH"
lb_program_disk B
rm "$DRIVES/A/HOUSE.CDE"
expect_status 0
expect_eq "the chart's first row with a mark" "$(grep -a '^   500|' "$DRIVES/C/HOUSE.CRT")" "$(row 500 "$(cells 49 1:#)")"
case_end

# The chart drive read-only: as root through a read-only bind mount in a namespace of its own.
case_begin "a read-only chart drive: error 70, the chart start"
keys="$(chart_keys HOUSE HOUSE:B:*:- D "" "" "")\r"
keys=${keys%\\r\\r\\r\\r}   # up to the chart drive; the chart menu's Enter follows the message
keys+="\r"
if lb_can_write_protect; then
  lb_run_write_protected "$DRIVES/D" "$keys" "$BIN/LBGRAPH"
  expect_screens_line "message" "$SCREEN" "$(at 15 "*** ERROR NUMBER  70  AT LINE NUMBER:  90  ***")"
  expect_row "chart start" "$(snapshot "$SCREEN" -1)" 3 "$(at 29 "EXPENSE CHART")"
  expect_eq "files on D" "$(ls -A "$DRIVES/D")" ""
  case_end
else
  echo "SKIP $TEST_NAME: $CASE_NAME (running as root without mount namespaces)"
fi

# A full chart drive: a small memory file system, nearly filled before the run.
case_begin "a full chart drive: error 61, the lines written so far stay"
lb_drives H
if [ "$(id -u)" -eq 0 ] && unshare -m true 2> /dev/null; then
  printf '' | lb_make categories "$DRIVES/B/FULL.CDE"
  args=()
  for ((k = 1; k <= 71; k++)); do args+=(" $k " " $((k * 100)) "); done
  totals_file "$DRIVES/B/FULL.CTD" "${args[@]}" -- "1-1-26" "12-31-26"
  # The chart file is copied out before the file system goes with the namespace.
  lb_run "$(chart_keys FULL FULL:B:*:- H "" "" "")\r" unshare -m sh -c \
    'mount -t tmpfs -o size=8k tmpfs "$1" && head -c 4096 /dev/zero > "$1/FILL" || exit 9
     "$2"; status=$?; cp "$1/FULL.CRT" "$3"; exit $status' \
    sh "$DRIVES/H" "$BIN/LBGRAPH" "$WORK/FULL.CRT"
  expect_status 2
  grep -Eq "^ {14}\*\*\* ERROR NUMBER  61  AT LINE NUMBER:  1[12]0  \*\*\*$" "$SCREEN" ||
    case_err "no error 61 line at the chart's writing or closing"
  expect_eq "the first lines stay" "$(head -2 "$WORK/FULL.CRT")" \
    "$(printf '%40s' '') "$'\r\n'"$(printf '%40s' '')FOR 1-1-26 TO 12-31-26"$'\r'
  size=$(stat -c %s "$WORK/FULL.CRT")
  [ "$size" -gt 0 ] && [ "$size" -lt 6000 ] || case_err "chart file of $size bytes on a full drive"
  expect_row "chart start" "$(snapshot "$SCREEN" -1)" 3 "$(at 29 "EXPENSE CHART")"
  case_end
else
  echo "SKIP $TEST_NAME: $CASE_NAME (needs root and mount namespaces for a small file system)"
fi

case_begin "scripted: Home shows the held chart's top, End the chart as drawn; the file as without them"
lb_run "$(chart_keys HOUSE HOUSE:B:*:- C "MY CHART" "" "")x" "$BIN/LBGRAPH"
expect_status 0
cp "$DRIVES/C/HOUSE.CRT" "$WORK/plain.CRT"
cp "$SCREEN" "$WORK/plain.screens"
held=$(( $(snapshot_count "$WORK/plain.screens") - 1 ))  # the chart, before the key that ends
lb_run "$(chart_keys HOUSE HOUSE:B:*:- C "MY CHART" "" "")\e[H\e[Fx" "$BIN/LBGRAPH"
expect_status 0
expect_bytes "the chart file" "$DRIVES/C/HOUSE.CRT" "$WORK/plain.CRT"
expect_eq "screens: two more" "$(snapshot_count "$SCREEN")" $((held + 3))
top=$(snapshot "$SCREEN" $((held + 1)))
expect_row "heading" "$top" 1 "$(at 37 "MY CHART")"
expect_row "period" "$top" 2 "$(at 37 "FOR 1-1-26 TO 12-31-26")"
expect_row "the first row of the scale" "$top" 4 " 10000|"
expect_eq "End: the chart as drawn" "$(snapshot "$SCREEN" $((held + 2)))" "$(snapshot "$WORK/plain.screens" $held)"
case_end

lb_finish
