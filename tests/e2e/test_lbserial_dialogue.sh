#!/usr/bin/env bash
# LBSERIAL's dialogue through its screens: the introduction, names the drives refuse, the
# register check, a long listing, the report period questions in one run, the start-up
# failures (JMP, DISKDRVE) and the sort loader's messages. (Each question's screens, its
# refusals and not-found screens are rows of test_dialogue_screens.sh.)
source "$(dirname "$0")/lib.sh"
lb_init lbserial_dialogue "${1:-}"

# The program disk names support drive B; the lines after the first are not read.
lb_drives A B C E F
printf 'B\r\nJUNK\r\n' > "$DRIVES/A/DISKDRVE"
head -c 256 /dev/zero > "$DRIVES/A/JMP"
marker=$'9999999\t99-99-99\t||||||||\t\t0\t1\t0'
printf '1101\t82-02-15\tGROCER\tFOOD\t12.5\t1\t0\n%s\n' "$marker" | lb_make register "$DRIVES/B/HOUSE.LBD"
printf 'FOOD\n' | lb_make categories "$DRIVES/B/HOUSE.CDE"
printf 'not a register\n' > "$DRIVES/B/NOTES.TXT"
# Drive F: files with the extension that are not registers, and one that is.
head -c 52 "$DRIVES/B/HOUSE.LBD" > "$DRIVES/F/SHORT52.LBD"
printf '1\t82-01-01\tX\t\t1\t76\t0\n' | lb_make register "$DRIVES/F/CAT76.LBD"
printf '1\t82-01-01\tX\t\t1\t0\t0\n' | lb_make register "$DRIVES/F/CAT0.LBD"
printf '1\t82-01-01\tX\t\t1\t-1\t0\n' | lb_make register "$DRIVES/F/CATNEG.LBD"
printf '1\t82-01-01\tX\t\t1\t75\t0\n%s\n' "$marker" | lb_make register "$DRIVES/F/CAT75.LBD"

# Rows of the return menu, from the blank line at ROW; appended to the array S.
return_menu_at() {
  S+=($(($1 + 1)) "$(at 15 "M  To Return To The MAIN Menu")"
      $(($1 + 2)) "$(at 15 "S  To Return To The SORT Menu")"
      $(($1 + 3)) "$(at 15 "X  To EXIT To The Operating System")"
      $(($1 + 5)) "$(at 15 "RETURN  To PROCEED")")
}
# The introduction from ROW on, then the return menu.
introduction_at() {
  S+=($1 "$(at 15 "This Is The Program To Sort Your Checks By")" $(($1 + 1)) "$(at 15 "   Check NUMBER")")
  return_menu_at $(($1 + 2))
}
# The register name question from its blank line at ROW.
name_question_at() {
  S+=($(($1 + 1)) "$(at 15 "NAME Of The File Where You Saved The")"
      $(($1 + 2)) "$(at 15 "Checks To Sort By Check NUMBER")")
}
drive_question_at() {
  S+=($(($1 + 1)) "$(at 15 "DISK Drive Where You Saved These Checks?")")
}
# The screen built from S (rows not in S blank).
built() { screen "${S[@]}"; }
# The actual screen equals the one built from S; S is emptied for the next screen.
expect_built() {  # DESC ACTUAL
  expect_screen "$1" "$2" "$(built)"
  S=()
}
S=()

# SHOWN: the snapshot at the first wait whose screen shows TEXT (from snapshot START on);
# LAST_SHOWN its number (0 when there is none).
show_with() {  # TEXT [START]
  local n
  n=$(snapshot_with "$SCREEN" "$1" "${2:-1}")
  LAST_SHOWN=${n:-0}
  SHOWN=""
  [ -n "$n" ] && SHOWN=$(snapshot "$SCREEN" "$n")
  return 0
}

case_begin "introduction and return menu; Q and 5 change nothing; x ends"
lb_run 'Q5x' "$BIN/LBSERIAL"
first=$(snapshot "$SCREEN" 1)
introduction_at 3
expected=$(built)
S=()
expect_screen "introduction below the banner and one blank line" \
  "$(printf '%s\n' "$first" | sed 1d)" "$(printf '%s\n' "$expected" | sed 1d)"
