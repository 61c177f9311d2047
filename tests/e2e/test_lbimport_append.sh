#!/usr/bin/env bash
# lbimport --append: next month's statement added to a register without its duplicates, a dry
# run that writes nothing, the undo by NAME.BAK, runs killed at random moments, two appends at
# once, rules and history, and the faults on the way in (an 8-character register name, an
# empty register through lbexport's CSV).
source "$(dirname "$0")/lib.sh"
lb_init lbimport_append "${1:-}"

lf() { printf '%s\n' "$@"; }
tree_digest() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0r sha256sum); }
# The block that says how a bank's CSV was read goes apart from what the run says.
import_run() {
  timeout 60 env LBDRIVES="$DRIVES" "$BIN/lbimport" "$@" > "$WORK/stdout" 2> "$WORK/stderr.all" < /dev/null
  RUN_STATUS=$?
  grep -vE "^lbimport: [^ ]*: read as a bank's CSV; |^lbimport: [^ ]*:   " "$WORK/stderr.all" > "$WORK/stderr"
}
# The register's records as lbexport's CSV gives them, without the record number and the
# assigned check numbers (900001 and up): what the register holds, counted.
holdings() {
  "$BIN/lbexport" --drive-dir "$DRIVES" --format csv "B:$1" 2> /dev/null | tail -n +2 | tr -d '\r' |
    awk -F, '{ n = $7; if (n + 0 >= 900001) n = "-"; print n "," $9 "," $10 "," $12 "," $14 }' | sort
}
fresh_tree() { rm -rf "$DRIVES" && "$BIN/lbimport" --new-tree "$DRIVES" --format csv --date-format %m/%d/%Y "B:$1" "$2" 2> /dev/null; }

# Statements of one account: every transaction of their days, equal ones on a day among
# them, and some that post late at days before statement two's first.
python3 - "$WORK" <<'EOF_PY'
import random, sys
work = sys.argv[1]
rng = random.Random(26)
for case in range(6):
    first_of_two, rows = rng.randint(3, 12), []
    last_of_one = first_of_two + rng.randint(0, 6)
    for i in range(rng.randint(10, 60)):
        day = rng.randint(1, 20)
        late = day < first_of_two and rng.random() < 0.15
        payee = f"LATE {i}" if late else rng.choice(["CORNER GAS", "FRESH FOODS", "INTEREST", "CITY WATER"])
        amount = rng.choice(["-12.50", "-3.00", "0.01", "-48.20"])
        check = str(rng.randint(100, 103)) if rng.random() < 0.2 else ""
        rows.append((day, late, f"01/{day:02d}/2026,{payee},{check},{amount},Food"))
    head = "Date,Description,Check Number,Amount,Category"
    one = [r for d, late, r in rows if d <= last_of_one and not late]
    two = [r for d, late, r in rows if d >= first_of_two or late]
    rng.shuffle(two)
    for name, lines in (("one", one or [rows[0][2]]), ("two", two), ("all", [r for _, _, r in rows])):
        with open(f"{work}/{case}.{name}.csv", "w") as f:
            f.write("\n".join([head] + lines) + "\n")
EOF_PY

case_begin "two overlapping statements appended in turn hold what one import of their union holds"
for n in 0 1 2 3 4 5; do
  fresh_tree UNION "$WORK/$n.all.csv"
  union=$(holdings UNION)
  fresh_tree BANK "$WORK/$n.one.csv"
  import_run --format csv --date-format %m/%d/%Y --append B:BANK "$WORK/$n.two.csv"
  expect_status 0
  expect_eq "statements $n, as records" "$(holdings BANK)" "$union"
done
case_end

printf '%s\n' 'Date,Description,Amount,Category' '01/02/2026,POS 4411 CORNER STORE 555-0100,-12.50,' \
  '01/03/2026,CITY WATER,-40.00,Water' > "$WORK/jan.csv"
printf '%s\n' 'Date,Description,Amount,Memo' '01/03/2026,CITY WATER,-40.00,' \
  '01/05/2026,POS 4411 CORNER STORE 555-0100,-7.25,' '01/06/2026,CITY WATER,-41.00,' \
  '01/07/2026,PAYROLL ACME,1500.00,' '01/08/2026,STRANGER,-1.00,' '12/30/2025,CITY WATER,-2.00,late' > "$WORK/feb.csv"
