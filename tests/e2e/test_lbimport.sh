#!/usr/bin/env bash
# lbimport: the sample bank CSV into a new tree, random registers through lbexport's CSV and
# back, a QIF file written by hand and its report, a journal through hledger's and ledger's CSV
# with the reports' totals held against hledger's balances, and every refusal and warning.
source "$(dirname "$0")/lib.sh"
lb_init lbimport "${1:-}"
TOTALS="python3 $LB_E2E_DIR/report_totals.py"
TRIP="python3 $LB_E2E_DIR/import_round_trip.py"
SAMPLE=$LB_E2E_DIR/../../import/samples/bank.csv

lf() { printf '%s\n' "$@"; }
crlf() { printf '%s\r\n' "$@"; }

# Every file under a tree with its digest: what a refused import must leave as it was.
tree_digest() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0r sha256sum); }

# lbimport with the drives of $DRIVES; $RUN_STATUS, standard error in $WORK/stderr.
# What lbimport found of a bank's CSV (its block: a line saying so, then lines indented
# behind the name) goes to $WORK/found, the rest to $WORK/stderr.
import_run() {
  timeout 20 env LBDRIVES="$DRIVES" "$BIN/lbimport" "$@" > "$WORK/stdout" 2> "$WORK/stderr.all" < /dev/null
  RUN_STATUS=$?
  split_found "$WORK/stderr.all"
}
split_found() {
  local found="^lbimport: [^ ]*: read as a bank's CSV; |^lbimport: [^ ]*:   "
  grep -E "$found" "$1" > "$WORK/found"
  grep -vE "$found" "$1" > "$WORK/stderr"
}

# A report run on $DRIVES whose register has its period in FILEDATE (no date questions).
serial_report() { lb_run "\r$1\rB$1\rCX" "$BIN/LBSERIAL"; [ "$RUN_STATUS" = 0 ] || case_err "LBSERIAL: status $RUN_STATUS"; }
kinds_report() { lb_run "\r$1\r$1\rBCDX" "$BIN/LBKINDS"; [ "$RUN_STATUS" = 0 ] || case_err "LBKINDS: status $RUN_STATUS"; }

# A refused import: status 1, the one line, and the tree as it was.
expect_refused() {  # LINE
  expect_status 1
  expect_stderr "$1"
  expect_eq "the tree after a refusal" "$(tree_digest "$DRIVES")" "$before"
  expect_eq "no temporary file left" "$(find "$DRIVES" -name '.*' -type f | wc -l)" 0
}

case_begin "--help and --version"
import_run --help
expect_status 0
grep -q '^usage: lbimport ' "$WORK/stdout" || case_err "--help: no usage line"
import_run --version
expect_status 0
grep -q '^lbimport (checkbook reports) ' "$WORK/stdout" || case_err "--version: [$(cat "$WORK/stdout")]"
case_end

# Every refusal of the command line: its words, status 1, nothing on standard output and
# nothing made (the run's directory stays empty, a --new-tree directory is not made).
mkdir -p "$WORK/empty"
while IFS='~' read -r args words; do
  case_begin "refused: lbimport $args"
  read -r -a argv <<< "$args"
  (cd "$WORK/empty" && timeout 20 env -u LBDRIVES "$BIN/lbimport" "${argv[@]}" > "$WORK/stdout" 2> "$WORK/stderr" < /dev/null)
  RUN_STATUS=$?
  expect_status 1
  expect_stderr "lbimport: $words (try lbimport --help)"
  expect_eq "standard output" "$(cat "$WORK/stdout")" ""
  expect_eq "files made" "$(ls -A "$WORK/empty")" ""
  case_end
done <<'EOF_REFUSALS'
--frobnicate B:X~unknown option '--frobnicate'
--format~--format takes lbexport, csv, ofx, qif, hledger or ledger
--format xml B:X~--format takes lbexport, csv, ofx, qif, hledger or ledger
-f~-f takes lbexport, csv, ofx, qif, hledger or ledger
-f QIF B:X~--format takes lbexport, csv, ofx, qif, hledger or ledger
--new-tree~--new-tree takes a directory
--new-tree= B:X~--new-tree takes a directory
--account~--account takes an account name
--date~--date takes a column name or position
--account-column= B:X~--account-column takes a column name or position
--date-format~--date-format takes a format such as %m/%d/%Y
--date-format %d.%m B:X~--date-format takes %m, %d and %Y or %y once each, such as %d.%m.%Y
--date-format %m/%d/%Y/%d B:X~--date-format takes %m, %d and %Y or %y once each, such as %d.%m.%Y
--separator~--separator takes one character
--separator " B:X~--separator takes one character (not a quote) or "tab"
--separator ;; B:X~--separator takes one character (not a quote) or "tab"
--withdrawal~--withdrawal takes negative or positive
--withdrawal out B:X~--withdrawal takes negative or positive
--drive-dir~--drive-dir takes a directory
--support-drive M B:X~--support-drive takes a drive A to L
--format qif --date 1 B:X~the column options are for --format csv
--format lbexport --decimal-comma B:X~the column options are for --format csv
--format hledger --account a --no-header B:X~the column options are for --format csv
--format lbexport --date-format %Y-%m-%d B:X~--date-format is for --format csv and qif
--format ledger --account a --date-format %Y-%m-%d B:X~--date-format is for --format csv and qif
--no-header B:X~--no-header needs --date and --amount (or --debit and --credit) by position
--no-header --date 1 --payee 2 B:X~--no-header needs --date and --amount (or --debit and --credit) by position
--no-header --amount 3 B:X~--no-header needs --date and --amount (or --debit and --credit) by position
--format hledger B:X~--format hledger needs --account NAME, the bank account to import
--format ledger B:X~--format ledger needs --account NAME, the bank account to import
--drive-dir d --new-tree t B:X~--drive-dir and --new-tree name the tree twice
--new-tree t --support-drive C B:X~a new tree has its support files on drive B
--skip-bad~name the register B:NAME and at most one input file
B:X in.csv more.csv~name the register B:NAME and at most one input file
B:TOOLONGNAME in.csv~"B:TOOLONGNAME" is not a register name B:NAME (a drive A to L, 1 to 8 characters, no period)
B:HOUSE.X in.csv~"B:HOUSE.X" is not a register name B:NAME (a drive A to L, 1 to 8 characters, no period)
B:../HOUSE in.csv~"B:../HOUSE" is not a register name B:NAME (a drive A to L, 1 to 8 characters, no period)
B:A/B in.csv~"B:A/B" is not a register name B:NAME (a drive A to L, 1 to 8 characters, no period)
M:HOUSE in.csv~"M:HOUSE" is not a register name B:NAME (a drive A to L, 1 to 8 characters, no period)
EOF_REFUSALS

