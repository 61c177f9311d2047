#!/usr/bin/env bash
# lbexport: the journal, interchange file and CSV of a small register compared byte for byte
# with files written by hand; the journal checked by the real ledger and hledger, its balances
# held against the records and the reports' totals; bad registers, category files and outputs.
source "$(dirname "$0")/lib.sh"
lb_init lbexport "${1:-}"
TOTALS="python3 $LB_E2E_DIR/report_totals.py"

lb_program_disk B
lb_drives B C

# Two accounts, deposits, a $0.00 check, two rejected records (0.5 and 30), special
# descriptions, a category without a name (72), names with a comma and a colon, a payee with a
# comma and quotes, a year in the 2000s, and a record after the end marker that is never read.
# Fields: number, date, payee, group, amount, category, special description.
cat > "$WORK/house.records" <<'EOF_RECORDS'
1101	82-02-15	GROCER	FOOD	1234.5	1	0
1102	82-02-20	PAYCHECK	WORK	-25	2	0
0.5	82-01-01	BELOW ONE		10	1	0
1103	82-02-16	NOBODY		0	3	0
30	82-01-02	CHECK NUMBER ZERO		99	1	0
2201	82-03-01	BIG, "HOUSE"		1000	3	1
1104	82-12-31	ROOFER	HOME	100	72	2
2202	82-03-02	LOTTERY	WIN	-1001.4	2	0
1105	05-01-09	NEW CENTURY		12.34	1	0
9999999	99-99-99	||||||||		0	1	0
1106	82-01-05	AFTER THE END		7	1	0
EOF_RECORDS
lb_make register "$DRIVES/B/HOUSE.LBD" < "$WORK/house.records"
printf 'FOOD\tGROCERIES\nPAY\tSALARY, NET\nHOUSE\tHOUSE: REPAIRS\n' | lb_make categories "$DRIVES/B/HOUSE.CDE"
printf 'CK\tCHECKING\nSV\tSAVINGS\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
printf 'DOWN PAYMENT; SEE [FILE]\nROOF REPAIR,  NEW SHINGLES\n' | lb_make spcdesc "$DRIVES/B/SPCDESC"
cp "$DRIVES/B/HOUSE.LBD" "$WORK/HOUSE.LBD.orig"

lf() { printf '%s\n' "$@"; }
crlf() { printf '%s\r\n' "$@"; }

# By date; checks post to Expenses, deposits to Income, both against Assets:<account code>.
# A colon in a name becomes "-", a semicolon ",", brackets parentheses; blanks run together.
lf '; Checks post to Expenses and deposits to Income, each under its category'"'"'s name,' \
  '; against the bank account of its account code under Assets.' \
  'commodity $' \
  '    format $1,000.00' \
  'tag group' \
  'account Assets:CK' \
  'account Assets:SV' \
  'account Expenses:Category 72' \
  'account Expenses:GROCERIES' \
  'account Expenses:HOUSE- REPAIRS' \
  'account Income:SALARY, NET' \
  '' \
  '1982/02/15 (101) GROCER' \
  '    ; group: FOOD' \
  '    Expenses:GROCERIES  $1234.50' \
  '    Assets:CK  $-1234.50' \
  '' \
  '1982/02/16 (103) NOBODY' \
  '    Expenses:HOUSE- REPAIRS  $0.00' \
  '    Assets:CK  $0.00' \
  '' \
  '1982/02/20 (102) PAYCHECK' \
  '    ; group: WORK' \
  '    Income:SALARY, NET  $-25.00' \
  '    Assets:CK  $25.00' \
  '' \
  '1982/03/01 (201) BIG, "HOUSE"' \
  '    ; DOWN PAYMENT, SEE (FILE)' \
  '    Expenses:HOUSE- REPAIRS  $1000.00' \
  '    Assets:SV  $-1000.00' \
  '' \
  '1982/03/02 (202) LOTTERY' \
  '    ; group: WIN' \
  '    Income:SALARY, NET  $-1001.40' \
  '    Assets:SV  $1001.40' \
  '' \
  '1982/12/31 (104) ROOFER' \
  '    ; group: HOME' \
  '    ; ROOF REPAIR, NEW SHINGLES' \
  '    Expenses:Category 72  $100.00' \
  '    Assets:CK  $-100.00' \
  '' \
  '2005/01/09 (105) NEW CENTURY' \
  '    Expenses:GROCERIES  $12.34' \
  '    Assets:CK  $-12.34' \
  '' > "$WORK/house.journal.expected"

