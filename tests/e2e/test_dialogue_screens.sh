#!/usr/bin/env bash
# Where every dialogue screen of the report programs and the chart program stands, row by row
# and column by column: each case's keys end in the middle of an answer or at a question, and
# the screen the program waits on (the last LBSCREEN snapshot) must be exactly the table's.
# LBSUMS's rows also walk its whole dialogue: refusals, Enter at each question, the no-files
# message, the end of a report, a report name taken by a link, LBMENU missing.
source "$(dirname "$0")/lib.sh"
lb_init dialogue_screens "${1:-}"

lb_one_check_disks C D E
# The same register on E has no period in FILEDATE: the date questions are asked there.
cp "$DRIVES/B/HOUSE.LBD" "$DRIVES/E/HOUSE.LBD"
cp "$DRIVES/B/HOUSE.LBD" "$DRIVES/D/OTHER.LBD"
lb_one_check_totals "$DRIVES/B/HOUSE.CTD"
ls -A "$DRIVES/B" > "$WORK/files_on_B"

# ROW COL TEXT triples, and two shorthands: "menu R" the return menu from its blank line R,
# "kmenu R" LBKINDS's, "chartmenu R" the chart menu from its first blank line R.
expand_rows() {
  EXPANDED=()
  while [ $# -gt 0 ]; do
    case $1 in
      menu | kmenu)
        local proceed="RETURN  To PROCEED"
        [ "$1" = kmenu ] && proceed="RETURN To PROCEED"
        EXPANDED+=($(($2 + 1)) "$(at 15 "M  To Return To The MAIN Menu")"
                   $(($2 + 2)) "$(at 15 "S  To Return To The SORT Menu")"
                   $(($2 + 3)) "$(at 15 "X  To EXIT To The Operating System")"
                   $(($2 + 5)) "$(at 15 "$proceed")")
        shift 2 ;;
      chartmenu)
        EXPANDED+=($(($2 + 2)) "$(at 15 "M  To Return To The MAIN Menu")"
                   $(($2 + 3)) "$(at 15 "S  To Return To The SORT Menu")"
                   $(($2 + 4)) "$(at 15 "X  To EXIT To The Operating System")"
                   $(($2 + 5)) "$(at 15 "RETURN  To PROCEED")")
        shift 2 ;;
      *)
        EXPANDED+=("$1" "$(at "$2" "$3")")
        shift 3 ;;
    esac
  done
}

# One screen: the program run on KEYS (the input ends there), its last screen against the rows.
# Set for one call: SC_BIN another directory of programs, SC_FILTER a sed script applied to the
# screen first, SC_AFTER more checks of the case, SC_STATUS the exit status (2: the input ended).
screen_case() {  # DESC PROGRAM KEYS ROWS...
  local desc=$1 program=$2 keys=$3
  shift 3
  case_begin "$program: $desc"
  expand_rows "$@"
  lb_run "$keys" "${SC_BIN:-$BIN}/$program"
  expect_status "${SC_STATUS:-2}"
  expect_screen "$desc" "$(snapshot "$SCREEN" -1 | sed "${SC_FILTER:-}")" "$(screen "${EXPANDED[@]}")"
  eval "${SC_AFTER:-}"
  case_end
}

NAME1="NAME Of The File Where You Saved The"
CATQ="EXPENSE CATEGORY File Name?"
START="STARTING DATE For This Report?"
END="ENDING DATE For This Report?"
MUST="*** MUST BE A LETTER 'A' THROUGH 'L' ***"
NEED="*** NEED A LETTER 'A' THROUGH 'L' ***"
NOTFOUND="*** FILE NOT FOUND ON THAT DRIVE ***"
DISKQ="DISK Drive Where You Saved These Checks?"
SHADES40=$(printf '░%.0s' {1..40})
SHADES75=$(printf '░%.0s' {1..75})