printf '%s\n' '# pattern ; category ; group ; payee' '/^POS [0-9]+ CORNER STORE/ ; Groceries ; FOOD ; Corner Store' \
  'payroll ; Salary' > "$WORK/bank.rules"

# The dry run's line: date, check number, payee, amount as the register holds it, category, source.
planned() { printf '%s  %9s  %-19s  %11s  %s\n' "$@"; }

case_begin "--dry-run writes nothing and prints each transaction it would write"
rm -rf "$DRIVES"
"$BIN/lbimport" --new-tree "$DRIVES" --format csv --date-format %m/%d/%Y --rules "$WORK/bank.rules" B:BANK "$WORK/jan.csv" 2> /dev/null
import_run --format csv --date-format %m/%d/%Y --rules "$WORK/bank.rules" --append B:BANK "$WORK/jan.csv"
expect_status 0
expect_eq "the same statement again" "$(grep ': added ' "$WORK/stderr")" "lbimport: $WORK/jan.csv: added 0, already in the register 2: line 2 \"Corner Store\", line 3 \"CITY WATER\""
before=$(tree_digest "$DRIVES")
import_run --format csv --date-format %m/%d/%Y --append --dry-run --rules "$WORK/bank.rules" B:BANK "$WORK/feb.csv"
expect_status 0
expect_eq "the tree" "$(tree_digest "$DRIVES")" "$before"
expect_eq "standard output" "$(cat "$WORK/stdout")" "$(
  planned 12-30-25 900003 'CITY WATER' 2.00 'Water (history)'
  planned 01-05-26 900004 'Corner Store' 7.25 'Groceries (rule)'
  planned 01-06-26 900005 'CITY WATER' 41.00 'Water (history)'
  planned 01-07-26 900006 'PAYROLL ACME' -1500.00 'Salary (rule)'
  planned 01-08-26 900007 'STRANGER' 1.00 'Uncategorized (none)')"
expect_eq "standard error" "$(cat "$WORK/stderr")" "$(lf \
  "lbimport: $WORK/feb.csv: 5 transactions without a check number numbered after the register's: line 7 as 900003, line 3 as 900004, line 4 as 900005, line 5 as 900006, line 6 as 900007" \
  "lbimport: $WORK/feb.csv: added 5, already in the register 1: line 2 \"CITY WATER\"" \
  "lbimport: $WORK/feb.csv: categories: 0 from the input, 2 by rules, 2 by history, 1 Uncategorized: line 6 \"STRANGER\"" \
  "lbimport: B:BANK.LBD: a dry run, nothing written: the register would hold 7 records")"
case_end

case_begin "the append in place; renaming B:BANK.BAK back undoes it byte for byte"
cp "$DRIVES/B/BANK.LBD" "$WORK/before.LBD"
import_run --format csv --date-format %m/%d/%Y --append --rules "$WORK/bank.rules" B:BANK "$WORK/feb.csv"
expect_status 0
expect_eq "the last line" "$(tail -1 "$WORK/stderr")" \
  "lbimport: B:BANK.LBD: 7 records after the append, categories in B:BANK.CDE; the register as it was is B:BANK.BAK"
expect_bytes "B:BANK.BAK" "$DRIVES/B/BANK.BAK" "$WORK/before.LBD"
expect_eq "the old records first, as they were" "$(head -c $((2 * 53)) "$DRIVES/B/BANK.LBD" | sha256sum)" \
  "$(head -c $((2 * 53)) "$WORK/before.LBD" | sha256sum)"
expect_eq "the period widened" "$(tail -c 26 "$DRIVES/B/FILEDATE")" "B:BANK    12-30-251-08-26 "
expect_eq "Salary added to the category file" "$(sed -n '7,12p;13p' "$DRIVES/B/BANK.CDE" | tr -d '\r' | tr '\n' ,)" \
  "Salary,Salary,,Uncateg,Uncategorized,,|,"