# ---- the sample into a new tree -------------------------------------------------------------

case_begin "--new-tree on the sample bank CSV: the drives, the register and its support files"
tree=$WORK/first
"$BIN/lbimport" --new-tree "$tree" B:BANK "$SAMPLE" > "$WORK/stdout" 2> "$WORK/stderr"
RUN_STATUS=$?
expect_status 0
expect_eq "standard error" "$(cat "$WORK/stderr")" "$(lf \
  "lbimport: $SAMPLE: read as a bank's CSV; an option given by hand overrides what was found:" \
  "lbimport: $SAMPLE:   separator     \",\"  (--separator)" \
  "lbimport: $SAMPLE:   header        line 1  (--no-header)" \
  "lbimport: $SAMPLE:   date          column 1 \"Date\"  (--date)" \
  "lbimport: $SAMPLE:   payee         column 2 \"Description\"  (--payee)" \
  "lbimport: $SAMPLE:   check number  column 3 \"Check Number\"  (--check)" \
  "lbimport: $SAMPLE:   amount        column 4 \"Amount\"  (--amount)" \
  "lbimport: $SAMPLE:   category      column 5 \"Category\"  (--category)" \
  "lbimport: $SAMPLE:   memo          column 6 \"Memo\"  (--memo)" \
  "lbimport: $SAMPLE:   date form     %m/%d/%Y  (--date-format)" \
  "lbimport: $SAMPLE:   decimals      point, thousands \",\"  (--decimal-comma)" \
  "lbimport: $SAMPLE:   order         oldest first" \
  "lbimport: $SAMPLE: 12 transactions without a check number numbered from 900001: line 2 as 900001, line 4 as 900002, line 6 as 900003, line 7 as 900004, line 9 as 900005, ..." \
  "lbimport: $SAMPLE: 7 payee names cut to 19 characters: line 5 \"HOMETOWN RENTALS, L|LC\", line 7 \"ACME TOOL & DIE PAY|ROLL\", line 8 \"VALLEY ELECTRIC COO|PERATIVE\", line 12 \"ACME TOOL & DIE PAY|ROLL\", line 14 \"HOMETOWN RENTALS, L|LC\", ..." \
  "lbimport: B:BANK.LBD: 19 records written, categories in B:BANK.CDE")"
expect_eq "the drives" "$(cd "$tree" && find . | sort | tr '\n' ' ')" \
  ". ./A ./A/DISKDRVE ./A/JMP ./B ./B/ACCTLST ./B/BANK.CDE ./B/BANK.LBD ./B/FILEDATE ./B/SPCDESC ./C "
crlf B > "$WORK/expected"
expect_bytes "A:DISKDRVE" "$tree/A/DISKDRVE" "$WORK/expected"
expect_eq "register size: 19 records and the end marker" "$(stat -c %s "$tree/B/BANK.LBD")" $((20 * 53))
printf '%-2s%-20s' CH Checking > "$WORK/expected"
expect_bytes "B:ACCTLST" "$tree/B/ACCTLST" "$WORK/expected"
printf '%-64s' 'From the old savings book' 'January rent' 'February rent' 'Co-pay for the yearly check-up' \
  > "$WORK/expected"
expect_bytes "B:SPCDESC" "$tree/B/SPCDESC" "$WORK/expected"
printf '%-10s%-8s%-8s' ' 3' 1-02-26 2-27-26 '' '' '' B:BANK 1-02-26 2-27-26 > "$WORK/expected"
expect_bytes "B:FILEDATE" "$tree/B/FILEDATE" "$WORK/expected"
# The categories in the order they first appear, each label its name cut to 7 characters;
# the entry after them ends the chart's list.
{
  for name in Transfers Water Groceries Rent Gasoline Salary Electric Charity Doctor; do
    crlf "${name:0:7}" "$name" ""
  done
  crlf "|" "" ""
  for ((k = 11; k <= 71; k++)); do crlf "" "" ""; done
} > "$WORK/expected"
expect_bytes "B:BANK.CDE" "$tree/B/BANK.CDE" "$WORK/expected"
"$BIN/lbimport" --format csv --new-tree "$tree" B:OTHER "$SAMPLE" 2> "$WORK/stderr.all"
split_found "$WORK/stderr.all"
expect_eq "a tree that is not empty" "$(cat "$WORK/stderr")" \
  "lbimport: $tree is not empty: --new-tree makes a tree of its own"
case_end

# ---- round trips ----------------------------------------------------------------------------

