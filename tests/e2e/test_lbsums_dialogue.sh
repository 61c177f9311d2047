#!/usr/bin/env bash
# LBSUMS's own dialogue screens through LBSCREEN: the register drive refused without a clear
# before the message, the not-found screen with its listing at column 1, the category file
# answered on the question's line and its not-found lines, the no-files message, the report
# drive (a refused key shows nothing, Enter the return menu), a refused date, the end of a
# report, the error report's return menu before the introduction, and a report file name
# taken by a link, which is replaced and never written through.
source "$(dirname "$0")/lib.sh"
lb_init lbsums_dialogue "${1:-}"
lb_program_disk B
lb_drives B C D
lb_make register "$DRIVES/B/HOUSE.LBD" <<'DATA'
1101	82-02-15	GROCER	FOOD	10	1	0
9999999	99-99-99	||||||||		0	1	0
DATA
cp "$DRIVES/B/HOUSE.LBD" "$DRIVES/D/OTHER.LBD"
lb_make categories "$DRIVES/B/CATS.CDE" < /dev/null
lb_make filedate "$DRIVES/B/FILEDATE" <<'DATA'
 2	2-15-82	3-31-82
B:HOUSE	2-15-82	3-31-82
DATA

# The return menu drawn from row R: its blank line on R, the keys below.
menu_from() {  # R
  local r=$1
  printf '%s\n' $((r + 1)) "$(at 15 "M  To Return To The MAIN Menu")" \
    $((r + 2)) "$(at 15 "S  To Return To The SORT Menu")" \
    $((r + 3)) "$(at 15 "X  To EXIT To The Operating System")" \
    $((r + 5)) "$(at 15 "RETURN  To PROCEED")"
}
# The last screen of the run, which ends when its keys run out (or at X).
last_screen() { snapshot "$SCREEN" -1; }
screen_with_menu() {  # MENU_ROW ROW TEXT ...
  local r=$1 rows=()
  shift
  mapfile -t rows < <(menu_from "$r")
  screen "$@" "${rows[@]}"
}

case_begin "register drive: a refused key clears only for its message; Enter back to the name"
lb_run "\rHOUSE\rm" "$BIN/LBSUMS"
expect_status 2
expect_screen "after m" "$(last_screen)" "$(screen 2 "$(at 15 "*** NEED A LETTER 'A' THROUGH 'L' ***")" \
  4 "$(at 15 "DISK Drive Where You Saved These Checks?")")"
lb_run "\rHOUSE\r\r" "$BIN/LBSUMS"
expect_screen "after Enter" "$(last_screen)" "$(screen 2 "$(at 15 "NAME Of The File Where You Saved The")" \
  3 "$(at 15 "Checks To Sort By Check AMOUNT?")")"
case_end

case_begin "register not found: cleared screen, listing at column 1, return menu, then the name"
lb_run "\rNOPE\rD" "$BIN/LBSUMS"
expect_status 2
expect_screen "not found" "$(last_screen)" "$(screen_with_menu 5 1 "$(at 15 "*** FILE NOT FOUND ON THAT DRIVE ***")" \
  2 "$(at 15 "Your Files On D Are:")" 4 "OTHER   .LBD")"
expect_absent "no file left" "$DRIVES/D/NOPE.LBD"
lb_run "\rNOPE\rD\r" "$BIN/LBSUMS"
expect_screen "Enter" "$(last_screen)" "$(screen 2 "$(at 15 "NAME Of The File Where You Saved The")" \
  3 "$(at 15 "Checks To Sort By Check AMOUNT?")")"
case_end

case_begin "no .LBD file on the drive: no-files message, return menu, introduction and menu"
lb_run "\rNOPE\rC" "$BIN/LBSUMS"
expect_status 2
expect_screen "no files" "$(last_screen)" \
  "$(screen_with_menu 3 2 "$(at 15 "*** NO FILES OF THAT TYPE ON THAT DISK ***")")"
lb_run "\rNOPE\rC\r" "$BIN/LBSUMS"
expect_screen "Enter" "$(last_screen)" "$(screen_with_menu 3 1 "$(at 15 "This Is The Program To Sort Your Checks By")" \
  2 "$(at 15 "     DOLLAR AMOUNT")")"
case_end

case_begin "category file: answered on the question's line; a missing one listed from column 1"
lb_run "\rHOUSE\rBcat" "$BIN/LBSUMS"
expect_screen "typing" "$(last_screen)" "$(screen 2 "$(at 15 "EXPENSE CATEGORY File Name?  cat")")"
lb_run "\rHOUSE\rBnope\r" "$BIN/LBSUMS"
expect_status 2
expect_screen "not found" "$(last_screen)" "$(screen_with_menu 5 1 "$(at 15 "*** I CAN'T FIND B: NOPE ***")" \
  2 "$(at 15 "YOUR FILES ON B ARE:")" 4 "CATS    .CDE")"
lb_run "\rHOUSE\rBnope\r\r" "$BIN/LBSUMS"
expect_screen "Enter" "$(last_screen)" "$(screen 2 "$(at 15 "EXPENSE CATEGORY File Name?")")"
case_end