# ---- LBSERIAL -------------------------------------------------------------------------------
P=LBSERIAL
INTRO_SERIAL=(1 15 "This Is The Program To Sort Your Checks By" 2 15 "   Check NUMBER" menu 3)
AFTER_ERROR_SERIAL=(2 15 "This Is The Program To Sort Your Checks By" 3 15 "   Check NUMBER" menu 4)
NAME_SERIAL=(2 15 "$NAME1" 3 15 "Checks To Sort By Check NUMBER")
screen_case "register name question" $P '\r' "${NAME_SERIAL[@]}"
screen_case "register name as typed" $P '\rHOU' "${NAME_SERIAL[@]}" 5 16 "HOU"
screen_case "register name of 9 characters: too long, the question again" $P '\rABCDEFGHI\r' \
  2 15 "*** TOO LONG ***" 5 15 "$NAME1" 6 15 "Checks To Sort By Check NUMBER"
screen_case "register name with a period: its own message, the question again" $P '\rABCDEFGHI\rHOUSE.LB\r' \
  2 15 "***NO PERIODS ***" 5 15 "$NAME1" 6 15 "Checks To Sort By Check NUMBER"
screen_case "register name of 8 characters taken: the drive question" $P '\rABCDEFGHI\rHOUSE.LB\rABCDEFGH\r' \
  2 15 "$DISKQ"
screen_case "register drive question" $P '\rHOUSE\r' 2 15 "$DISKQ"
for keys in M MZ MZ1; do
  screen_case "register drive ${keys: -1} refused (after ${keys})" $P "\\rHOUSE\\r$keys" 2 15 "$MUST" 5 15 "$DISKQ"
done
screen_case "register drive Enter: back to the name" $P '\rHOUSE\rMZ1\r' "${NAME_SERIAL[@]}"
screen_case "register drive b taken as B: the category question" $P '\rHOUSE\rMZ1\rHOUSE\rb' 2 15 "$CATQ"
SC_AFTER='expect_eq "files on B" "$(ls -A "$DRIVES/B")" "$(cat "$WORK/files_on_B")"' \
  screen_case "register not found: listing at column 16, no file left" $P '\rNOPE\rB' \
  2 15 "$NOTFOUND" 3 15 "Your Files On B Are:" 5 16 "HOUSE   .LBD" menu 6
screen_case "register not found, Enter: the name again" $P '\rNOPE\rB\r' "${NAME_SERIAL[@]}"
screen_case "no .LBD file on the drive: the no-files message, a blank row, the return menu" $P '\rHOUSE\rC' \
  2 15 "*** NO FILE OF THAT TYPE ON THAT DISK ***" menu 4
screen_case "no .LBD file, Enter: the introduction and its menu" $P '\rHOUSE\rC\r' "${INTRO_SERIAL[@]}"
screen_case "no .LBD file, Enter twice: the register name" $P '\rHOUSE\rC\r\r' "${NAME_SERIAL[@]}"
screen_case "category file as typed" $P '\rHOUSE\rBHOU' 2 15 "$CATQ" 3 16 "HOU"
screen_case "category file of 8 characters: too long, the question again" $P '\rHOUSE\rBABCDEFGH\r' \
  2 15 "*** TOO LONG ***" 5 15 "$CATQ"
screen_case "category file not found" $P '\rHOUSE\rBABCDEFGH\rNOPE\r' \
  1 15 "*** CAN'T FIND B: NOPE ***" 2 15 "YOUR FILES ON B ARE:" 4 1 "HOUSE   .CDE" menu 5
screen_case "category file not found, Enter: the question again" $P '\rHOUSE\rBNOPE\r\r' 2 15 "$CATQ"
printf '' | lb_make categories "$DRIVES/B/SHORT.CDE" 212
screen_case "category files listed in name order" $P '\rHOUSE\rBNOPE\r' \
  1 15 "*** CAN'T FIND B: NOPE ***" 2 15 "YOUR FILES ON B ARE:" 4 1 "HOUSE   .CDE SHORT   .CDE" menu 5