# A source tree with a random register R, its category file, ACCTLST and SPCDESC.
random_tree() {  # DIR SEED COUNT
  mkdir -p "$1/A" "$1/B" "$1/C"
  printf 'B\r\n' > "$1/A/DISKDRVE"
  head -c 256 /dev/zero > "$1/A/JMP"
  $TRIP records "$2" "$3" | lb_make register "$1/B/R.LBD"
  printf '' | lb_make categories "$1/B/R.CDE"
  printf 'CK\tCHECKING\nSV\tSAVINGS\nMM\tMONEY MARKET\n' | lb_make acctlst "$1/B/ACCTLST"
  $TRIP spcdesc "$2" | lb_make spcdesc "$1/B/SPCDESC"
}

case_begin "random registers through lbexport's CSV and lbimport keep every accepted record"
for seed in 1 2 3 4 5; do
  count=$((seed == 5 ? 2000 : 80))
  src=$WORK/src$seed
  dst=$WORK/dst$seed
  random_tree "$src" $seed $count
  "$BIN/lbexport" --format csv --drive-dir "$src" B:R > "$WORK/a.csv" 2> /dev/null
  "$BIN/lbexport" --format csv --drive-dir "$src" B:R 2> /dev/null |
    "$BIN/lbimport" --new-tree "$dst" B:R > /dev/null 2> "$WORK/stderr" ||
    case_err "seed $seed: lbimport failed: $(head -3 "$WORK/stderr")"
  "$BIN/lbexport" --format csv --drive-dir "$dst" B:R > "$WORK/b.csv" 2> /dev/null
  $TRIP compare "$WORK/a.csv" "$WORK/b.csv" > "$WORK/diff" || case_err "seed $seed: $(head -5 "$WORK/diff")"
done
case_end

case_begin "into a tree that serves other registers: old records kept byte for byte, accounts reused"
src=$WORK/src1
cp "$src/B/ACCTLST" "$WORK/ACCTLST.old"
cp "$src/B/SPCDESC" "$WORK/SPCDESC.old"
printf ' 4\t1-1-83\t12-31-83\nZERO\nB:HOUSE\t2-15-82\t12-31-82\nB:BIG\t1-1-26\t12-31-26\n' |
  lb_make filedate "$src/B/FILEDATE"
cp "$src/B/FILEDATE" "$WORK/FILEDATE.old"
lf 'record,status,number,account,account_code,account_name,check_number,date,iso_date,payee,group,amount,category,category_name,description_number,description' \
  '1,check,1101,1,CK,CHECKING,101,82-02-15,1982-02-15,GROCER,FOOD,12.50,1,FOOD,0,' \
  '2,check,4101,4,NW,NEW ACCOUNT,101,82-02-16,1982-02-16,GROCER,,1.00,1,FOOD,0,A NEW NOTE' > "$WORK/copy.csv"
"$BIN/lbimport" --drive-dir "$src" B:COPY "$WORK/copy.csv" 2> "$WORK/stderr"
expect_eq "status" "$?" 0
expect_eq "ACCTLST: CK reused, NW after the old records" "$(cat "$src/B/ACCTLST")" \
  "$(cat "$WORK/ACCTLST.old"; printf '%-2s%-20s' NW 'NEW ACCOUNT')"
expect_eq "SPCDESC: the new note after the old ones" "$(cat "$src/B/SPCDESC")" \
  "$(cat "$WORK/SPCDESC.old"; printf '%-64s' 'A NEW NOTE')"
# Record 1 counts the new entry, which follows record 4; records 2 to 4 stay as they were.
expect_eq "FILEDATE" "$(od -An -c "$src/B/FILEDATE")" "$(od -An -c <(
  printf '%-10s%-8s%-8s' ' 5' 2-15-82 2-16-82; tail -c +27 "$WORK/FILEDATE.old"
  printf '%-10s%-8s%-8s' B:COPY 2-15-82 2-16-82))"
"$BIN/lbexport" --format csv --drive-dir "$src" B:COPY 2> /dev/null | cut -d, -f3-6,16 > "$WORK/got"
expect_eq "accounts 1 and 4" "$(cat "$WORK/got" | tr -d '\r')" "$(lf 'number,account,account_code,account_name,description' \
  '1101,1,CK,CHECKING,' '4101,4,NW,NEW ACCOUNT,A NEW NOTE')"
case_end

# ---- an interchange file written by hand ----------------------------------------------------

case_begin "a QIF file: splits, a transfer, a missing check number; LBSERIAL's report by hand"
rm -rf "$DRIVES"; mkdir -p "$DRIVES"
lb_program_disk B
lb_drives B C
crlf '!Account' 'NChecking' 'TBank' '^' '!Type:Bank' \
  'D1/5'"'"'26' 'T-45.10' 'N101' 'PCITY WATER' 'LUtilities:Water' '^' \
  'D01/09/2026' 'T1,200.00' 'PPAYCHECK' 'LSalary' 'MJanuary pay' 'CX' '^' \
  'D1/12'"'"'26' 'T-130.00' 'N102' 'PFRESH FOODS MARKET AND DELI' 'LGroceries' \
  'SGroceries' '$-100.00' 'SHousehold' 'EPaper goods' '$-30.00' '^' > "$WORK/bank.qif"
import_run --format qif B:QIF "$WORK/bank.qif"
expect_status 0
expect_eq "standard error" "$(cat "$WORK/stderr")" "$(lf \
  "lbimport: $WORK/bank.qif: 1 split transaction imported as one record per split (line 19)" \
  "lbimport: $WORK/bank.qif: 1 transaction without a check number numbered from 900001: line 12 as 900001" \
  "lbimport: $WORK/bank.qif: 1 payee name cut to 19 characters: line 19 \"FRESH FOODS MARKET |AND DELI\"" \
  "lbimport: B:QIF.LBD: 4 records written, categories in B:QIF.CDE")"