# One bank section per account, by date within it; amounts as the bank sees them. A text
# is the rest of its line: the blanks inside it are kept as stored (ROOF REPAIR,  NEW).
crlf '!Account' 'NCK' 'DCHECKING' 'TBank' '^' '!Type:Bank' \
  'D02/15/1982' 'T-1234.50' 'N101' 'PGROCER' 'LGROCERIES' '^' \
  'D02/16/1982' 'T0.00' 'N103' 'PNOBODY' 'LHOUSE- REPAIRS' '^' \
  'D02/20/1982' 'T25.00' 'N102' 'PPAYCHECK' 'LSALARY, NET' '^' \
  'D12/31/1982' 'T-100.00' 'N104' 'PROOFER' 'LCategory 72' 'MROOF REPAIR,  NEW SHINGLES' '^' \
  'D01/09/2005' 'T-12.34' 'N105' 'PNEW CENTURY' 'LGROCERIES' '^' \
  '!Account' 'NSV' 'DSAVINGS' 'TBank' '^' '!Type:Bank' \
  'D03/01/1982' 'T-1000.00' 'N201' 'PBIG, "HOUSE"' 'LHOUSE- REPAIRS' 'MDOWN PAYMENT; SEE [FILE]' '^' \
  'D03/02/1982' 'T1001.40' 'N202' 'PLOTTERY' 'LSALARY, NET' '^' > "$WORK/house.qif.expected"

# Every record in the register's order, the rejected ones marked; texts as stored, padding gone.
crlf 'record,status,number,account,account_code,account_name,check_number,date,iso_date,payee,group,amount,category,category_name,description_number,description' \
  '1,check,1101,1,CK,CHECKING,101,82-02-15,1982-02-15,GROCER,FOOD,1234.50,1,GROCERIES,0,' \
  '2,deposit,1102,1,CK,CHECKING,102,82-02-20,1982-02-20,PAYCHECK,WORK,-25.00,2,"SALARY, NET",0,' \
  '3,rejected,.5,,,,,82-01-01,1982-01-01,BELOW ONE,,10.00,1,GROCERIES,0,' \
  '4,check,1103,1,CK,CHECKING,103,82-02-16,1982-02-16,NOBODY,,0.00,3,HOUSE: REPAIRS,0,' \
  '5,rejected,30,,,,,82-01-02,1982-01-02,CHECK NUMBER ZERO,,99.00,1,GROCERIES,0,' \
  '6,check,2201,2,SV,SAVINGS,201,82-03-01,1982-03-01,"BIG, ""HOUSE""",,1000.00,3,HOUSE: REPAIRS,1,DOWN PAYMENT; SEE [FILE]' \
  '7,check,1104,1,CK,CHECKING,104,82-12-31,1982-12-31,ROOFER,HOME,100.00,72,,2,"ROOF REPAIR,  NEW SHINGLES"' \
  '8,deposit,2202,2,SV,SAVINGS,202,82-03-02,1982-03-02,LOTTERY,WIN,-1001.40,2,"SALARY, NET",0,' \
  '9,check,1105,1,CK,CHECKING,105,05-01-09,2005-01-09,NEW CENTURY,,12.34,1,GROCERIES,0,' \
  > "$WORK/house.csv.expected"

rejected_note='lbexport: 2 records are not a check (account digit or check number 0) and left out, as in the reports: records 3, 5'

for format in ledger qif csv; do
  case_begin "$format of the small register, byte for byte"
  ext=$format; [ $format = ledger ] && ext=journal
  lb_run '' "$BIN/lbexport" --format $format B:HOUSE
  expect_status 0
  expect_bytes "$format on standard output" "$WORK/stdout" "$WORK/house.$ext.expected"
  if [ $format = csv ]; then
    expect_eq "nothing on standard error" "$(cat "$WORK/stderr")" ""
  else
    expect_eq "rejected records counted on standard error" "$(cat "$WORK/stderr")" "$rejected_note"
  fi
  expect_bytes "register never written" "$DRIVES/B/HOUSE.LBD" "$WORK/HOUSE.LBD.orig"
  case_end