screen_row "$first" 1 | grep -q '^[^ ]' || case_err "no banner at column 1 of row 1"
expect_screen "after Q" "$(snapshot "$SCREEN" 2)" "$first"
expect_screen "after 5" "$(snapshot "$SCREEN" 3)" "$first"
expect_status 0
case_end

# A name the file system refuses and a drive whose directory is missing fail when the register
# is opened: the general error report, then the introduction. Nothing is made outside B.
case_begin "register name with a slash: error 64; drive K not ready: error 71"
ls -A "$DRIVES" "$DRIVES/B" > "$WORK/before"
lb_run '\rA/B\rB\rHOUSE\rK' "$BIN/LBSERIAL"
introduction_at 2
after_error=$(built | sed 1d)
S=()
LAST_SHOWN=0
for number in 64 71; do
  show_with "*** ERROR NUMBER  $number  AT LINE NUMBER: " $((LAST_SHOWN + 1))
  screen_row "$SHOWN" 1 | grep -Eqx " {14}\*\*\* ERROR NUMBER  $number  AT LINE NUMBER:  [0-9]+  \*\*\*" ||
    case_err "error $number: row 1 is [$(screen_row "$SHOWN" 1)]"
  expect_screen "error $number: then the introduction" "$(printf '%s\n' "$SHOWN" | sed 1d)" "$after_error"
done
expect_eq "drives and files on B" "$(ls -A "$DRIVES" "$DRIVES/B")" "$(cat "$WORK/before")"
case_end

case_begin "line editor: Backspace takes back typed characters"
lb_run '\rHOXX\x7f\x7fUSE\rB' "$BIN/LBSERIAL"
expect_row "the register found on B" "$(snapshot "$SCREEN" -1)" 2 "$(at 15 "EXPENSE CATEGORY File Name?")"
case_end

# Not registers: 52 bytes, category code 76, 0 and -1 in record 1. CAT75 passes.
case_begin "register check: short file and category codes 76, 0, -1 refused, 75 accepted"
ls -A "$DRIVES/F" > "$WORK/before"
(cd "$DRIVES/F" && md5sum -- *) > "$WORK/sums"
lb_run '\rSHORT52\rF\rCAT76\rF\rCAT0\rF\rCATNEG\rF\rCAT75\rF' "$BIN/LBSERIAL"
n=1
for name in SHORT52 CAT76 CAT0 CATNEG; do
  show_with "*** FILE NOT FOUND ON THAT DRIVE ***" $n
  shown=$SHOWN
  [ "$LAST_SHOWN" -gt 0 ] || { case_err "$name: no not-found screen"; break; }
  n=$((LAST_SHOWN + 1))
  expect_row "$name" "$shown" 3 "$(at 15 "Your Files On F Are:")"
  # The listing starts at column 16: five 12-character entries, one blank between them, in
  # an order that is not fixed, so only the set is checked.
  listed=$(printf '%s\n' "$shown" | sed -n '5,/^$/p' | sed 's/^ \{15\}//; /^ *$/d')
  entries=$(printf '%s\n' "$listed" | sed 's/\(.\{12\}\) /\1\n/g' | sort | paste -sd,)
  expect_eq "$name: files listed" "$entries" \
    "CAT0    .LBD,CAT75   .LBD,CAT76   .LBD,CATNEG  .LBD,SHORT52 .LBD"
done
expect_row "CAT75: the category question" "$(snapshot "$SCREEN" -1)" 2 \
  "$(at 15 "EXPENSE CATEGORY File Name?")"
expect_eq "files on F" "$(ls -A "$DRIVES/F")" "$(cat "$WORK/before")"
(cd "$DRIVES/F" && md5sum -c --quiet "$WORK/sums" > /dev/null 2>&1) || case_err "a file on F was changed"
case_end