serial_report QIF
{
  for i in 1 2 3 4 5; do crlf " "; done
  crlf "                   REPORT OF CHECKS SORTED BY CHECK NUMBER"
  crlf "                 FOR THE PERIOD OF 1-05-26  TO 1-12-26 "
  crlf " "
  crlf " "
  crlf " CH No:    101.0 ; Water ; CITY WATER               - 01-05-26 -      \$45.10"
  crlf " "
  crlf " CH No:    102.0 ; Groceri ; FRESH FOODS MARKET       - 01-12-26 -     \$100.00"
  crlf " "
  crlf " CH No:    102.0 ; Househo ; FRESH FOODS MARKET       - 01-12-26 -      \$30.00"
  crlf "              $(printf '%-64s' 'Paper goods')"
  crlf " "
  crlf " CH No:900,001.0 ; Salary ; PAYCHECK                 - 01-09-26 -(**\$1,200.00)"
  crlf "              $(printf '%-64s' 'January pay')"
  crlf " "
  crlf " "
  crlf "   TOTAL OF ALL CHECKS =        \$175.10"
  crlf "   TOTAL OF ALL DEPOSITS =(***\$1,200.00)"
  crlf " "
  crlf "    *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =   -\$1,024.90"
} > "$WORK/expected"
expect_bytes "C:QIF.NBR" "$DRIVES/C/QIF.NBR" "$WORK/expected"
case_end

case_begin "B:HOUSE after B:HOUSES: its own FILEDATE entry, and the report asks for no period"
rm -f "$DRIVES/B/FILEDATE"
lf 'Date,Description,Amount' '03/01/2026,A,-1.00' '03/31/2026,B,-2.00' > "$WORK/houses.csv"
lf 'Date,Description,Amount' '04/01/2026,C,-3.00' '04/30/2026,D,-4.00' > "$WORK/house.csv"
import_run --format csv --date-format %m/%d/%Y B:HOUSES "$WORK/houses.csv"
expect_status 0
import_run --format csv --date-format %m/%d/%Y B:HOUSE "$WORK/house.csv"
expect_status 0
grep -q 'already gives' "$WORK/stderr" && case_err "B:HOUSES's entry taken for B:HOUSE's: $(cat "$WORK/stderr")"
# Record 1 counts 4 records: the entry of B:HOUSES is record 3, B:HOUSE's record 4.
printf '%-10s%-8s%-8s' ' 4' 4-01-26 4-30-26 '' '' '' B:HOUSES 3-01-26 3-31-26 B:HOUSE 4-01-26 4-30-26 \
  > "$WORK/expected"
expect_bytes "B:FILEDATE" "$DRIVES/B/FILEDATE" "$WORK/expected"
serial_report HOUSE
grep -q 'DATES NOT FOUND' "$SCREEN" && case_err "LBSERIAL asked for B:HOUSE's period"
grep -q 'FOR THE PERIOD OF 4-01-26  TO 4-30-26 ' "$DRIVES/C/HOUSE.NBR" || case_err "C:HOUSE.NBR: not B:HOUSE's period"
case_end

# ---- another ledger -------------------------------------------------------------------------

# Written by hand: a tag, a note, a split, an accented payee, and a transaction of another
# account that is not imported.
cat > "$WORK/home.journal" <<'EOF_JOURNAL'
2026-01-03 (201) CITY WATER
    ; group: UTIL
    Expenses:Water  $45.10
    Assets:Checking

2026-01-05 PAYCHECK
    Income:Salary  $-1,500.00
    Assets:Checking

2026-01-07 (202) FRESH FOODS  ; weekly shopping
    Expenses:Groceries  $80.00
    Expenses:Household  $20.25
    Assets:Checking

2026-01-09 INTEREST
    Income:Interest  $-3.10
    Assets:Savings

2026-01-12 (203) Café Olé
    Expenses:Dining  $12.34
    Assets:Checking

2026-02-02 (204) FRESH FOODS
    Expenses:Groceries  $61.90
    Assets:Checking

2026-02-15 PAYCHECK
    Income:Salary  $-1,500.00
    Assets:Checking
EOF_JOURNAL
hledger -f "$WORK/home.journal" bal -N -E --flat -O csv -r Assets:Checking > "$WORK/bal.csv"
balances=$($TOTALS balances "$WORK/bal.csv" | sort)

for kind in hledger ledger; do
  case_begin "$kind's CSV of a journal: LBKINDS's subtotals and LBSERIAL's totals are hledger's balances"
  if [ $kind = hledger ]; then
    hledger -f "$WORK/home.journal" print -O csv > "$WORK/home.csv"
  else
    ledger -f "$WORK/home.journal" csv > "$WORK/home.csv"
  fi
  rm -f "$DRIVES/B/HOME.LBD" "$DRIVES/B/HOME.CDE" "$DRIVES/C/HOME."*
  import_run --format $kind --account assets:checking B:HOME "$WORK/home.csv"
  expect_status 0
  expect_eq "standard error" "$(cat "$WORK/stderr")" "$(lf \
    "lbimport: $WORK/home.csv: 2 transactions without a check number numbered from 900001: line $([ $kind = hledger ] && echo 4 || echo 3) as 900001, line $([ $kind = hledger ] && echo 15 || echo 14) as 900002" \
    "lbimport: B:HOME.LBD: 7 records written, categories in B:HOME.CDE")"
  kinds_report HOME
  expect_eq "LBKINDS's subtotals and totals" "$($TOTALS report "$DRIVES/C/HOME.CAT" | sort)" "$balances"
  serial_report HOME
  expect_eq "LBSERIAL's totals" "$($TOTALS report "$DRIVES/C/HOME.NBR" | sort)" "$(printf '%s\n' "$balances" | grep -v '^category')"
  expect_eq "the accented payee, the group and the note" \
    "$("$BIN/lbexport" --format csv --drive-dir "$DRIVES" B:HOME 2> /dev/null | cut -d, -f10,11,16 | sed -n '2p;5p;6p' | tr -d '\r')" \
    "$(lf 'CITY WATER,UTIL,' 'FRESH FOODS,,weekly shopping' 'Café Olé,,')"
  case_end
  rm -f "$DRIVES/B/FILEDATE"