done

case_begin "-o writes the same bytes to a file; --drive-dir stands for LBDRIVES"
(cd "$WORK" && timeout 20 env -u LBDRIVES "$BIN/lbexport" --drive-dir drives -f qif -o out.qif b:house.lbd \
  > "$WORK/stdout" 2> "$WORK/stderr")
RUN_STATUS=$?
expect_status 0
expect_bytes "the file" "$WORK/out.qif" "$WORK/house.qif.expected"
expect_eq "nothing on standard output" "$(cat "$WORK/stdout")" ""
expect_eq "no temporary file left" "$(ls -A "$WORK" | grep -c '^\.out\.qif')" 0
case_end

# ---- the journal in ledger and hledger ------------------------------------------------------

# LBSERIAL on the same drives: its closing totals, read from its report file.
serial_totals() {  # REGISTER: prints the totals of C:REGISTER.NBR
  rm -f "$DRIVES/C/$1.NBR" "$DRIVES/B/FILEDATE"
  lb_run "\r$1\rB$1\r1-1-82\r12-31-82\rCX" "$BIN/LBSERIAL"
  [ "$RUN_STATUS" = 0 ] || case_err "LBSERIAL ended with status $RUN_STATUS"
  $TOTALS report "$DRIVES/C/$1.NBR"
}

# LBSUMS's closing totals, and LBKINDS's subtotals and closing totals, likewise.
sums_totals() {  # REGISTER
  rm -f "$DRIVES/C/$1.AMD" "$DRIVES/B/FILEDATE"
  lb_run "\r$1\rB$1\r1-1-82\r12-31-82\rCX" "$BIN/LBSUMS"
  [ "$RUN_STATUS" = 0 ] || case_err "LBSUMS ended with status $RUN_STATUS"
  $TOTALS report "$DRIVES/C/$1.AMD"
}
kinds_totals() {  # REGISTER (its category file has its name)
  rm -f "$DRIVES/C/$1.CAT" "$DRIVES/B/FILEDATE"
  lb_run "\r$1\r$1\rB1-1-82\r12-31-82\rCDX" "$BIN/LBKINDS"
  [ "$RUN_STATUS" = 0 ] || case_err "LBKINDS ended with status $RUN_STATUS"
  $TOTALS report "$DRIVES/C/$1.CAT"
}
# A category's name as the journal's account gives it: a colon becomes "-", no name is
# "Category N" (the only such category in these registers is 72).
journal_names() { sed 's/^category  /category Category 72 /; s/^\(category [^:]*\): /\1- /'; }

# checks, deposits and net of the fixture: 1234.50 + 0 + 1000 + 100 + 12.34; 25 + 1001.40.
house_totals=$(lf 'checks 234684' 'deposits 102640' 'net 132044')

case_begin "hledger and ledger take the journal; its balances agree with the records and LBSERIAL"
"$BIN/lbexport" --drive-dir "$DRIVES" B:HOUSE -o "$WORK/house.journal" 2> /dev/null
hledger -f "$WORK/house.journal" check --strict > "$WORK/check.out" 2>&1 ||
  case_err "hledger check --strict: $(head -5 "$WORK/check.out")"
hledger -f "$WORK/house.journal" check ordereddates > "$WORK/check.out" 2>&1 ||
  case_err "hledger check ordereddates: $(head -5 "$WORK/check.out")"
ledger -f "$WORK/house.journal" --pedantic bal > "$WORK/ledger.out" 2>&1 ||
  case_err "ledger --pedantic: $(head -5 "$WORK/ledger.out")"
expect_eq "ledger's grand total is zero" "$(tail -n 1 "$WORK/ledger.out" | tr -d ' ')" "0"
expect_eq "ledger's top-level balances" \
  "$(ledger -f "$WORK/house.journal" bal --depth 1 --no-total | sed 's/^ *//; s/  */ /g')" \
  "$(lf '$-1,320.44 Assets' '$2,346.84 Expenses' '$-1,026.40 Income')"