SC_FILTER='1s/LINE NUMBER:  [0-9]*  \*\*\*$/LINE NUMBER:  n  ***/' \
  screen_case "a category file of 212 lines: error 62, then the introduction" $P '\rHOUSE\rBNOPE\r\rSHORT\r' \
  1 15 "*** ERROR NUMBER  62  AT LINE NUMBER:  n  ***" "${AFTER_ERROR_SERIAL[@]}"
rm "$DRIVES/B/SHORT.CDE"
screen_case "starting date as typed" $P '\rHOUSE\rEHOUSE\r1-1' \
  2 1 "*** YOUR DATES NOT FOUND ***" 4 15 "$START" 6 1 "1-1"
screen_case "ending date as typed" $P '\rHOUSE\rEHOUSE\r1-1-82\r12-3' \
  2 1 "*** YOUR DATES NOT FOUND ***" 4 15 "$START" 6 1 "1-1-82" 8 15 "$END" 10 1 "12-3"
screen_case "report drive question" $P '\rHOUSE\rBHOUSE\r' 2 15 "DRIVE To Save Your NEW Sorted File?"
screen_case "report drive refused" $P '\rHOUSE\rBHOUSE\rM' \
  2 15 "$MUST" 5 15 "DRIVE To Save Your NEW Sorted File?"
SERIAL_ALONE=$(lb_bin_with LBSERIAL)  # neither LBMENU nor LB beside it
SC_BIN=$SERIAL_ALONE screen_case "LBMENU missing at the return menu: the message above the introduction" $P 's' \
  1 15 "*** THAT FILE NOT ON THIS DISK ***" "${AFTER_ERROR_SERIAL[@]}"
SC_BIN=$SERIAL_ALONE screen_case "LB missing at the return menu: the same" $P 'sM' \
  1 15 "*** THAT FILE NOT ON THIS DISK ***" "${AFTER_ERROR_SERIAL[@]}"
SC_BIN=$SERIAL_ALONE SC_STATUS=0 screen_case "then x ends on a cleared screen" $P 'sMx'

# ---- LBSUMS ---------------------------------------------------------------------------------
P=LBSUMS
INTRO_SUMS=(1 15 "This Is The Program To Sort Your Checks By" 2 15 "     DOLLAR AMOUNT" menu 3)
NAME_SUMS=(2 15 "$NAME1" 3 15 "Checks To Sort By Check AMOUNT?")
screen_case "register name as typed" $P '\rHOU' "${NAME_SUMS[@]}" 5 16 "HOU"
screen_case "register name of 9 characters: too long, the question again" $P '\rHOUSEHOLD\r' \
  2 15 "*** TOO LONG ***" 5 15 "$NAME1" 6 15 "Checks To Sort By Check AMOUNT?"
screen_case "register name with a period: the message, the question again" $P '\rHOUSE.LBD\r' \
  2 15 "*** NO PERIODS ***" 5 15 "$NAME1" 6 15 "Checks To Sort By Check AMOUNT?"
screen_case "register drive question" $P '\rHOUSE\r' 2 15 "$DISKQ"
screen_case "register drive m refused: cleared only for the message" $P '\rHOUSE\rm' \
  2 15 "$NEED" 4 15 "$DISKQ"
screen_case "register drive Enter: back to the name" $P '\rHOUSE\r\r' "${NAME_SUMS[@]}"
SC_AFTER='expect_absent "no file left" "$DRIVES/D/NOPE.LBD"' \
  screen_case "register not found: cleared screen, listing at column 1" $P '\rNOPE\rD' \
  1 15 "$NOTFOUND" 2 15 "Your Files On D Are:" 4 1 "OTHER   .LBD" menu 5
screen_case "register not found, Enter: the name again" $P '\rNOPE\rD\r' "${NAME_SUMS[@]}"
screen_case "no .LBD file on the drive: the no-files message and the return menu" $P '\rNOPE\rC' \
  2 15 "*** NO FILES OF THAT TYPE ON THAT DISK ***" menu 3
