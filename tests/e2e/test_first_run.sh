#!/usr/bin/env bash
# What a new user meets first: --help and --version of every program without a dialogue,
# options that are refused, a drive tree that is not there said on standard error before
# anything else, and the installer's lines.
source "$(dirname "$0")/lib.sh"
lb_init first_run "${1:-}"

programs=(LBMENU LBSERIAL LBSUMS LBCHRON LBPAYEE LBKINDS LBGRAPH LB LBPREP SORT.EXE)
present=()
for name in "${programs[@]}"; do
  if [ -x "$BIN/$name" ]; then present+=("$name"); else echo "FAIL $TEST_NAME: no $name in $BIN"; FAILS=1; fi
done

# Without any drive tree: --help and --version must not look at the drives at all.
empty=$WORK/empty
mkdir -p "$empty"

case_begin "--help of every program: usage and the shared sections on stdout, status 0, no dialogue"
for name in "${present[@]}"; do
  rm -f "$SCREEN"
  (cd "$empty" && printf 'X\r' | env -u LBDRIVES LBSCREEN="$SCREEN" "$BIN/$name" --help \
    > "$WORK/stdout" 2> "$WORK/stderr")
  RUN_STATUS=$?
  expect_status 0
  expect_stderr ""
  expect_eq "$name --help first line" "$(head -1 "$WORK/stdout")" "Usage: $name [--help | --version]"
  for section in "Files written:" "Drives:" "Environment:" "Exit status:"; do
    grep -qx -- "$section" "$WORK/stdout" || case_err "$name --help: no section [$section]"
  done
  for variable in LBDRIVES LBPRINTER LBSCREEN; do
    grep -q "^  $variable " "$WORK/stdout" || case_err "$name --help: no line for $variable"
  done
  long=$(awk 'length > 79 { print FILENAME ": " length " columns: " $0; exit }' "$WORK/stdout")
  expect_eq "$name --help lines within 79 columns" "$long" ""
  expect_absent "$name --help: no screen drawn" "$SCREEN"
  expect_absent "$name --help: nothing made in the directory" "$empty/A"
done
case_end

case_begin "--version of every program: one line with its name and the version, status 0"
for name in "${present[@]}"; do
  rm -f "$SCREEN"
  (cd "$empty" && env -u LBDRIVES LBSCREEN="$SCREEN" "$BIN/$name" --version < /dev/null \
    > "$WORK/stdout" 2> "$WORK/stderr")
  RUN_STATUS=$?
  expect_status 0
  expect_stderr ""
  grep -Eqx "$(printf '%s' "$name" | sed 's/\./\\./') \(checkbook reports\) [0-9]+\.[0-9]+\.[0-9]+" \
    "$WORK/stdout" || case_err "$name --version: [$(cat "$WORK/stdout")]"
  expect_eq "$name --version: one line" "$(wc -l < "$WORK/stdout")" 1
  expect_absent "$name --version: no screen drawn" "$SCREEN"
done
case_end

lb_program_disk B

case_begin "unknown options and arguments: one line on stderr naming --help, status 1"
unknown() { echo "LBMENU: unknown option '$1' (try LBMENU --help)"; }
no_arguments="LBMENU: takes no arguments but --help or --version (try LBMENU --help)"
while IFS='|' read -r args expected; do
  # shellcheck disable=SC2086 # the arguments are split on purpose
  lb_run 'X' "$BIN/LBMENU" $args
  expect_status 1
  expect_stderr "$expected"
  expect_absent "no screen for [$args]" "$SCREEN"
done <<EOF2
-h|$(unknown -h)
--helpme|$(unknown --helpme)
HOUSE --verbose|$(unknown --verbose)
HOUSE|$no_arguments
--help --version|$no_arguments
EOF2
case_end

case_begin "LBDRIVES naming a directory that is not there: said on stderr before anything else"
for name in LBMENU LBSERIAL SORT.EXE; do
  rm -f "$SCREEN"
  printf 'X' | env LBDRIVES="$WORK/no such dir" LBSCREEN="$SCREEN" "$BIN/$name" \
    > "$WORK/stdout" 2> "$WORK/stderr"
  RUN_STATUS=$?
  expect_status 1
  expect_stderr "$name: LBDRIVES names the directory $WORK/no such dir, which does not exist; set \
LBDRIVES to the directory that holds the drives A to L"
  expect_absent "$name: no screen" "$SCREEN"
  expect_absent "$name: nothing made" "$WORK/no such dir"
done
case_end

case_begin "a directory name with a line break and an escape stays one harmless line"
lb_run 'X' env LBDRIVES="$WORK/two"$'\n'"lines"$'\e'"[2J" "$BIN/LBMENU"
expect_status 1
expect_stderr "LBMENU: LBDRIVES names the directory $WORK/two?lines?[2J, which does not exist; set \
LBDRIVES to the directory that holds the drives A to L"
case_end

case_begin "LBDRIVES unset in a directory without drive A: said on stderr, naming both"
rm -f "$SCREEN"
(cd "$empty" && printf 'X' | env -u LBDRIVES LBSCREEN="$SCREEN" "$BIN/LBSERIAL" \
  > "$WORK/stdout" 2> "$WORK/stderr")