hledger -f "$WORK/house.journal" bal -N -E --flat -O csv > "$WORK/bal.csv"
journal=$($TOTALS balances "$WORK/bal.csv")
expect_eq "totals from the journal" "$(printf '%s\n' "$journal" | grep -v '^category')" "$house_totals"
# Per category, checks less deposits: 1246.84 groceries, -1026.40 salary, 1000 repairs, 100 on 72.
expect_eq "per category from the journal" "$(printf '%s\n' "$journal" | grep '^category')" \
  "$(lf 'category Category 72 10000' 'category GROCERIES 124684' 'category HOUSE- REPAIRS 100000' \
    'category SALARY, NET -102640')"
expect_eq "totals from the records" "$($TOTALS records "$WORK/house.records" | grep -v '^category')" \
  "$house_totals"
expect_eq "LBSERIAL's closing totals" "$(serial_totals HOUSE)" "$house_totals"
expect_eq "LBSUMS's closing totals" "$(sums_totals HOUSE)" "$house_totals"
expect_eq "LBKINDS's subtotals and totals" "$(kinds_totals HOUSE | journal_names | sort)" \
  "$(printf '%s\n' "$journal" | sort)"
case_end

case_begin "the demo register: hledger check passes and the totals are the reports'"
demo=$WORK/demo
"$BIN/lbdemo" disks "$demo" > /dev/null
lb_run '' "$BIN/lbexport" --drive-dir "$demo" B:HOUSE -o "$WORK/demo.journal"
expect_status 0
"$BIN/lbexport" --drive-dir "$demo" -f csv B:HOUSE -o "$WORK/demo.csv"
expect_eq "no record left out" "$(cat "$WORK/stderr")" ""
hledger -f "$WORK/demo.journal" check --strict ordereddates > "$WORK/check.out" 2>&1 ||
  case_err "hledger check: $(head -5 "$WORK/check.out")"
ledger -f "$WORK/demo.journal" --pedantic bal > /dev/null 2> "$WORK/ledger.out" ||
  case_err "ledger: $(head -5 "$WORK/ledger.out")"
hledger -f "$WORK/demo.journal" bal -N -E --flat -O csv > "$WORK/bal.csv"
records=$(($(wc -c < "$demo/B/HOUSE.LBD") / 53 - 1))
expect_eq "one transaction per record" "$(grep -c '^20[0-9][0-9]/' "$WORK/demo.journal")" "$records"
saved=$DRIVES
DRIVES=$demo
journal=$($TOTALS balances "$WORK/bal.csv")
expect_eq "LBSERIAL's totals" "$(printf '%s\n' "$journal" | grep -v '^category')" "$(serial_totals HOUSE)"
expect_eq "LBSUMS's totals" "$(printf '%s\n' "$journal" | grep -v '^category')" "$(sums_totals HOUSE)"
expect_eq "LBKINDS's subtotals and totals" "$(kinds_totals HOUSE | journal_names | sort)" \
  "$(printf '%s\n' "$journal" | sort)"
expect_eq "categories compared" "$(printf '%s\n' "$journal" | grep -c '^category')" \
  "$(python3 -c 'import csv, sys; print(len({r[12] for r in list(csv.reader(sys.stdin))[1:]}))' \
    < "$WORK/demo.csv")"
DRIVES=$saved
case_end

# ---- bad input: a clear answer, nothing lost -------------------------------------------------

printf 'old\n' > "$WORK/keep.journal"
# Each failing run: its status, its one line on standard error, nothing on standard output and
# the output file it was to replace left as it was, with no temporary file beside it.
expect_refused() {  # STDERR_LINE
  expect_status 1
  expect_eq "message" "$(cat "$WORK/stderr")" "$1"
  expect_eq "nothing on standard output" "$(cat "$WORK/stdout")" ""
  expect_eq "old output kept" "$(cat "$WORK/keep.journal")" "old"
  expect_eq "no temporary file left" "$(ls -A "$WORK" | grep -c '^\.keep')" 0
}