screen_case "no .LBD file, Enter: the introduction and its menu" $P '\rNOPE\rC\r' "${INTRO_SUMS[@]}"
screen_case "category file as typed, on the question's line, not folded" $P '\rHOUSE\rBhou' \
  2 15 "$CATQ  hou"
screen_case "category file of 8 characters: too long, the question again" $P '\rHOUSE\rBCATEGORY\r' \
  2 15 "*** TOO LONG ***" 5 15 "$CATQ"
screen_case "category file not found, its name folded" $P '\rHOUSE\rBnope\r' \
  1 15 "*** I CAN'T FIND B: NOPE ***" 2 15 "YOUR FILES ON B ARE:" 4 1 "HOUSE   .CDE" menu 5
screen_case "category file not found, Enter: the question again" $P '\rHOUSE\rBnope\r\r' 2 15 "$CATQ"
printf '' | lb_make categories "$DRIVES/B/SHORT.CDE" 212
SC_FILTER='1s/LINE NUMBER:  [0-9]*  \*\*\*$/LINE NUMBER:  n  ***/' \
  screen_case "a category file of 212 lines: error 62, the return menu" $P '\rHOUSE\rBSHORT\r' \
  1 15 "*** ERROR NUMBER  62  AT LINE NUMBER:  n  ***" menu 2
rm "$DRIVES/B/SHORT.CDE"
screen_case "starting date as typed" $P '\rHOUSE\rEHOUSE\r1-1' \
  2 15 "*** DATES NOT FOUND ***" 4 15 "$START" 6 16 "1-1"
screen_case "ending date as typed" $P '\rHOUSE\rEHOUSE\r1-1-82\r12-3' \
  2 15 "*** DATES NOT FOUND ***" 4 15 "$START" 6 16 "1-1-82" 8 15 "$END" 10 16 "12-3"
screen_case "a refused date: the message and both questions again" $P '\rHOUSE\rEHOUSE\r2-5-8\r12-31-82\r' \
  2 15 "*** NEED DATE IN THE FORM OF 2-15-82 ***" 3 15 "$START"
screen_case "report drive question" $P '\rHOUSE\rBHOUSE\r' 2 15 "DRIVE To Save Your NEW Sorted File?"
screen_case "report drive q refused: nothing shown" $P '\rHOUSE\rBHOUSE\rq' \
  2 15 "DRIVE To Save Your NEW Sorted File?"
screen_case "report drive Enter: the return menu" $P '\rHOUSE\rBHOUSE\r\r' menu 1
screen_case "report drive Enter twice: the question again" $P '\rHOUSE\rBHOUSE\r\r\r' \
  2 15 "DRIVE To Save Your NEW Sorted File?"
screen_case "end of a report: report prepared, two blank lines, the return menu" $P '\rHOUSE\rBHOUSE\rC' \
  2 15 "---REPORT PREPARED---" menu 5
# The report file's name taken by a link: the link is replaced, the file it points at unchanged.
printf 'kept' > "$WORK/outside"
rm -f "$DRIVES/C/HOUSE.AMD"
ln -s "$WORK/outside" "$DRIVES/C/house.amd"
SC_AFTER='expect_eq "the file behind the link" "$(tr -d "\0" < "$WORK/outside")" "kept"
  [ ! -L "$DRIVES/C/house.amd" ] && [ -f "$DRIVES/C/HOUSE.AMD" ] ||
    case_err "the link is still there or no report file took its place: $(ls -l "$DRIVES/C")"' \
  screen_case "a report file name taken by a link: the report prepared beside it" $P '\rHOUSE\rBHOUSE\rC' \
  2 15 "---REPORT PREPARED---" menu 5
