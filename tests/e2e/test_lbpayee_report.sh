#!/usr/bin/env bash
# LBPAYEE reports compared byte for byte with files written out by hand: by payee name and by
# group on one register (repeated payees, Safeway and SAFEWAY, a name of 19 characters and one
# of a single letter, inner spaces, blank group codes, rejected records, special descriptions
# in and past SPCDESC, an account without a record, a group whose deposits outweigh its
# checks, control bytes and bytes above 127 in a payee), the printer's output, an empty
# register, and reports broken off by a bad description number, a printer that stops taking
# lines and a full report drive.
source "$(dirname "$0")/lib.sh"
lb_init lbpayee_report "${1:-}"

lb_program_disk B
lb_drives B C

# Fields: number, date, payee, group, amount, category, special description. The register is
# in an order of its own; the reports must come out by payee (or group), then date.
lb_make register "$DRIVES/B/HOUSE.LBD" <<'EOF'
1101	82-01-05	Safeway	FOOD	12.5	1	0
1102	82-01-09	SAFEWAY	FOOD	20	1	0
1103	82-01-03	Safeway	FOOD	7.25	1	1
1104	82-02-01	NINETEEN CHARACTERS	HOME	100	3	0
1105	82-02-02	Z		0	1	0
2201	82-02-03	ACME   HARDWARE	HOME	45.5	3	3
1107	82-02-05	EMPLOYER	WORK	30	2	0
1106	82-02-04	EMPLOYER	WORK	-100	2	0
7	82-03-01	Z		5	1	2
41	82-03-02	NO ACCOUNT		4	1	0
1108	82-03-03	CAF\xe9 \x01\x1b[2J		9.99	72	0
9999999	99-99-99	||||||||		0	1	0
EOF
printf '9999999\t99-99-99\t||||||||\t\t0\t1\t0\n' | lb_make register "$DRIVES/B/EMPTY.LBD"
printf 'FOOD\nSALARY\nHOUSE\n' | lb_make categories "$DRIVES/B/HOUSE.CDE"
printf 'CK\tCHECKING\nSV\tSAVINGS\nMM\tMONEY MARKET\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
printf 'COUPONS, DOUBLE\nNEVER PRINTED\n' | lb_make spcdesc "$DRIVES/B/SPCDESC"
# A register that stops at a negative description number, and one of 3,000 checks whose
# report is larger than a pipe or a small disk takes at once.
lb_make register "$DRIVES/B/BADDESC.LBD" <<'EOF'
1101	82-01-05	GROCER	FOOD	12.5	1	0
1102	82-01-06	GROCER	FOOD	3	1	-1
1103	82-01-07	GROCER	FOOD	4	1	0
9999999	99-99-99	||||||||		0	1	0
EOF
awk 'BEGIN { for (i = 0; i < 3000; i++) printf "1%d\t82-01-01\tPAYEE %d\tG%d\t1.5\t1\t0\n", 101 + i, i % 50, i % 7
             print "9999999\t99-99-99\t||||||||\t\t0\t1\t0" }' | lb_make register "$DRIVES/B/BIG.LBD"
# FILEDATE with the periods of every register: no date questions.
printf '%s\n' $' 6\t1-1-82\t12-31-82' ZERO $'B:HOUSE\t1-1-82\t12-31-82' $'B:EMPTY\t1-1-83\t12-31-83' \
  $'B:BADDESC\t1-1-82\t12-31-82' $'B:BIG\t1-1-82\t12-31-82' | lb_make filedate "$DRIVES/B/FILEDATE"
registers="HOUSE.LBD EMPTY.LBD BADDESC.LBD BIG.LBD"
for f in $registers FILEDATE; do cp "$DRIVES/B/$f" "$WORK/$f.orig"; done

line() { printf '%s\r\n' "$1"; }
rep() { local i; for ((i = 0; i < $2; i++)); do printf '%s' "$1"; done; }
# "* " N times, the banner name, " *" N times.
name_banner() { rep '* ' "$1"; printf '%s' "$2"; rep ' *' "$1"; printf '\r\n'; }
# " * " 11 times, the six characters of the group code, " * " 11 times and a "*".
group_banner() { rep ' * ' 11; printf '%s' "$1"; rep ' * ' 11; printf '*\r\n'; }
equals() { rep '=' 74; printf '\r\n'; }
description() { printf '              %-64s\r\n' "$1"; }
no_description() { printf '              '; head -c 64 /dev/zero; printf '\r\n'; }
# The payee with control bytes and a byte above 127, as stored (10 bytes).
caf=$'CAF\xe9 \x01\x1b[2J'