mv "$DRIVES/B/BANK.BAK" "$DRIVES/B/BANK.LBD"
expect_bytes "the register after the undo" "$DRIVES/B/BANK.LBD" "$WORK/before.LBD"
case_end

case_begin "killed at random moments, an append leaves the old register or the new one, and the next append completes it"
"$BIN/lbdemo" register "$WORK/big.LBD" 20000 > /dev/null
# The demo's category file has its 71 entries in use: the new checks are in one of them.
python3 -c 'print("Date,Description,Amount,Category"); [print(f"03/{d % 28 + 1:02d}/2026,NEW {d},-1.00,HOME MORTGAGE PAYMENT") for d in range(100)]' > "$WORK/mar.csv"
rm -rf "$DRIVES" && "$BIN/lbdemo" disks "$DRIVES" > /dev/null
cp "$WORK/big.LBD" "$DRIVES/B/BIG.LBD" && cp "$DRIVES/B/HOUSE.CDE" "$DRIVES/B/BIG.CDE"
old=$(sha256sum < "$WORK/big.LBD")
new=""
for attempt in $(seq 1 25); do
  timeout -s KILL "0.0$((RANDOM % 10))$((RANDOM % 10))" env LBDRIVES="$DRIVES" "$BIN/lbimport" --format csv --date-format %m/%d/%Y --append \
    B:BIG "$WORK/mar.csv" > /dev/null 2>&1
  now=$(sha256sum < "$DRIVES/B/BIG.LBD")
  if [ "$now" != "$old" ]; then
    [ -z "$new" ] && new=$now
    expect_eq "attempt $attempt: the new register" "$now" "$new"
    expect_eq "attempt $attempt: B:BIG.BAK" "$(sha256sum < "$DRIVES/B/BIG.BAK")" "$old"
    break
  fi
  [ -e "$DRIVES/B/BIG.BAK" ] && ! cmp -s "$DRIVES/B/BIG.BAK" "$WORK/big.LBD" && case_err "attempt $attempt: B:BIG.BAK not whole"