rm -f "$DRIVES/C/HOUSE.AMD"
SUMS_ALONE=$(lb_bin_with LBSUMS SORT.EXE)  # no LBMENU beside it
SC_BIN=$SUMS_ALONE screen_case "LBMENU missing at the return menu: the message and the menu" $P 'S' \
  1 15 "*** THAT FILE NOT ON THAT DISK ***" menu 2
SC_BIN=$SUMS_ALONE screen_case "LBMENU missing, Enter: the introduction and its menu" $P 'S\r' "${INTRO_SUMS[@]}"
SC_BIN=$SUMS_ALONE screen_case "LBMENU missing, Enter twice: the register name" $P 'S\r\r' "${NAME_SUMS[@]}"

# ---- LBCHRON --------------------------------------------------------------------------------
P=LBCHRON
screen_case "register name as typed" $P '\rHOU' \
  2 15 "$NAME1" 3 15 "Checks To Sort By CHECK DATE?" 5 16 "HOU"
screen_case "register drive question" $P '\rHOUSE\r' 2 15 "$DISKQ"
screen_case "register drive refused" $P '\rHOUSE\rM' 2 15 "$NEED" 4 15 "$DISKQ"
screen_case "register not found" $P '\rNOPE\rB' \
  2 15 "$NOTFOUND" 3 15 "Files On B Are:" 5 16 "HOUSE   .LBD" menu 6
screen_case "category file as typed" $P '\rHOUSE\rBHOU' 2 15 "$CATQ" 3 16 "HOU"
screen_case "category file not found" $P '\rHOUSE\rBNOPE\r' \
  1 15 "*** CAN'T FIND B: NOPE ***" 2 15 "FILES ON THE B DRIVE ARE:" 4 1 "HOUSE   .CDE" menu 5
screen_case "starting date as typed" $P '\rHOUSE\rEHOUSE\r1-1' \
  2 15 "*** DATES NOT FOUND ***" 4 15 "$START" 5 16 "1-1"
screen_case "ending date as typed" $P '\rHOUSE\rEHOUSE\r1-1-82\r12-3' \
  2 15 "*** DATES NOT FOUND ***" 4 15 "$START" 5 16 "1-1-82" 7 15 "$END" 8 16 "12-3"
screen_case "report drive question" $P '\rHOUSE\rBHOUSE\r' 2 15 "DRIVE To Save Your REPORT?"
screen_case "report drive refused" $P '\rHOUSE\rBHOUSE\rM' \
  1 15 "*** NOT ACCEPTABLE ***" 3 15 "DRIVE To Save Your REPORT?"
screen_case "destination question" $P '\rHOUSE\rBHOUSE\rC' \
  2 15 "Create Report On Disk (D) Or Printer (P)?"
screen_case "beginning balance as typed, below the echoed key and the announcement" $P \
  '\rHOUSE\rBHOUSE\rCd-12.5' \
  2 15 "Create Report On Disk (D) Or Printer (P)?" 3 15 "d" \
  5 15 "I Will Save Your Report As C:HOUSE.DTE" \
  7 15 "BALANCE In Your Account As Of" 8 15 "The Beginning Of This Report?" 10 1 "    ? -12.5"

# ---- LBPAYEE --------------------------------------------------------------------------------
P=LBPAYEE
screen_case "register name as typed" $P '\rHOU' \
  2 15 "$NAME1" 3 15 "Checks To Sort By PAYEE NAME?" 5 16 "HOU"
screen_case "register drive question" $P '\rHOUSE\r' 2 15 "DISK Where You Saved These Checks?"
screen_case "register drive refused" $P '\rHOUSE\rM' \
  2 15 "$MUST" 5 15 "DISK Where You Saved These Checks?"
screen_case "register not found: a blank row after the listing" $P '\rNOPE\rB' \
  1 15 "$NOTFOUND" 2 15 "Files On B: Are:" 4 16 "HOUSE   .LBD" menu 6
screen_case "category file as typed behind the five-blank prompt" $P '\rHOUSE\rBHOU' \
  2 15 "$CATQ" 3 6 "HOU"