heading() {  # KIND
  line "                   REPORT OF CHECKS SORTED BY $1"
  line "                   FOR THE PERIOD OF 1-1-82   TO 12-31-82"
}

closing() {
  line " "
  line " "
  line "   TOTAL OF ALL CHECKS =         \$229.24"
  line "   TOTAL OF ALL DEPOSITS = (*****\$100.00)"
  line " "
  line "     *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =      \$129.24"
}

by_name_report() {
  local i
  for i in 1 2 3 4 5; do line " "; done
  heading "PAYEE NAME"
  line " "; line " "
  name_banner 15 "ACME HARDWARE "
  line " "
  line "    SV No:    201.0 ; 02-03-82 - HOUSE ;  HOME         \$45.50"
  no_description  # SPCDESC has two records: number 3 reads as zero bytes
  line " "
  line "                    SUBTOTAL FOR ACME HARDWARE :       \$45.50"
  equals
  line " "; line " "
  name_banner 16 "$caf "
  line " "
  line "    CK No:    108.0 ; 03-03-82 -  ;                \$9.99"
  line " "
  line "                    SUBTOTAL FOR $caf :        \$9.99"
  equals
  line " "; line " "
  name_banner 16 "EMPLOYER "
  line " "
  line "    CK No:    106.0 ; 02-04-82 - SALARY ;  WORK   (****\$100.00)"
  line " "
  line "    CK No:    107.0 ; 02-05-82 - SALARY ;  WORK         \$30.00"
  line " "
  line "                    SUBTOTAL FOR EMPLOYER :(******\$70.00)"
  equals
  line " "; line " "
  name_banner 14 "NINETEEN CHARACTERS"
  line " "
  line "    CK No:    104.0 ; 02-01-82 - HOUSE ;  HOME        \$100.00"
  line " "
  line "                    SUBTOTAL FOR NINETEEN CHARACTERS:      \$100.00"
  equals
  line " "; line " "
  name_banner 16 "NO ACCOUNT "
  line " "
  printf '    \0\0 No:      1.0 ; 03-02-82 - FOOD ;                $4.00\r\n'  # no ACCTLST record 4
  line " "
  line "                    SUBTOTAL FOR NO ACCOUNT :        \$4.00"
  equals
  line " "; line " "
  name_banner 16 "SAFEWAY "
  line " "
  line "    CK No:    102.0 ; 01-09-82 - FOOD ;  FOOD         \$20.00"
  line " "
  line "                    SUBTOTAL FOR SAFEWAY :       \$20.00"
  equals
  line " "; line " "
  name_banner 16 "SAFEWAY "  # Safeway: a group of its own with the same banner name
  line " "
  line "    CK No:    103.0 ; 01-03-82 - FOOD ;  FOOD          \$7.25"
  description "COUPONS, DOUBLE"
  line " "
  line "    CK No:    101.0 ; 01-05-82 - FOOD ;  FOOD         \$12.50"
  line " "
  line "                    SUBTOTAL FOR SAFEWAY :       \$19.75"
  equals
  line " "; line " "
  name_banner 18 "Z "
  line " "
  line "    CK No:    105.0 ; 02-02-82 - FOOD ;                \$0.00"
  line " "  # 7: not a check, its space line only and no description
  line " "
  line "                    SUBTOTAL FOR Z :        \$0.00"
  equals
  closing
}

# The report by group, with or without the five leading space lines of the disk file.
by_group_report() {  # LEADING (yes/no)
  local i
  if [ "$1" = yes ]; then for i in 1 2 3 4 5; do line " "; done; fi
  heading "GROUP"
  line " "; line " "
  group_banner "      "
  line " "
  line "    CK No:    105.0 ; 02-02-82 - FOOD ; Z                   ;        \$0.00"
  line " "  # 7: not a check
  line " "
  printf '    \0\0 No:      1.0 ; 03-02-82 - FOOD ; NO ACCOUNT          ;        $4.00\r\n'
  line " "
  line "    CK No:    108.0 ; 03-03-82 -  ; $caf          ;        \$9.99"
  line " "
  line "                                 SUBTOTAL FOR       :       \$13.99"
  equals
  line " "; line " "
  group_banner "FOOD  "
  line " "
  line "    CK No:    103.0 ; 01-03-82 - FOOD ; Safeway             ;        \$7.25"
  description "COUPONS, DOUBLE"
  line " "
  line "    CK No:    101.0 ; 01-05-82 - FOOD ; Safeway             ;       \$12.50"
  line " "
  line "    CK No:    102.0 ; 01-09-82 - FOOD ; SAFEWAY             ;       \$20.00"
  line " "
  line "                                 SUBTOTAL FOR FOOD  :       \$39.75"
  equals
  line " "; line " "
  group_banner "HOME  "
  line " "
  line "    CK No:    104.0 ; 02-01-82 - HOUSE ; NINETEEN CHARACTERS ;      \$100.00"
  line " "
  line "    SV No:    201.0 ; 02-03-82 - HOUSE ; ACME   HARDWARE     ;       \$45.50"
  no_description
  line " "
  line "                                 SUBTOTAL FOR HOME  :      \$145.50"
  equals
  line " "; line " "
  group_banner "WORK  "
  line " "
  line "    CK No:    106.0 ; 02-04-82 - SALARY ; EMPLOYER            ; (****\$100.00)"
  line " "
  line "    CK No:    107.0 ; 02-05-82 - SALARY ; EMPLOYER            ;       \$30.00"
  line " "
  line "                                 SUBTOTAL FOR WORK  :(******\$70.00)"
  equals
  closing
}