case_begin "report period: a refused date shows the message and both questions again"
lb_run "\rOTHER\rDCATS\r2-5-8\r12-31-82\r" "$BIN/LBSUMS"
expect_status 2
expect_screen "bad date" "$(last_screen)" "$(screen 2 "$(at 15 "*** NEED DATE IN THE FORM OF 2-15-82 ***")" \
  3 "$(at 15 "STARTING DATE For This Report?")")"
case_end

case_begin "report drive: a refused key shows nothing, Enter the return menu, then the question"
lb_run "\rHOUSE\rBCATS\rq" "$BIN/LBSUMS"
expect_status 2
expect_screen "after q" "$(last_screen)" "$(screen 2 "$(at 15 "DRIVE To Save Your NEW Sorted File?")")"
lb_run "\rHOUSE\rBCATS\r\r" "$BIN/LBSUMS"
expect_screen "Enter" "$(last_screen)" "$(screen_with_menu 1)"
lb_run "\rHOUSE\rBCATS\r\r\r" "$BIN/LBSUMS"
expect_screen "Enter again" "$(last_screen)" "$(screen 2 "$(at 15 "DRIVE To Save Your NEW Sorted File?")")"
case_end

case_begin "end of a report: report prepared, two blank lines, the return menu"
lb_run "\rHOUSE\rBCATS\rC" "$BIN/LBSUMS"
expect_status 2
expect_screen "prepared" "$(last_screen)" "$(screen_with_menu 5 2 "$(at 15 "---REPORT PREPARED---")")"
case_end

case_begin "names: too long and with a period, message then the question again; a short category file"
lb_run "\rHOUSEHOLD\r" "$BIN/LBSUMS"
expect_status 2
expect_screen "9 characters" "$(last_screen)" "$(screen 2 "$(at 15 "*** TOO LONG ***")" \
  5 "$(at 15 "NAME Of The File Where You Saved The")" 6 "$(at 15 "Checks To Sort By Check AMOUNT?")")"
lb_run "\rHOUSE.LBD\r" "$BIN/LBSUMS"
expect_screen "period" "$(last_screen)" "$(screen 2 "$(at 15 "*** NO PERIODS ***")" \
  5 "$(at 15 "NAME Of The File Where You Saved The")" 6 "$(at 15 "Checks To Sort By Check AMOUNT?")")"
lb_run "\rHOUSE\rBCATEGORY\r" "$BIN/LBSUMS"
expect_screen "8-character category file" "$(last_screen)" "$(screen 2 "$(at 15 "*** TOO LONG ***")" \
  5 "$(at 15 "EXPENSE CATEGORY File Name?")")"
lb_make categories "$DRIVES/B/SHORT.CDE" 212 < /dev/null
lb_run "\rHOUSE\rBSHORT\r" "$BIN/LBSUMS"
got=$(last_screen)
expect_screen "212 lines" "$(printf '%s\n' "$got" | sed '1s/LINE NUMBER:  [0-9]*  \*\*\*$/LINE NUMBER:  n  ***/')" \
  "$(screen_with_menu 2 1 "$(at 15 "*** ERROR NUMBER  62  AT LINE NUMBER:  n  ***")")"
case_end

case_begin "a report file name taken by a link: the link replaced, the file it points at unchanged"
printf 'kept' > "$WORK/outside"
rm -f "$DRIVES/C/HOUSE.AMD"
ln -s "$WORK/outside" "$DRIVES/C/house.amd"
lb_run "\rHOUSE\rBCATS\rC" "$BIN/LBSUMS"
expect_status 2
expect_eq "the file behind the link" "$(tr -d '\0' < "$WORK/outside")" "kept"
expect_screen "prepared" "$(last_screen)" "$(screen_with_menu 5 2 "$(at 15 "---REPORT PREPARED---")")"
[ ! -L "$DRIVES/C/house.amd" ] && [ -f "$DRIVES/C/HOUSE.AMD" ] ||
  case_err "the link is still there or no report file took its place: $(ls -l "$DRIVES/C")"
case_end

case_begin "LBMENU missing at the return menu: message and menu, then introduction and menu"
bin=$(lb_bin_with LBSUMS SORT.EXE)
lb_run "S" "$bin/LBSUMS"
expect_status 2
expect_screen "error" "$(last_screen)" "$(screen_with_menu 2 1 "$(at 15 "*** THAT FILE NOT ON THAT DISK ***")")"
lb_run "S\r" "$bin/LBSUMS"
expect_screen "Enter" "$(last_screen)" "$(screen_with_menu 3 1 "$(at 15 "This Is The Program To Sort Your Checks By")" \
  2 "$(at 15 "     DOLLAR AMOUNT")")"
lb_run "S\r\r" "$bin/LBSUMS"
expect_screen "Enter again" "$(last_screen)" "$(screen 2 "$(at 15 "NAME Of The File Where You Saved The")" \
  3 "$(at 15 "Checks To Sort By Check AMOUNT?")")"
case_end

lb_finish