screen_case "category file not found" $P '\rHOUSE\rBNOPE\r' \
  1 15 "*** CAN'T FIND B: NOPE ***" 2 1 "YOUR FILES ON B ARE:" 4 1 "HOUSE   .CDE" menu 5
screen_case "starting date as typed" $P '\rHOUSE\rEHOUSE\r1-1' \
  2 15 "*** DATES NOT FOUND ***" 4 15 "$START" 6 16 "1-1"
screen_case "ending date as typed, on a cleared screen" $P '\rHOUSE\rEHOUSE\r1-1-82\r12-3' \
  2 15 "$END" 4 16 "12-3"
screen_case "report drive question" $P '\rHOUSE\rBHOUSE\r' 2 15 "DRIVE To Save Your Report?"
screen_case "report drive refused: the key echoed at column 29" $P '\rHOUSE\rBHOUSE\rm' \
  2 15 "DRIVE To Save Your Report?" 3 29 "M" 5 15 "$MUST" 8 15 "DRIVE To Save Your Report?"
screen_case "report kind question" $P '\rHOUSE\rBHOUSE\rC' \
  1 15 "N For Report By Name,  G For Report By Group?"
screen_case "destination question" $P '\rHOUSE\rBHOUSE\rCN' 2 15 "Report On Disk (D) Or Printer (P)?"
screen_case "printer prompt" $P '\rHOUSE\rBHOUSE\rCNP' 2 1 "  *** TURN ON PRINTER THEN PRESS RETURN ***"

# ---- LBKINDS --------------------------------------------------------------------------------
P=LBKINDS
screen_case "category file as typed" $P '\rHOU' 2 15 "$CATQ" 3 16 "HOU"
screen_case "category file not found" $P '\rNOPE\r' \
  1 15 "*** FILE B: NOPE NOT FOUND ***" 2 15 "FILES ON B: ARE:" 4 1 "HOUSE   .CDE" kmenu 5
screen_case "register name as typed" $P '\rHOUSE\rHOU' \
  2 15 "$NAME1" 3 15 "Checks To Sort By Expense Category?" 5 16 "HOU"
screen_case "register drive question" $P '\rHOUSE\rHOUSE\r' 2 15 "Disk Drive Where You Saved These Checks?"
screen_case "register drive refused" $P '\rHOUSE\rHOUSE\rM' \
  2 15 "*** NEED LETTER 'A' THROUGH 'L' ***" 4 15 "Disk Drive Where You Saved These Checks?"
screen_case "register not found" $P '\rHOUSE\rNOPE\rB' \
  2 15 "$NOTFOUND" 3 15 "Your Files On B Are:" 5 1 "HOUSE   .LBD" kmenu 6
screen_case "starting date as typed" $P '\rHOUSE\rHOUSE\rE1-1' \
  1 15 "*** DATES NOT FOUND ***" 3 15 "$START" 5 16 "1-1"
screen_case "ending date as typed, on a cleared screen" $P '\rHOUSE\rHOUSE\rE1-1-82\r12-3' \
  2 15 "$END" 4 16 "12-3"
screen_case "report drive question, no blank row above it" $P '\rHOUSE\rHOUSE\rB' \
  1 15 "Drive To Save Your Report?"
screen_case "report drive refused" $P '\rHOUSE\rHOUSE\rBM' \
  2 15 "*** NOT ACCEPTABLE ***" 3 15 "Drive To Save Your Report?"
screen_case "destination question at column 1" $P '\rHOUSE\rHOUSE\rBC' \
  2 1 "  Create Report On Disk (D) Or Printer (P)?"

# ---- LBGRAPH --------------------------------------------------------------------------------
P=LBGRAPH
TOTALSQ=(2 15 "NAME Of The File Of The" 3 15 "Checks You Want To CHART?")
screen_case "chart start" $P '' 2 15 "   This Is The Program To Create An" 3 29 "EXPENSE CHART" chartmenu 4
screen_case "category file as typed" $P '\rHOU' 2 15 "Expense Category File Name?" 3 16 "HOU"
screen_case "category file not found" $P '\rNOPE\r' \
  1 15 "*** CAN'T FIND NOPE ON B: ***" 2 15 "FILES ON B: ARE" 4 1 "HOUSE   .CDE" chartmenu 5