case_begin "a file that is not a register, by its first record or its size"
printf '1101\t82-02-15\tGROCER\t\t5\t0\t0\n' | lb_make register "$DRIVES/B/NOTREG.LBD"
lb_run '' "$BIN/lbexport" B:NOTREG -o "$WORK/keep.journal"
expect_refused "lbexport: B:NOTREG.LBD is not a check register (its first record is missing or has no category 1 to 75)"
head -c 52 "$DRIVES/B/HOUSE.LBD" > "$DRIVES/B/SHORT.LBD"
lb_run '' "$BIN/lbexport" B:SHORT -o "$WORK/keep.journal"
expect_refused "lbexport: B:SHORT.LBD is not a check register (its first record is missing or has no category 1 to 75)"
lb_run '' "$BIN/lbexport" B:NONE -o "$WORK/keep.journal"
expect_refused "lbexport: B:NONE.LBD not found on drive B ($DRIVES/B); the registers there: HOUSE, NOTREG, SHORT"
lb_run '' "$BIN/lbexport" C:HOUSE -o "$WORK/keep.journal"
expect_refused "lbexport: C:HOUSE.LBD not found on drive C ($DRIVES/C); there is no register there"
case_end

case_begin "a truncated register: no end marker, a cut record"
head -c $((53 * 4 + 20)) "$DRIVES/B/HOUSE.LBD" > "$DRIVES/B/CUT.LBD"
lb_run '' "$BIN/lbexport" B:CUT -o "$WORK/keep.journal"
expect_refused "lbexport: B:CUT.LBD is truncated: no end marker in its 4 records, then 20 bytes of a cut record"
head -c $((53 * 4)) "$DRIVES/B/HOUSE.LBD" > "$DRIVES/B/CUT.LBD"
lb_run '' "$BIN/lbexport" --format csv B:CUT -o "$WORK/keep.journal"
expect_refused "lbexport: B:CUT.LBD is truncated: no end marker in its 4 records"
case_end

case_begin "a missing or short category file: categories by number, said on standard error"
lb_run '' "$BIN/lbexport" B:HOUSE NOCATS
expect_status 0
expect_eq "note" "$(head -n 1 "$WORK/stderr")" \
  "lbexport: category file B:NOCATS.CDE not found: categories are exported by number"
expect_eq "category accounts" "$(grep '^account Expenses\|^account Income' "$WORK/stdout")" \
  "$(lf 'account Expenses:Category 1' 'account Expenses:Category 3' 'account Expenses:Category 72' \
    'account Income:Category 2')"
cp "$WORK/stdout" "$WORK/nocats.journal"
hledger -f "$WORK/nocats.journal" check --strict > /dev/null 2>&1 || case_err "hledger refused the journal"
printf 'FOOD\tGROCERIES\n' | lb_make categories "$DRIVES/B/SHORT.CDE" 212
lb_run '' "$BIN/lbexport" -f csv B:HOUSE b:short.cde
expect_status 0
expect_eq "note" "$(cat "$WORK/stderr")" \
  "lbexport: category file B:SHORT.CDE holds fewer than 71 categories: categories are exported by number"
expect_eq "CSV row without a category name" "$(sed -n 2p "$WORK/stdout")" \
  "$(crlf '1,check,1101,1,CK,CHECKING,101,82-02-15,1982-02-15,GROCER,FOOD,1234.50,1,,0,')"
case_end

case_begin "a check without a readable date: left out of the journal, kept in the CSV"
printf '1101\t82-02-15\tGOOD\t\t5\t1\t0\n1102\t82-13-02\tBAD MONTH\t\t6\t1\t0\n9\t\t||||||||\t\t0\t1\t0\n' |
  lb_make register "$DRIVES/B/DATES.LBD"
lb_run '' "$BIN/lbexport" --support-drive B B:DATES HOUSE
expect_status 0
expect_eq "note" "$(cat "$WORK/stderr")" \
  "lbexport: 1 check has no readable date and is left out (--format csv keeps them): record 2"
expect_eq "transactions" "$(grep '^[0-9]' "$WORK/stdout")" "1982/02/15 (101) GOOD"
lb_run '' "$BIN/lbexport" --format=csv B:DATES HOUSE
expect_eq "CSV row" "$(sed -n 3p "$WORK/stdout")" \
  "$(crlf '2,check,1102,1,CK,CHECKING,102,82-13-02,,BAD MONTH,,6.00,1,GROCERIES,0,')"
case_end

case_begin "an output that cannot be written: status 1, no partial file, the old one kept"
lb_run '' "$BIN/lbexport" B:HOUSE -o "$WORK/no/such/dir/out.journal"
expect_status 1
expect_absent "no file" "$WORK/no/such/dir/out.journal"
# A file size limit makes a write fail part way through the output.
(cd "$WORK" && trap '' XFSZ && ulimit -f 1 && exec env LBDRIVES="$demo" "$BIN/lbexport" B:HOUSE \
  -o keep.journal > "$WORK/stdout" 2> "$WORK/stderr")