empty_report() {
  line " "
  line " "
  line "   TOTAL OF ALL CHECKS =           \$0.00"
  line "   TOTAL OF ALL DEPOSITS = (*******\$0.00)"
  line " "
  line "     *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =        \$0.00"
}

sort_request() {  # KEY_TEXT: the parameter file's one line
  printf '2\\A\\C\\B\\HOUSE.LBD\\C\\NEWSORT\\0\\53\\N\\N\\C\\%s\r\n' "$1"
}

# After every run: the support files and registers untouched, no swap file left.
after_run() {
  local f
  for f in $registers FILEDATE; do
    cmp -s "$DRIVES/B/$f" "$WORK/$f.orig" || case_err "B:$f was changed"
  done
  expect_absent "swap file" "$DRIVES/C/ZZYXTYTW.VEV"
}

prepared=$(at 15 "---REPORT PREPARED---")

# Keys: Enter at the introduction, name, register drive, category file, report drive C, then
# the report kind and the destination; X at the return menu after the report.
case_begin "by payee name to disk: HOUSE.NME byte for byte"
lb_run '\rHOUSE\rBHOUSE\rCNDX' "$BIN/LBPAYEE"
by_name_report > "$WORK/expected"
expect_bytes "C:HOUSE.NME" "$DRIVES/C/HOUSE.NME" "$WORK/expected"
expect_absent "no report by group" "$DRIVES/C/HOUSE.GRP"
sort_request '17\19\A\A\9\8\A\A\1\8\A\D\0\N\D\1\8\D\L\1\0' > "$WORK/expected"
expect_bytes "A:\$\$\$\$\$\$\$\$.PRM" "$DRIVES/A/\$\$\$\$\$\$\$\$.PRM" "$WORK/expected"
n=$(snapshot_with "$SCREEN" "---REPORT PREPARED---")
expect_screen "end screen" "$(snapshot "$SCREEN" "${n:-0}")" "$(screen \
  1 "$prepared" \
  5 "$(at 15 "M  To Return To The MAIN Menu")" \
  6 "$(at 15 "S  To Return To The SORT Menu")" \
  7 "$(at 15 "X  To EXIT To The Operating System")" \
  9 "$(at 15 "RETURN  To PROCEED")")"
after_run
case_end

case_begin "by group to disk (lower-case g): HOUSE.GRP byte for byte"
lb_run '\rHOUSE\rBHOUSE\rCgdX' "$BIN/LBPAYEE"
by_group_report yes > "$WORK/expected"
expect_bytes "C:HOUSE.GRP" "$DRIVES/C/HOUSE.GRP" "$WORK/expected"
sort_request '36\6\A\A\9\8\A\A\1\8\A\D\0\N\D\1\8\D\L\1\0' > "$WORK/expected"
expect_bytes "A:\$\$\$\$\$\$\$\$.PRM" "$DRIVES/A/\$\$\$\$\$\$\$\$.PRM" "$WORK/expected"
expect_status 0
after_run
case_end

case_begin "by group to the printer: no leading space lines, no report file"
rm -f "$DRIVES/C/HOUSE.GRP"
# P, then Enter at the printer prompt.
LBPRINTER=$WORK/printer lb_run '\rHOUSE\rBHOUSE\rCGP\rX' "$BIN/LBPAYEE"
by_group_report no > "$WORK/expected"
expect_bytes "printer" "$WORK/printer" "$WORK/expected"
expect_absent "no report file" "$DRIVES/C/HOUSE.GRP"
expect_screens_line "end screen" "$SCREEN" "$prepared"
expect_status 0
after_run
case_end