screen_case "totals file as typed" $P '\rHOUSE\rHOU' "${TOTALSQ[@]}" 5 16 "HOU"
screen_case "totals drive question" $P '\rHOUSE\rHOUSE\r' 2 15 "DISK DRIVE Where You Saved This File?"
screen_case "totals drive refused" $P '\rHOUSE\rHOUSE\rM' \
  2 15 "*** MUST BE BETWEEN 'A' & 'L' ***" 5 15 "DISK DRIVE Where You Saved This File?"
screen_case "totals file not found" $P '\rHOUSE\rNOPE\rB' \
  3 1 "*** CAN'T FIND B:NOPE. DO A CATEGORY SORT, THEN RETURN ***" 4 15 "FILES NOW ON B: ARE:" \
  6 1 "HOUSE   .CTD" chartmenu 8
screen_case "check symbol question" $P '\rHOUSE\rHOUSE\rB' 2 15 "What SYMBOL Will You Use To Show CHECKS?"
screen_case "deposit symbol question" $P '\rHOUSE\rHOUSE\rB*' 2 15 "What SYMBOL Will You Use To Show DEPOSITS"
screen_case "another file question on row 2" $P '\rHOUSE\rHOUSE\rB*-' \
  2 15 "Add ANOTHER File To This Chart? Y/N?"
screen_case "chart drive question" $P '\rHOUSE\rHOUSE\rB*-N' 2 15 "DRIVE To Save Your Chart?"
screen_case "chart drive refused" $P '\rHOUSE\rHOUSE\rB*-NM' \
  2 15 "*** MUST BE BETWEEN 'A' & 'L' ***" 5 15 "DRIVE To Save Your Chart?"
screen_case "heading as typed in its field" $P '\rHOUSE\rHOUSE\rB*-NCMy' \
  2 15 "Chart Saved As C:HOUSE.CRT" 4 15 "Your HEADING? [RETURN To IGNORE]" 5 15 "My${SHADES40:2}"
screen_case "creation line as typed in its field" $P '\rHOUSE\rHOUSE\rB*-NC\rBy' \
  2 15 "CREATION Line At Bottom?" 3 15 "RETURN To IGNORE" 4 15 "By${SHADES40:2}"
screen_case "legend as typed in its field" $P '\rHOUSE\rHOUSE\rB*-NC\r\rKey' \
  2 15 "LEGEND? (75 Char Max)" 3 3 "Key${SHADES75:3}"

# DISKDRVE that cannot be read (missing, empty, a directory): the chart goes on without a
# support drive, and a category file that is not there lists the program disk's category files.
printf 'OTHER\n' | lb_make categories "$DRIVES/A/OTHER.CDE"
cp "$DRIVES/B/HOUSE.CDE" "$DRIVES/A/HOUSE.CDE"
for form in missing empty directory; do
  rm -rf "$DRIVES/A/DISKDRVE"
  case $form in
    empty) : > "$DRIVES/A/DISKDRVE" ;;
    directory) mkdir "$DRIVES/A/DISKDRVE" ;;
  esac
  screen_case "DISKDRVE $form: the chart start follows" $P '' 2 15 "   This Is The Program To Create An" 3 29 "EXPENSE CHART" chartmenu 4
  screen_case "DISKDRVE $form: the category file not found, the program disk listed" $P '\rNOPE\r' \
    1 15 "*** CAN'T FIND NOPE ON : ***" 2 15 "FILES ON : ARE" 4 1 "HOUSE   .CDE OTHER   .CDE" chartmenu 5
done
rm -rf "$DRIVES/A/DISKDRVE"
lb_program_disk B

lb_finish