case_begin "a listing of three files fits on one line"
printf '1\t82-01-01\tX\t\t1\t0\t0\n' | lb_make register "$WORK/notreg"
for f in A BB CCC; do cp "$WORK/notreg" "$DRIVES/E/$f.LBD"; done
lb_run '\rA\rE' "$BIN/LBSERIAL"
show_with "*** FILE NOT FOUND ON THAT DRIVE ***"
shown=$SHOWN
row=$(screen_row "$shown" 5)
entries=$(printf '%s\n' "${row:15:12}" "${row:28:12}" "${row:41:12}" | sort | paste -sd,)
expect_eq "listing row" "${#row}:${row:0:15}:${row:27:1}${row:40:1}:$entries" \
  "53:               :  :A       .LBD,BB      .LBD,CCC     .LBD"
expect_row "after the listing" "$shown" 6 ""
rm -f "$DRIVES"/E/*
case_end

case_begin "report period: 5 and 10 characters and empty answers refused, 6 and 8 taken"
rm -f "$DRIVES/B/FILEDATE"
lb_run '\rHOUSE\rBHOUSE\r2-5-8\r12-31-82\r12-15-82\r12-15-1982\r\r\r2-5-82\r12-15-82\rMC\r' "$BIN/LBSERIAL"
S=(2 "*** YOUR DATES NOT FOUND ***" 4 "$(at 15 "STARTING DATE For This Report?")")
show_with "STARTING DATE For This Report?"
expect_built "dates not found" "$SHOWN"
S=(2 "*** YOUR DATES NOT FOUND ***" 4 "$(at 15 "STARTING DATE For This Report?")" 6 "2-5-8"
   8 "$(at 15 "ENDING DATE For This Report?")")
show_with "ENDING DATE For This Report?"
expect_built "ending date asked" "$SHOWN"
# Three refused rounds (2-5-8 / 12-31-82, 12-15-82 / 12-15-1982, empty / empty): each ends
# on a cleared screen with the message and the starting-date question, nothing typed yet.
S=(2 "$(at 15 "*** NEED DATE IN THE FORM OF 2-15-82 ***")" 3 "$(at 15 "STARTING DATE For This Report?")")
expect_eq "screens with the bad-date message and the question again" \
  "$(snapshots_equal "$SCREEN" "$(built)")" 3
S=(2 "$(at 15 "DRIVE To Save Your NEW Sorted File?")")
show_with "DRIVE To Save Your NEW Sorted File?"
expect_built "report drive question" "$SHOWN"
S=(2 "$(at 15 "*** MUST BE A LETTER 'A' THROUGH 'L' ***")" 5 "$(at 15 "DRIVE To Save Your NEW Sorted File?")")
show_with "*** MUST BE A LETTER 'A' THROUGH 'L' ***"
expect_built "report drive M refused" "$SHOWN"
S=(2 "$(at 15 "---REPORT PREPARED---")")
return_menu_at 5
show_with "---REPORT PREPARED---"
expect_built "report prepared" "$SHOWN"
name_question_at 1
expect_built "Enter: the next run at the name question" "$(snapshot "$SCREEN" $((LAST_SHOWN + 1)))"
printf '%-10s%-8s%-8s' "B:HOUSE" "2-5-82" "12-15-82" > "$WORK/expected"
tail -c 26 "$DRIVES/B/FILEDATE" > "$WORK/entry"
expect_bytes "FILEDATE entry" "$WORK/entry" "$WORK/expected"
expect_exists "report" "$DRIVES/C/HOUSE.NBR"
case_end

# LBSERIAL alone in a directory of its own: no LBPREP, LBMENU or LB beside it.
alone=$(lb_bin_with LBSERIAL)

case_begin "JMP missing and LBPREP not beside LBSERIAL: the hand-off lines, status 1"
mv "$DRIVES/A/JMP" "$WORK/JMP.saved"
lb_run 'x' "$alone/LBSERIAL"
S=(1 "$(at 15 "I'm sorry, but I need to create a data file called JMP")"
   2 "$(at 15 "for my own use. I will create it and then return you")"
   3 "$(at 15 "to the operating system. When you see 'A>' on the")"
   4 "$(at 15 "screen, type 'LBSERIAL' and press Return")"
   7 "$(at 15 "I can't find 'LBPREP', which I need to create the file")"
   8 "$(at 15 "JMP. Please copy 'LBPREP' onto the program disk and execute")"
   9 "$(at 15 "it. When JMP is successfully installed, return to this")"
   10 "$(at 15 "program by typing 'LBSERIAL'.")")
expect_built "final screen" "$(snapshot "$SCREEN" -1)"
expect_status 1
expect_stderr "LBSERIAL: I can't find 'LBPREP', which I need to create the file JMP. Please copy \
'LBPREP' onto the program disk and execute it. When JMP is successfully installed, return to this \
program by typing 'LBSERIAL'."
expect_absent "JMP" "$DRIVES/A/JMP"
case_end

case_begin "JMP missing and LBPREP beside LBSERIAL: LBPREP makes JMP, status 0"
with_prep=$(lb_bin_with LBSERIAL LBPREP)
lb_run '' "$with_prep/LBSERIAL"
expect_status 0
expect_exists "JMP made by LBPREP" "$DRIVES/A/JMP"
expect_screens_line "hand-off lines" "$SCREEN" "$(at 15 "screen, type 'LBSERIAL' and press Return")"
lb_run 'x' "$with_prep/LBSERIAL"
expect_screens_line "the new JMP is accepted" "$SCREEN" "$(at 15 "This Is The Program To Sort Your Checks By")"
expect_status 0
cp "$WORK/JMP.saved" "$DRIVES/A/JMP"
case_end

case_begin "DISKDRVE missing or empty: drive-file message, status 1"
mv "$DRIVES/A/DISKDRVE" "$WORK/DISKDRVE.saved"
for state in missing empty; do
  [ "$state" = empty ] && : > "$DRIVES/A/DISKDRVE"
  lb_run '\r' "$BIN/LBSERIAL"
  last=$(snapshot "$SCREEN" -1)
  expect_row "$state" "$last" 3 "$(at 15 "*** CAN'T FIND DRIVE NAME. PUT DISKDRVE ON THIS DISK ***")"
  expect_status 1
  expect_stderr "LBSERIAL: *** CAN'T FIND DRIVE NAME. PUT DISKDRVE ON THIS DISK ***"
done
mv "$WORK/DISKDRVE.saved" "$DRIVES/A/DISKDRVE"
case_end

# The sort loader's screen: "Report Saved As" on row 2, "--BEGINNING SORT--" on row 4, and
# each message after a line feed and a carriage return, so from column 1 of row 7 on.
loader_screen() {  # REPORT_PATH LINE [LINE]
  S=(2 "$(at 15 "Report Saved As $1")" 4 "$(at 15 "--BEGINNING SORT--")" 7 "$2")
  [ $# -ge 3 ] && S+=(8 "$3")
  built
}
dialogue_to_drive() { printf '\\rHOUSE\\rBHOUSE\\r%s' "$1"; }  # FILEDATE has HOUSE now

# The loader's end: its screen with the message, status 1, and the message's lines joined on
# standard error.
expect_loader_end() {  # REPORT_PATH LINE [LINE]
  expect_screen "final screen" "$(snapshot "$SCREEN" -1)" "$(loader_screen "$@")"
  expect_status 1
  local message=$2
  [ $# -ge 3 ] && message+=" $3"
  expect_stderr "LBSERIAL: $message"
}

case_begin "SORT.EXE not beside LBSERIAL: message 1, status 1, swap file left"
rm -f "$DRIVES/C/ZZYXTYTW.VEV"
lb_run "$(dialogue_to_drive C)" "$with_prep/LBSERIAL"
expect_loader_end C:HOUSE.NBR "SORT.EXE is not on the default disk. Aborting."
expect_exists "swap file" "$DRIVES/C/ZZYXTYTW.VEV"
rm -f "$DRIVES/C/ZZYXTYTW.VEV"
case_end

case_begin "JMP shorter than 256 bytes: message 5, status 1"
head -c 255 /dev/zero > "$DRIVES/A/JMP"
lb_run "$(dialogue_to_drive C)" "$BIN/LBSERIAL"
expect_loader_end C:HOUSE.NBR "An error was encountered reading JMPTABLE. Please run INSTALL" \
  "to ensure that a correct JMPTABLE is on the program disk."
expect_exists "swap file" "$DRIVES/C/ZZYXTYTW.VEV"
cp "$WORK/JMP.saved" "$DRIVES/A/JMP"
rm -f "$DRIVES/C/ZZYXTYTW.VEV"
case_end

message2_first="There is no room in the data disk directory forthe temporary file."
# A drive that is not there is not ready (71) when it is chosen, as everywhere else; the
# sort loader never meets it.
case_begin "report drive without a directory: error 71 when it is chosen, then the introduction"
lb_run "$(dialogue_to_drive D)x" "$BIN/LBSERIAL"
S=(1 "$(at 15 "*** ERROR NUMBER  71  AT LINE NUMBER:  430  ***")")
introduction_at 2
expect_built "after D" "$(snapshot "$SCREEN" -2)"
expect_status 0
expect_stderr "LBSERIAL: error 71 at step 430: drive D is not ready: its directory $DRIVES/D is missing"
expect_absent "drive D" "$DRIVES/D"
case_end

# A report drive whose directory is read-only. Permissions do not stop root, so as root the
# directory is made read-only by a bind mount in a mount namespace of the run's own.
case_begin "read-only report drive: message 2, status 1, nothing written on it"
lb_drives G
keys=$(dialogue_to_drive G)
if lb_can_write_protect; then
  lb_run_write_protected "$DRIVES/G" "$keys" "$BIN/LBSERIAL"
  expect_loader_end G:HOUSE.NBR "$message2_first" "Aborting."
  expect_eq "files on G" "$(ls -A "$DRIVES/G")" ""
  case_end
else
  echo "SKIP $TEST_NAME: $CASE_NAME (running as root without mount namespaces)"
fi

# A report drive too small for the swap file. As root the drive is a tiny memory file system
# mounted in a mount namespace of the run's own, so nothing outside the run is touched.
case_begin "full report drive: message 3, status 1"
lb_drives H
if [ "$(id -u)" -eq 0 ] && unshare -m true 2> /dev/null; then
  lb_run "$(dialogue_to_drive H)" unshare -m sh -c \
    'mount -t tmpfs -o size=16k tmpfs "$1" && shift && exec "$@"' sh "$DRIVES/H" "$BIN/LBSERIAL"
  expect_loader_end H:HOUSE.NBR "Have run out of space on the data disk. Aborting."
  case_end
else
  echo "SKIP $TEST_NAME: $CASE_NAME (needs root and mount namespaces for a small file system)"
fi

# JMP is checked when the program starts; removed while the questions are answered, the
# sort finds it missing.
case_begin "JMP removed before the sort: message 4, status 1, swap file left"
rm -f "$SCREEN" "$DRIVES/C/ZZYXTYTW.VEV"
{
  printf '\rHOUSE\rBHOUSE\r'
  for _ in $(seq 100); do
    grep -q "DRIVE To Save Your NEW Sorted File?" "$SCREEN" 2> /dev/null && break
    sleep 0.05
  done
  rm -f "$DRIVES/A/JMP"
  printf 'C'
} | timeout 20 env LBDRIVES="$DRIVES" LBSCREEN="$SCREEN" "$BIN/LBSERIAL" > "$WORK/stdout" 2> "$WORK/stderr"
RUN_STATUS=$?
expect_loader_end C:HOUSE.NBR "The file JMPTABLE is not present on the program disk." \
  "Please run the INSTALL program to put JMPTABLE on the program disk."
expect_exists "swap file" "$DRIVES/C/ZZYXTYTW.VEV"
cp "$WORK/JMP.saved" "$DRIVES/A/JMP"
rm -f "$DRIVES/C/ZZYXTYTW.VEV"
case_end

# A NEWSORT left on the report drive that cannot be removed (here a directory of that
# name) must not drive the report: the loader stops with its internal error.
case_begin "stale NEWSORT that cannot be removed: message 6, status 1"
rm -f "$DRIVES/C/HOUSE.NBR" "$DRIVES/C/NEWSORT"
mkdir -p "$DRIVES/C/NEWSORT"
lb_run "$(dialogue_to_drive C)" "$BIN/LBSERIAL"
expect_loader_end C:HOUSE.NBR "LOADER internal error. Aborting."
expect_absent "report file" "$DRIVES/C/HOUSE.NBR"
rmdir "$DRIVES/C/NEWSORT"
case_end

lb_finish