done

# ---- refusals and warnings ------------------------------------------------------------------

rm -rf "$DRIVES"; mkdir -p "$DRIVES"
lb_program_disk B
lb_drives B C
lb_make register "$DRIVES/B/HOUSE.LBD" <<'EOF_RECORDS'
1101	82-02-15	GROCER	FOOD	12.5	1	0
9999999	99-99-99	||||||||		0	1	0
EOF_RECORDS
printf 'CK\tCHECKING\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
bank() { { lf 'Date,Description,Amount'; lf "$@"; } > "$WORK/in.csv"; }
before=$(tree_digest "$DRIVES")

case_begin "an existing register name is never replaced, nor a category file of that name"
bank '01/02/2026,A,-1.00'
import_run --format csv --date-format %m/%d/%Y b:house "$WORK/in.csv"
expect_refused "lbimport: B:HOUSE.LBD exists; lbimport never replaces a register"
printf 'x\r\n' > "$DRIVES/B/shared.cde"
before=$(tree_digest "$DRIVES")
import_run --format csv --date-format %m/%d/%Y B:SHARED "$WORK/in.csv"
expect_refused "lbimport: B:SHARED.CDE exists; lbimport never replaces a category file another register may use"
rm "$DRIVES/B/shared.cde"
before=$(tree_digest "$DRIVES")
case_end

case_begin "a support file that is a link is not rewritten"
mv "$DRIVES/B/ACCTLST" "$WORK/ACCTLST.real"
ln -s "$WORK/ACCTLST.real" "$DRIVES/B/ACCTLST"
import_run --format csv --date-format %m/%d/%Y B:NEW "$WORK/in.csv"
expect_status 1
expect_stderr "lbimport: B:ACCTLST is a link or has other names; lbimport does not rewrite it"
expect_absent "no register" "$DRIVES/B/NEW.LBD"
rm "$DRIVES/B/ACCTLST"
mv "$WORK/ACCTLST.real" "$DRIVES/B/ACCTLST"
case_end

# A FILEDATE that can take no entry without harm: refused, nothing written (never record
# 32768, never another register's entry written over).
while IFS='~' read -r what record1 message; do
  case_begin "a FILEDATE $what: refused"
  { printf '%-26s' "$record1"; printf '%-10s%-8s%-8s' '' '' '' B:HOUSE 2-15-82 12-31-82; } > "$DRIVES/B/FILEDATE"
  before=$(tree_digest "$DRIVES")
  bank '01/02/2026,A,-1.00'
  import_run --format csv --date-format %m/%d/%Y B:NEW "$WORK/in.csv"
  expect_refused "lbimport: $message"
  rm "$DRIVES/B/FILEDATE"
  before=$(tree_digest "$DRIVES")
  case_end
done <<'EOF_FILEDATE'
that counts 32767 records~ 32767~error 6: FILEDATE is full: record 1 counts 32767 records, the last a record can be
whose record 1 holds no count~~error 63: FILEDATE record 1 holds no count of the records in use, so a new entry would be written over record 3; FILEDATE is left as it is
EOF_FILEDATE

# Each bad line: the file, the line and the field, status 1, nothing written. The options
# are --format csv unless the case gives its own.
while IFS='~' read -r what line message options; do
  case_begin "a bad line: $what"
  printf '%b' "$line" > "$WORK/in.csv"
  import_run ${options:---format csv --date-format %m/%d/%Y} B:NEW "$WORK/in.csv"
  expect_refused "lbimport: $WORK/in.csv:$message"
  case_end