done
import_run --format csv --date-format %m/%d/%Y --append B:BIG "$WORK/mar.csv"
expect_status 0
expect_eq "records after" "$(( $(stat -c %s "$DRIVES/B/BIG.LBD") / 53 ))" 20101
import_run --format csv --date-format %m/%d/%Y --append B:BIG "$WORK/mar.csv"
expect_eq "once more: nothing added" "$(tail -1 "$WORK/stderr")" "lbimport: B:BIG.LBD: nothing to add, nothing written: 20100 records"
# The temporaries of killed runs go with the next append that writes on the drive.
printf '%s\n' 'Date,Description,Amount,Category' '03/30/2026,ONE MORE,-1.00,HOME MORTGAGE PAYMENT' > "$WORK/one.csv"
import_run --format csv --date-format %m/%d/%Y --append B:BIG "$WORK/one.csv"
expect_status 0
# (A temporary whose process number another process has taken meanwhile stays, by the rule:
# only one whose program no longer lives is a leftover.)
for left in $(find "$DRIVES" -name '.~lb-*' -type f -printf '%f\n'); do
  owner=${left#.~lb-}
  owner=${owner%%-*}
  kill -0 "$owner" 2> /dev/null || case_err "a killed run's temporary left: $left"
done
case_end

case_begin "two appends at once onto one register lose neither's records"
rm -rf "$DRIVES" && "$BIN/lbimport" --new-tree "$DRIVES" --format csv --date-format %m/%d/%Y B:BANK "$WORK/jan.csv" 2> /dev/null
python3 -c 'print("Date,Description,Amount"); [print(f"04/01/2026,LEFT {i},-1.00") for i in range(300)]' > "$WORK/left.csv"
python3 -c 'print("Date,Description,Amount"); [print(f"04/01/2026,RIGHT {i},-1.00") for i in range(300)]' > "$WORK/right.csv"
env LBDRIVES="$DRIVES" "$BIN/lbimport" --format csv --date-format %m/%d/%Y --append B:BANK "$WORK/left.csv" 2> "$WORK/left.err" &
env LBDRIVES="$DRIVES" "$BIN/lbimport" --format csv --date-format %m/%d/%Y --append B:BANK "$WORK/right.csv" 2> "$WORK/right.err"
wait
expect_eq "records after both" "$(( $(stat -c %s "$DRIVES/B/BANK.LBD") / 53 ))" 603
expect_eq "both" "$(holdings BANK | grep -c -e LEFT -e RIGHT)" 600
case_end

case_begin "a register name of 8 characters gets a category file of 7 that the reports name"
rm -rf "$DRIVES"
timeout 20 "$BIN/lbimport" --new-tree "$DRIVES" --format csv --date-format %m/%d/%Y B:CHECKING "$WORK/jan.csv" 2> "$WORK/stderr"
expect_eq "what it says" "$(tail -1 "$WORK/stderr")" "lbimport: B:CHECKING.LBD: 2 records written, categories in B:CHECKIN.CDE"
[ -f "$DRIVES/B/CHECKIN.CDE" ] || case_err "no B:CHECKIN.CDE"
lb_run '\rCHECKING\rBCHECKIN\rCX' "$BIN/LBSERIAL"
expect_eq "LBSERIAL on it" "$RUN_STATUS" 0
grep -q 'CITY WATER' "$DRIVES/C/CHECKING.NBR" || case_err "no report of B:CHECKING"
case_end

case_begin "an empty register through lbexport --format csv | lbimport"
rm -rf "$DRIVES" && "$BIN/lbdemo" disks "$DRIVES" > /dev/null
python3 -c 'import sys; r = bytearray(b" " * 53); r[0:8] = bytes(8); r[16:24] = b"||||||||"; r[41:49] = bytes(8); r[49:51] = (1).to_bytes(2, "little"); r[51:53] = bytes(2); open(sys.argv[1], "wb").write(r)' "$DRIVES/B/EMPTY.LBD"
cp "$DRIVES/B/HOUSE.CDE" "$DRIVES/B/EMPTY.CDE"
"$BIN/lbexport" --drive-dir "$DRIVES" --format csv B:EMPTY > "$WORK/empty.csv" 2> /dev/null
rm -rf "$WORK/other"
timeout 20 "$BIN/lbimport" --new-tree "$WORK/other" B:EMPTY "$WORK/empty.csv" 2> "$WORK/stderr"
RUN_STATUS=$?
expect_status 0
expect_eq "what it says" "$(cat "$WORK/stderr")" "lbimport: B:EMPTY.LBD: 0 records written, categories in B:EMPTY.CDE"
expect_bytes "the register" "$WORK/other/B/EMPTY.LBD" "$DRIVES/B/EMPTY.LBD"
case_end

# The refusals of the new options and of the register an append finds: their words, status 1.
rm -rf "$DRIVES" && "$BIN/lbimport" --new-tree "$DRIVES" --format csv --date-format %m/%d/%Y B:BANK "$WORK/jan.csv" 2> /dev/null
printf '%s\n' 'fine ; Food' '' 'no category here' > "$WORK/bad.rules"
while IFS='~' read -r args words; do
  case_begin "refused: lbimport $args"
  read -r -a argv <<< "$args"
  before=$(tree_digest "$DRIVES")
  pushd "$WORK" > /dev/null && import_run "${argv[@]}" && popd > /dev/null || popd > /dev/null
  expect_status 1
  expect_stderr "lbimport: $words"
  expect_eq "the tree" "$(tree_digest "$DRIVES")" "$before"
  case_end
done <<'EOF_REFUSALS'
--no-history B:BANK jan.csv~--no-history is for --append (try lbimport --help)
--append --new-tree x B:BANK jan.csv~--append adds to a register on the drives; --new-tree makes a new tree (try lbimport --help)
--rules~--rules takes a rules file (try lbimport --help)
--format csv --date-format %m/%d/%Y --rules bad.rules --append B:BANK jan.csv~bad.rules:3: no category: write PATTERN ; CATEGORY [; GROUP [; PAYEE]]
--format csv --date-format %m/%d/%Y --append B:NONE jan.csv~B:NONE.LBD is not there; --append adds to a register lbimport or the suite made
EOF_REFUSALS

lb_finish