RUN_STATUS=$?
expect_status 1
expect_stderr "LBSERIAL: no drive A in the current directory $empty ($empty/A does not exist); \
LBDRIVES is not set: set it to the directory that holds the drives A to L"
expect_absent "no screen" "$SCREEN"
expect_eq "nothing made in the directory" "$(ls -A "$empty")" ""
case_end

case_begin "LBDRIVES naming a directory without drive A, or a file"
lb_run 'X' env LBDRIVES="$empty" "$BIN/LBMENU"
expect_status 1
expect_stderr "LBMENU: no drive A in the directory $empty that LBDRIVES names ($empty/A does not \
exist)"
: > "$WORK/plain file"
lb_run 'X' env LBDRIVES="$WORK/plain file" "$BIN/LBMENU"
expect_status 1
expect_stderr "LBMENU: LBDRIVES names the directory $WORK/plain file, which is not a directory; set \
LBDRIVES to the directory that holds the drives A to L"
case_end

case_begin "LBDRIVES unset in the drive tree itself: the program starts"
(cd "$DRIVES" && printf 'X' | env -u LBDRIVES LBSCREEN="$SCREEN" "$BIN/LBMENU" \
  > "$WORK/stdout" 2> "$WORK/stderr")
RUN_STATUS=$?
expect_status 0
expect_stderr ""
expect_screens_line "the menu" "$SCREEN" "$(at 15 "X  To EXIT To The Operating System")"
case_end

# Each report program's own failure lines, joined into one line behind its name.
case_begin "every report program: the drive-file message and the installer lines on stderr"
alone=$WORK/alone
mkdir -p "$alone"
while IFS='|' read -r name drive_file installer; do
  cp "$BIN/$name" "$alone/"
  rm -f "$DRIVES/A/DISKDRVE"
  lb_run '\r' "$alone/$name"
  expect_status 1
  expect_stderr "$name: $drive_file"
  printf 'B\r\n' > "$DRIVES/A/DISKDRVE"
  rm -f "$DRIVES/A/JMP"
  lb_run '\r' "$alone/$name"  # no LBPREP beside it
  expect_status 1
  expect_stderr "$name: $installer"
  head -c 256 /dev/zero > "$DRIVES/A/JMP"
done <<'EOF2'
LBSERIAL|*** CAN'T FIND DRIVE NAME. PUT DISKDRVE ON THIS DISK ***|I can't find 'LBPREP', which I need to create the file JMP. Please copy 'LBPREP' onto the program disk and execute it. When JMP is successfully installed, return to this program by typing 'LBSERIAL'.
LBSUMS|*** CAN'T FIND DRIVE NAME. PUT DISKDRVE ON THIS DISK ***|I am unable to find 'LBPREP', the program I need to create JMP. Please copy 'LBPREP' onto the program disk and execute it. When LBPREP has successfully installed JMP on the disk, type 'LBSUMS' to return to this program.
LBCHRON|*** CAN'T FIND DRIVE NAME. PUT DISKDRVE ON THIS DISK ***|I can not find 'LBPREP', the program I need to create JMP. Please put a copy of LBPREP on this disk, execute it, and when JMP is successfully installed on this disk, type 'LBCHRON' to return to this program.
LBPAYEE|*** CAN'T FIND DRIVE NAME.  PUT DISKDRVE ON THIS DISK ***|I am unable to create the file JMP. I am returning to the operating system. Please copy 'LBPREP' onto this program disk. Once a copy of 'LBPREP' is on this disk and the 'A>' is shown, type 'LBPREP' and press Return. When LBPREP prints a success message and the 'A>' is shown, type 'LBPAYEE' and press Return.
LBKINDS|*** DRIVE FILE NOT FOUND. PUT DISKDRVE ON THIS DISK ***|I can not find LBPREP on the program disk, which I use to create JMP. I am returning you to the operating system. Please put a copy of LBPREP on the program disk, execute it and make sure with DIR that JMP is on the program disk. When JMP is on the program disk, return to LBKINDS by typing 'LBKINDS' when the 'A>' prompt appears.
EOF2
case_end

case_begin "LBPREP: its success line says to start the report program again; a failure is on stderr"
rm -f "$DRIVES/A/JMP"
lb_run '' "$BIN/LBPREP"
expect_status 0
expect_stderr ""
expect_row "success line" "$(snapshot "$SCREEN" -1)" 1 \
  "LBPREP has installed JMP on the program disk. Start the report program again."
expect_eq "JMP written" "$(wc -c < "$DRIVES/A/JMP")" 256
rm -f "$DRIVES/A/JMP"
mkdir "$DRIVES/A/JMP"  # a directory in JMP's place cannot be replaced by the file
lb_run '' "$BIN/LBPREP"
expect_status 1
line=$(snapshot "$SCREEN" -1 | sed -n 1p)
expect_eq "failure line on the screen" "${line%%: error *}" "LBPREP could not write JMP on the program disk"
expect_stderr "LBPREP: $line"
rmdir "$DRIVES/A/JMP"
case_end

lb_finish