done <<'EOF_BAD'
an amount that is not one~Date,Description,Amount\n01/02/2026,A,-1.00\n01/03/2026,B,1.2.3\n~3: amount "1.2.3" is not an amount to the cent
three decimals~Date,Description,Amount\n01/02/2026,A,-1.005\n~2: amount "-1.005" is not an amount to the cent
a date of another form~Date,Description,Amount\n2026-01-02,A,-1.00\n~2: date "2026-01-02" is not a date of the form %m/%d/%Y (read it with --date-format %Y-%m-%d)
a day the month has not~Date,Description,Amount\n02/30/2026,A,-1.00\n~2: date "02/30/2026" is not a date of the form %m/%d/%Y (give its form with --date-format)
a CSV cut inside a quoted field~Date,Description,Amount\n01/02/2026,A,-1.00\n01/03/2026,"HALF A NA~3: the file ends inside a quoted field (is it cut short?)
a row cut short~Date,Description,Amount\n01/02/2026,A,-1.00\n01/03/2026,B\n~3: the row ends before its amount column (is the file cut short?)
an amount wider than the reports' field~Date,Description,Amount\n01/02/2026,A,-1000000.00\n~2: amount 1000000.00 is wider than the reports' amount field (at most 999,999.99)
a check number with a fraction~Date,Description,Amount,Check\n01/02/2026,A,-1.00,101\n01/03/2026,B,-1.00,1.5\n~3: check number "1.5" is not a whole number from 1 to 999,999, which the reports print; mend it, or leave it out and lbimport numbers the transaction from 900001
a check number wider than the reports print~Date,Description,Amount,Check\n01/02/2026,A,-1.00,123456789012345\n~2: check number "123456789012345" is not a whole number from 1 to 999,999, which the reports print; mend it, or leave it out and lbimport numbers the transaction from 900001
an escape sequence in a field, shown~Date,Description,Amount\n01/02/2026,A,\x1b]0;x\x07\x1b[2J1\n~2: amount "\x1b]0;x\x07\x1b[2J1" is not an amount to the cent
a line break in a quoted field, shown~Date,Description,Amount\n01/02/2026,A,"1\r\n2"\n~2: amount "1\x0d\x0a2" is not an amount to the cent
a payee that reads as the end marker~Date,Description,Amount\n01/02/2026,||||||||X,-1.00\n~2: payee "||||||||X" begins with "||||||||", the register's end marker
a bad first line without a header~2026-01-02,A,-1.00\n~1: date "2026-01-02" is not a date of the form %m/%d/%Y (read it with --date-format %Y-%m-%d)~--no-header --date 1 --payee 2 --amount 3 --date-format %m/%d/%Y
a date format with %% told as given~Date,Description,Amount\n01/02/2026,A,-1.00\n~2: date "01/02/2026" is not a date of the form %m/%d/%Y%% (read it with --date-format %m/%d/%Y)~--format csv --date-format %m/%d/%Y%%
a hledger row of 9 fields~txnidx,date,date2,status,code,description,comment,account,amount,commodity\n1,2026-01-02,,,,A,,assets:checking,-1.00\n~2: a row of 9 fields, not 10 (is the file cut short?)~--format hledger --account assets:checking
EOF_BAD

case_begin "--skip-bad: the other lines imported, every line left out listed"
bank '01/02/2026,A,-1.00' '01/03/2026,B,x' '01/04/2026,C,-2.00' '13/01/2026,D,-3.00'
import_run --format csv --date-format %m/%d/%Y --skip-bad B:SKIP "$WORK/in.csv"
expect_status 0
expect_eq "standard error" "$(grep 'left out\|records written' "$WORK/stderr")" "$(lf \
  "lbimport: $WORK/in.csv:3: left out: amount \"x\" is not an amount to the cent" \
  "lbimport: $WORK/in.csv:5: left out: date \"13/01/2026\" is not a date of the form %m/%d/%Y (read it with --date-format %d/%m/%Y)" \
  "lbimport: B:SKIP.LBD: 2 records written, categories in B:SKIP.CDE")"
rm -f "$DRIVES/B/SKIP."*
cp "$WORK/ACCTLST.old" /dev/null 2>&1
printf 'CK\tCHECKING\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
rm -f "$DRIVES/B/FILEDATE" "$DRIVES/B/SPCDESC"
before=$(tree_digest "$DRIVES")
case_end

case_begin "a QIF file without a type line"
crlf 'D1/5/26' 'T-1.00' '^' > "$WORK/in.qif"
import_run --format qif B:NEW "$WORK/in.qif"
expect_refused "lbimport: $WORK/in.qif:1: a transaction before any !Type line (is this an interchange file?)"
crlf '!Type:Bank' 'D1/5/26' 'T-1.00' > "$WORK/in.qif"
import_run --format qif B:NEW "$WORK/in.qif"
expect_refused "lbimport: $WORK/in.qif:2: the file ends inside a transaction without its \"^\" (is it cut short?)"
case_end

# A made input in.csv refused: imported as FORMAT, the file's line and what is wrong there.
expect_input_refused() {  # FORMAT LINE: WHAT
  local dates=()
  [ "$1" = csv ] && dates=(--date-format %m/%d/%Y)
  import_run --format "$1" "${dates[@]}" B:NEW "$WORK/in.csv"
  expect_refused "lbimport: $WORK/in.csv:$2"
}

case_begin "72 categories, 10 accounts, 32,767 transactions: refused"
{ lf 'Date,Description,Amount,Category'; for ((k = 1; k <= 72; k++)); do lf "01/02/2026,A,-1.00,C$k"; done; } > "$WORK/in.csv"
expect_input_refused csv "73: a 72nd category \"C72\": a category file holds 71"
# ACCTLST lists CK in record 1: eight more accounts fit, the ninth new one does not.
{ lf 'Date,Description,Amount,Account'; for ((k = 1; k <= 10; k++)); do lf "01/02/2026,A,-1.00,Acct$k"; done; } > "$WORK/in.csv"
expect_input_refused csv "10: a tenth account \"Acct9\": a register's accounts are 1 to 9 (ACCTLST records in use: 1)"
python3 -c 'print("Date,Description,Amount"); [print("01/02/2026,A,-1.00") for _ in range(32767)]' > "$WORK/in.csv"
expect_input_refused csv "32768: more than 32,766 transactions; a register holds 32,766 and its end marker"
case_end

case_begin "warnings: a group and a memo cut, dates across a century, a character the code page has not"
lf 'Date,Description,Amount,Group,Memo' "12/30/1999,€ PAYEE,-1.00,GROCERIES,$(printf 'M%.0s' {1..70})" \
  '01/02/2000,B,-2.00,,' > "$WORK/in.csv"