case_begin "empty register: the closing block alone, no heading, no sort-done screen"
lb_run '\rEMPTY\rBHOUSE\rCNDX' "$BIN/LBPAYEE"
empty_report > "$WORK/expected"
expect_bytes "C:EMPTY.NME" "$DRIVES/C/EMPTY.NME" "$WORK/expected"
expect_no_screens_line "sort done" "$SCREEN" "---SORT DONE, NOW WRITING YOUR REPORT---"
expect_screens_line "end screen" "$SCREEN" "$prepared"
after_run
case_end

# A negative description number cannot name a SPCDESC record: the report stops at it with
# error 63, the lines before it stay in the file, and the dialogue starts again.
case_begin "negative description number: error 63, the lines so far stay, no report prepared"
lb_run '\rBADDESC\rBHOUSE\rCND' "$BIN/LBPAYEE"
{
  for i in 1 2 3 4 5; do line " "; done
  heading "PAYEE NAME"
  line " "; line " "
  name_banner 17 "GROCER "
  line " "
  line "    CK No:    101.0 ; 01-05-82 - FOOD ;  FOOD         \$12.50"
  line " "
  line "    CK No:    102.0 ; 01-06-82 - FOOD ;  FOOD          \$3.00"
} > "$WORK/expected"
expect_bytes "C:BADDESC.NME as far as the failure" "$DRIVES/C/BADDESC.NME" "$WORK/expected"
n=$(snapshot_with "$SCREEN" "*** ERROR NUMBER  63  AT LINE NUMBER:")
if [ -z "$n" ]; then
  case_err "no error 63 on any screen"
else
  expect_row "introduction after the error" "$(snapshot "$SCREEN" "$n")" 2 \
    "$(at 15 "This Is The Program To Sort Your Checks By")"
fi
expect_no_screens_line "no report prepared" "$SCREEN" "$prepared"
after_run
case_end

# A printer command that takes 2,000 bytes and then stops reading: the report breaks off with
# a device fault, and the program says nothing of a prepared report.
case_begin "printer that fails part-way: error 25, no report prepared"
LBPRINTER='|head -c 2000 > /dev/null' lb_run '\rBIG\rBHOUSE\rCNP\r' "$BIN/LBPAYEE"
n=$(snapshot_with "$SCREEN" "*** ERROR NUMBER  25  AT LINE NUMBER:")
[ -n "$n" ] || case_err "no error 25 on any screen: $(snapshot "$SCREEN" -1 | grep -m1 '\*\*\*')"
expect_no_screens_line "no report prepared" "$SCREEN" "$prepared"
expect_status 2
after_run
case_end

# A report drive with room for the sort but not for the report. As root the drive is a small
# memory file system mounted in a mount namespace of the run's own; the start of the report
# file is copied out before the namespace ends.
case_begin "full report drive while the report is written: error 61, no report prepared"
lb_drives H
if [ "$(id -u)" -eq 0 ] && unshare -m true 2> /dev/null; then
  rm -f "$SCREEN"
  printf '%b' '\rBIG\rBHOUSE\rHND' |
    timeout 20 env LBDRIVES="$DRIVES" LBSCREEN="$SCREEN" unshare -m sh -c \
      'mount -t tmpfs -o size=160k tmpfs "$1" || exit 99; shift; "$@"; s=$?
       head -c 400 "$0/BIG.NME" > "$0.head" 2> /dev/null; exit $s' "$DRIVES/H" "$DRIVES/H" "$BIN/LBPAYEE" \
      > "$WORK/stdout" 2> "$WORK/stderr"
  RUN_STATUS=$?
  n=$(snapshot_with "$SCREEN" "*** ERROR NUMBER  61  AT LINE NUMBER:")
  [ -n "$n" ] || case_err "no error 61 on any screen: $(snapshot "$SCREEN" -1 | grep -m1 '\*\*\*')"
  expect_no_screens_line "no report prepared" "$SCREEN" "$prepared"
  # The start of the report reached the disk before it filled.
  printf ' \r\n \r\n \r\n \r\n \r\n                   REPORT OF CHECKS SORTED BY PAYEE NAME\r\n' > "$WORK/expected"
  head -c "$(wc -c < "$WORK/expected")" "$DRIVES/H.head" > "$WORK/got.head" 2> /dev/null
  expect_bytes "start of H:BIG.NME" "$WORK/got.head" "$WORK/expected"
  expect_status 2
  after_run
  case_end
else
  echo "SKIP $TEST_NAME: $CASE_NAME (needs root and mount namespaces for a small file system)"
fi

lb_finish