RUN_STATUS=$?
expect_refused "lbexport: error 61: cannot write keep.journal: File too large"
lb_run '' "$BIN/lbexport" B:HOUSE -o "$DRIVES/B/HOUSE.LBD"
expect_status 1
expect_eq "the register itself" "$(cat "$WORK/stderr")" \
  "lbexport: cannot write $DRIVES/B/HOUSE.LBD: it is B:HOUSE.LBD, which lbexport only reads"
ln -s "$DRIVES/B/SPCDESC" "$WORK/link.qif"
lb_run '' "$BIN/lbexport" B:HOUSE -f qif -o "$WORK/link.qif"
expect_status 1
expect_bytes "register never written" "$DRIVES/B/HOUSE.LBD" "$WORK/HOUSE.LBD.orig"
expect_eq "a link to SPCDESC kept" "$(readlink "$WORK/link.qif")" "$DRIVES/B/SPCDESC"
lb_run '' "$BIN/lbexport" B:HOUSE -o "$WORK"
expect_status 1
expect_eq "a directory" "$(cat "$WORK/stderr")" "lbexport: cannot write $WORK: it is a directory"
printf '%s' "" | timeout 20 env LBDRIVES="$DRIVES" "$BIN/lbexport" B:HOUSE > /dev/full 2> "$WORK/stderr"
RUN_STATUS=$?
expect_status 1
expect_eq "a full standard output" "$(cat "$WORK/stderr")" \
  "lbexport: error 61: cannot write to standard output: No space left on device"
case_end

case_begin "the support drive: A:DISKDRVE, or --support-drive without it"
mv "$DRIVES/A/DISKDRVE" "$WORK/DISKDRVE"
lb_run '' "$BIN/lbexport" B:HOUSE -o "$WORK/keep.journal"
expect_refused "lbexport: A:DISKDRVE is missing or empty: name the support drive with --support-drive"
lb_run '' "$BIN/lbexport" --support-drive b: -f qif B:HOUSE
expect_status 0
expect_bytes "the same file" "$WORK/stdout" "$WORK/house.qif.expected"
mv "$WORK/DISKDRVE" "$DRIVES/A/DISKDRVE"
lb_run '' "$BIN/lbexport" M:HOUSE
expect_status 1
lb_run '' "$BIN/lbexport" --drive-dir "$WORK/nowhere" B:HOUSE
expect_status 1
expect_eq "a drive tree that is not there" "$(cat "$WORK/stderr")" \
  "lbexport: error 71: drive B is not ready: its directory $WORK/nowhere/B is missing (for B:HOUSE.LBD)"
case_end

case_begin "usage: --help, --version, bad options"
lb_run '' "$BIN/lbexport" --help
expect_status 0
expect_eq "usage first" "$(head -n 1 "$WORK/stdout")" \
  "usage: lbexport [--format ledger|qif|csv] [--drive-dir DIR] [--support-drive X]"
lb_run '' "$BIN/lbexport" --version
expect_status 0
# A usage error: one line on standard error pointing to --help, status 1, as in every program.
while IFS='|' read -r args expected; do
  # shellcheck disable=SC2086 # the arguments are split on purpose
  lb_run '' "$BIN/lbexport" $args
  expect_status 1
  expect_stderr "lbexport: $expected (try lbexport --help)"
  expect_eq "nothing on standard output for [$args]" "$(cat "$WORK/stdout")" ""
done <<EOF2
--format xml B:HOUSE|--format takes ledger, qif or csv
|name one register and at most one category file
B:HOUSE HOUSE EXTRA|name one register and at most one category file
B:TOOLONGNAME|"B:TOOLONGNAME" is not a register name B:NAME (a drive A to L, 1 to 8 characters)
B:../X|"B:../X" is not a register name B:NAME (a drive A to L, 1 to 8 characters)
--first-year 82 B:HOUSE|--first-year takes a year from 1000 to 9900
--verbose B:HOUSE|unknown option '--verbose'
EOF2
case_end

lb_finish