import_run --format csv --date-format %m/%d/%Y B:WARN "$WORK/in.csv"
expect_status 0
expect_eq "standard error" "$(grep -v 'without a check number' "$WORK/stderr")" "$(lf \
  "lbimport: $WORK/in.csv: 1 character without a code page 437 form shown as \"?\": line 2 \"€ PAYEE\"" \
  "lbimport: $WORK/in.csv: 1 group cut to 6 characters: line 2 \"GROCER|IES\"" \
  "lbimport: $WORK/in.csv: 1 memo cut to 64 characters: line 2 \"$(printf 'M%.0s' {1..64})|MMMMMM\"" \
  "lbimport: $WORK/in.csv: 1 date in another century than line 2, whose two-digit years sort out of order: line 3 2000" \
  "lbimport: B:WARN.LBD: 2 records written, categories in B:WARN.CDE")"
rm -f "$DRIVES/B/WARN."* "$DRIVES/B/FILEDATE" "$DRIVES/B/SPCDESC"
case_end

# ---- rare paths ----------------------------------------------------------------------------

# The named columns (cut -f) of lbexport's CSV of B:NAME, without the line ends.
exported() {  # NAME FIELDS
  "$BIN/lbexport" --format csv --drive-dir "$DRIVES" "B:$1" 2> /dev/null | cut -d, -f"$2" | tr -d '\r'
}
# The register and its category file gone, the support files as the refusals found them.
forget() {  # NAME
  rm -f "$DRIVES/B/$1."* "$DRIVES/B/FILEDATE" "$DRIVES/B/SPCDESC"
  printf 'CK\tCHECKING\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
}

case_begin "columns by position without a header"
lf '01/02/2026,GROCER,-12.50' '01/03/2026,PAYCHECK,100.00' > "$WORK/in.csv"
import_run --no-header --date 1 --payee 2 --amount 3 --date-format %m/%d/%Y B:POS "$WORK/in.csv"
expect_status 0
expect_eq "standard error" "$(cat "$WORK/stderr")" "$(lf \
  "lbimport: $WORK/in.csv: 2 transactions without a check number numbered from 900001: line 1 as 900001, line 2 as 900002" \
  "lbimport: B:POS.LBD: 2 records written, categories in B:POS.CDE")"
expect_eq "the records" "$(exported POS 7,9,10,12)" "$(lf 'check_number,iso_date,payee,amount' \
  '900001,2026-01-02,GROCER,12.50' '900002,2026-01-03,PAYCHECK,-100.00')"
forget POS
case_end

case_begin "--separator: two characters refused, a semicolon used; a check number with a 9 kept"
import_run --separator ';;' B:SEP "$WORK/in.csv"
expect_status 1
expect_stderr "lbimport: --separator takes one character (not a quote) or \"tab\" (try lbimport --help)"
lf 'Date;Description;Amount;Check' '01/02/2026;GROCER;-12.50;1909' > "$WORK/in.csv"
import_run --separator ';' --date-format %m/%d/%Y B:SEP "$WORK/in.csv"
expect_status 0
expect_stderr "lbimport: B:SEP.LBD: 1 record written, categories in B:SEP.CDE"
expect_eq "the record" "$(exported SEP 7,9,10,12)" "$(lf 'check_number,iso_date,payee,amount' '1909,2026-01-02,GROCER,12.50')"
forget SEP
case_end

case_begin "lbexport's CSV with a category code of five digits"
lf 'record,status,number,account,account_code,account_name,check_number,date,iso_date,payee,group,amount,category,category_name,description_number,description' \
  '1,check,1101,1,CK,CHECKING,101,82-02-15,1982-02-15,GROCER,,12.50,1,FOOD,0,' \
  '2,check,1102,1,CK,CHECKING,102,82-02-16,1982-02-16,GROCER,,1.00,12345,,0,' > "$WORK/in.csv"
import_run B:CODES "$WORK/in.csv"
expect_status 0
expect_stderr "lbimport: B:CODES.LBD: 2 records written, categories in B:CODES.CDE"
expect_eq "the category codes" "$(exported CODES 7,13)" "$(lf 'check_number,category' '101,1' '102,12345')"
forget CODES
case_end

case_begin "a Windows-1252 file: refused at its first line that is not UTF-8, read with --encoding"
lf 'Date,Description,Amount,Check' '01/22/2026,GROCER,-1.00,101' "01/23/2026,CAF$(printf '\xe9') M$(printf '\xfc')LLER $(printf '\x80')5,-2.00,102" \
  > "$WORK/in.csv"
before=$(tree_digest "$DRIVES")
import_run B:LATIN "$WORK/in.csv"
expect_refused "lbimport: $WORK/in.csv:3: this line is not UTF-8; name the file's character set with --encoding cp1252|latin1|cp437"
import_run --encoding cp1252 B:LATIN "$WORK/in.csv"
expect_status 0
# é and ü are in code page 437; the euro sign is not.
expect_eq "the payees" "$(exported LATIN 10)" "$(lf payee GROCER 'CAFé MüLLER ?5')"
grep -qF "lbimport: $WORK/in.csv: 1 character without a code page 437 form shown as \"?\": line 3 \"CAFé MüLLER €5\"" \
  "$WORK/stderr" || case_err "no notice of the euro sign: $(cat "$WORK/stderr")"
forget LATIN
case_end

case_begin "a date format with %% reads a percent sign"
lf 'Date,Description,Amount,Check' '01/02/2026%,GROCER,-1.00,101' > "$WORK/in.csv"
import_run --format csv --date-format %m/%d/%Y --date-format '%m/%d/%Y%%' B:PERCENT "$WORK/in.csv"
expect_status 0
expect_stderr "lbimport: B:PERCENT.LBD: 1 record written, categories in B:PERCENT.CDE"
expect_eq "the date" "$(exported PERCENT 9)" "$(lf iso_date 2026-01-02)"
forget PERCENT
case_end

case_begin "--skip-bad: a QIF transaction without a D line left out"
crlf '!Type:Bank' 'T-1.00' 'PNO DATE' '^' 'D1/5/26' 'T-2.00' 'N101' 'PDATED' '^' > "$WORK/in.qif"
import_run --format qif --skip-bad B:NODATE "$WORK/in.qif"
expect_status 0
expect_eq "standard error" "$(cat "$WORK/stderr")" "$(lf \
  "lbimport: $WORK/in.qif:2: left out: the transaction has no date (D line)" \
  "lbimport: B:NODATE.LBD: 1 record written, categories in B:NODATE.CDE")"
expect_eq "the record" "$(exported NODATE 7,9,10,12)" "$(lf 'check_number,iso_date,payee,amount' '101,2026-01-05,DATED,2.00')"
forget NODATE
case_end

case_begin "hledger's CSV of 10 columns; a row cut short left out"
lf 'txnidx,date,date2,status,code,description,comment,account,amount,commodity' \
  '1,2026-01-02,,,101,GROCER,,expenses:food,12.50,$' '1,2026-01-02,,,101,GROCER,,assets:checking,-12.50,$' \
  '2,2026-01-03,,,,PAYCHECK,,income:salary,-100.00,$' '2,2026-01-03,,,,PAYCHECK,,assets:checking,100.00,$' \
  '3,2026-01-04,,,,CUT,,assets:checking,-1.00' > "$WORK/in.csv"
import_run --format hledger --account assets:checking --skip-bad B:TEN "$WORK/in.csv"
expect_status 0
expect_eq "standard error" "$(cat "$WORK/stderr")" "$(lf \
  "lbimport: $WORK/in.csv:6: left out: a row of 9 fields, not 10 (is the file cut short?)" \
  "lbimport: $WORK/in.csv: 1 transaction without a check number numbered from 900001: line 4 as 900001" \
  "lbimport: B:TEN.LBD: 2 records written, categories in B:TEN.CDE")"
expect_eq "the records" "$(exported TEN 7,9,10,12,14)" "$(lf 'check_number,iso_date,payee,amount,category_name' \
  '101,2026-01-02,GROCER,12.50,food' '900001,2026-01-03,PAYCHECK,-100.00,salary')"
forget TEN
case_end

before=$(tree_digest "$DRIVES")
case_begin "lines beyond 64 KiB, the first line of a file among them"
python3 -c 'print("Date,Description,Amount"); print("01/02/2026," + "X" * 65536 + ",-1.00")' > "$WORK/in.csv"
expect_input_refused csv "2: a row longer than 64 KiB"
python3 -c 'print("!Type:Bank" + " " * 65536); print("D1/5/26"); print("T-1.00"); print("^")' > "$WORK/in.csv"
expect_input_refused qif "1: a line longer than 64 KiB"
case_end

case_begin "a DISKDRVE that names no drive A to L"
for line in M '' BC; do
  printf '%s\r\n' "$line" > "$DRIVES/A/DISKDRVE"
  before=$(tree_digest "$DRIVES")
  bank '01/02/2026,A,-1.00'
  import_run --format csv --date-format %m/%d/%Y B:NEW "$WORK/in.csv"
  expect_refused "lbimport: A:DISKDRVE names no drive A to L (\"$line\")"
done
printf 'B\r\n' > "$DRIVES/A/DISKDRVE"
case_end

# A write-protected or full drive: as root through a mount namespace of the run's own.
if lb_can_write_protect; then
  bank '01/02/2026,A,-1.00' '01/03/2026,B,-2.00'
  before=$(tree_digest "$DRIVES")
  case_begin "a write-protected data drive: nothing written"
  lb_run_write_protected "$DRIVES/B" '' "$BIN/lbimport" --format csv --date-format %m/%d/%Y B:NEW "$WORK/in.csv"
  expect_status 1
  grep -q "^lbimport: error 70: cannot write $DRIVES/B/[A-Z.]*: .*\(Read-only\|Permission\)" "$WORK/stderr" ||
    case_err "stderr: $(cat "$WORK/stderr")"
  expect_eq "the tree" "$(tree_digest "$DRIVES")" "$before"
  case_end
  if [ "$(id -u)" -eq 0 ]; then
    case_begin "a full data drive: nothing written, no temporary file left"
    python3 -c 'print("Date,Description,Amount"); [print("01/02/2026,A,-1.00") for _ in range(3000)]' > "$WORK/in.csv"
    cp -r "$DRIVES/B" "$WORK/B.copy"
    timeout 20 unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs "$1" && cp "$2"/* "$1"/ &&
      env LBDRIVES="$3" "$4" --format csv --date-format %m/%d/%Y B:NEW "$5"; status=$?; ls -A "$1" > "$6"; exit $status' \
      sh "$DRIVES/B" "$WORK/B.copy" "$DRIVES" "$BIN/lbimport" "$WORK/in.csv" "$WORK/left" 2> "$WORK/stderr"
    RUN_STATUS=$?
    expect_status 1
    grep -q "^lbimport: error 61: cannot write $DRIVES/B/NEW.LBD: .*No space left on device" "$WORK/stderr" ||
      case_err "stderr: $(cat "$WORK/stderr")"
    expect_eq "files on the full drive" "$(cat "$WORK/left" | tr '\n' ' ')" "ACCTLST HOUSE.LBD "
    case_end
  fi
else
  echo "    (no mount namespace here: write-protected and full drive cases not run)"
fi

lb_finish
