#!/usr/bin/env bash
# lbdemo: the demo drive tree, a benchmark register and its journal, checked byte by byte.
set -u
bin="$1/lbdemo"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
size_of() { wc -c < "$1" | tr -d ' '; }

tree="$work/tree"
"$bin" disks "$tree" > /dev/null || fail "disks into a fresh directory exited $?"

# Program disk: the support drive is B.
printf 'B\r\n' > "$work/diskdrve"
cmp -s "$work/diskdrve" "$tree/A/DISKDRVE" || fail "A/DISKDRVE is not B CR LF"
[ -f "$tree/A/JMP" ] || fail "A/JMP missing"
[ -d "$tree/C" ] || fail "C missing"

# The register: whole 53-byte records, the end marker last (payee at offset 16).
lbd="$tree/B/HOUSE.LBD"
(( $(size_of "$lbd") % 53 == 0 && $(size_of "$lbd") > 53 )) || fail "HOUSE.LBD size $(size_of "$lbd")"
[ "$(tail -c 37 "$lbd" | head -c 8)" = "||||||||" ] || fail "HOUSE.LBD does not end with the end marker"

# The category file: 71 entries of three lines, every line ended by CR LF.
cde="$tree/B/HOUSE.CDE"
[ "$(wc -l < "$cde")" -eq 213 ] || fail "HOUSE.CDE has $(wc -l < "$cde") line feeds"
[ "$(tr -cd '\r' < "$cde" | wc -c)" -eq 213 ] || fail "HOUSE.CDE carriage returns"
[ "$(grep -c $'\r$' "$cde")" -eq 213 ] || fail "HOUSE.CDE lines not ended by CR LF"

# FILEDATE: three 26-byte records, record 1 keyed " 3"; ACCTLST: two 22-byte records.
[ "$(size_of "$tree/B/FILEDATE")" -eq 78 ] || fail "FILEDATE size"
[ "$(head -c 10 "$tree/B/FILEDATE")" = " 3        " ] || fail "FILEDATE record 1 key"
[ "$(size_of "$tree/B/ACCTLST")" -eq 44 ] || fail "ACCTLST size"

# A tree that is already there is never written over.
"$bin" disks "$tree" > /dev/null 2>&1 && fail "second disks into the same directory succeeded"
cmp -s "$work/diskdrve" "$tree/A/DISKDRVE" || fail "refused disks changed A/DISKDRVE"

# A benchmark register of 10 entries is 11 records; its journal has 10 transactions.
"$bin" register "$work/TEN.LBD" 10 > /dev/null || fail "register exited $?"
[ "$(size_of "$work/TEN.LBD")" -eq $((11 * 53)) ] || fail "TEN.LBD size $(size_of "$work/TEN.LBD")"
"$bin" journal "$work/TEN.LBD" "$work/ten.journal" "$cde" > /dev/null || fail "journal exited $?"
[ "$(grep -c '^2026/' "$work/ten.journal")" -eq 10 ] || fail "journal transactions"
if command -v ledger > /dev/null; then
  ledger -f "$work/ten.journal" register > /dev/null || fail "ledger refused the journal"
fi

# A link at the name is replaced as a name, never written through: a symbolic link to a file
# or to a FIFO, a hard link; one that leads nowhere is there too, so it needs --force.
mkdir -p "$work/links"
printf 'kept\n' > "$work/links/target"
ln -s "$work/links/target" "$work/links/sym.LBD"
ln "$work/links/target" "$work/links/hard.LBD"
mkfifo "$work/links/fifo"
ln -s "$work/links/fifo" "$work/links/fifo.LBD"
ln -s "$work/links/nowhere/OUT.LBD" "$work/links/dangling.LBD"
"$bin" register "$work/links/dangling.LBD" 2 > /dev/null 2> "$work/err" && fail "a dangling link replaced without --force"
[ "$(cat "$work/err")" = "lbdemo: \"$work/links/dangling.LBD\" exists (use --force to replace it)" ] ||
  fail "a dangling link: $(cat "$work/err")"
[ -e "$work/links/nowhere" ] && fail "a dangling link was followed out of its folder"
for name in sym hard fifo dangling; do
  timeout 10 "$bin" register "$work/links/$name.LBD" 2 --force > /dev/null || fail "$name link --force exited $?"
  [ -f "$work/links/$name.LBD" ] && [ ! -L "$work/links/$name.LBD" ] &&
    [ "$(size_of "$work/links/$name.LBD")" -eq $((3 * 53)) ] || fail "$name link: not replaced by the register"
done
[ "$(cat "$work/links/target")" = kept ] || fail "a linked file was written through its link"
[ -p "$work/links/fifo" ] || fail "the FIFO was replaced"
[ -e "$work/links/nowhere" ] && fail "a dangling link was followed under --force"

# The journal of a register written by hand: a check, a deposit, the end marker and a
# record after it that is never read. It is lbexport's journal: without a category file the
# category accounts are Category <N>, without ACCTLST the bank accounts Account <N>.
# record NUMBER-MBF DATE PAYEE GROUP AMOUNT-MBF CATEGORY-INT16
record() { printf "$1%-8s%-19s%-6s$5$6\\x00\\x00" "$2" "$3" "$4"; }
{
  record '\x00\x00\x00\x00\x00\xa0\x09\x8b' 26-03-07 'CORNER MARKET' FOOD \
    '\x00\x00\x00\x00\x00\x00\x48\x84' '\x0e\x00'
  record '\x00\x00\x00\x00\x00\x52\x43\x8f' 26-03-08 'FROM CHECKING' '' \
    '\x00\x00\x00\x00\x00\x00\xc8\x87' '\x46\x00'
  record '\x00\x00\x00\x00\x00\x00\x00\x00' '' '||||||||' '' \
    '\x00\x00\x00\x00\x00\x00\x00\x00' '\x01\x00'
  record '\x00\x00\x00\x00\x00\xa0\x09\x8b' 26-03-09 'AFTER THE END' '' \
    '\x00\x00\x00\x00\x00\x00\x48\x84' '\x0e\x00'
} > "$work/HAND.LBD"
cat > "$work/hand.expected" <<'JOURNAL'
; Checks post to Expenses and deposits to Income, each under its category's name,
; against the bank account of its account code under Assets.
commodity $
    format $1,000.00
tag group
account Assets:Account 1
account Assets:Account 2
account Expenses:Category 14
account Income:Category 70

2026/03/07 (101) CORNER MARKET
    ; group: FOOD
    Expenses:Category 14  $12.50
    Assets:Account 1  $-12.50

2026/03/08 (5001) FROM CHECKING
    Income:Category 70  $-100.00
    Assets:Account 2  $100.00

JOURNAL
"$bin" journal "$work/HAND.LBD" "$work/hand.journal" > /dev/null || fail "journal of HAND.LBD exited $?"
cmp -s "$work/hand.expected" "$work/hand.journal" || fail "journal of HAND.LBD differs"

# --help and --version on standard output with status 0; a usage error is one line on
# standard error pointing to --help, status 1, as in every program of the suite.
"$bin" --help > "$work/out" 2> "$work/err" || fail "--help exited $?"
[ "$(head -n 1 "$work/out")" = "usage: lbdemo disks DIR [--force]" ] || fail "--help: $(head -n 1 "$work/out")"
[ -s "$work/err" ] && fail "--help wrote on standard error"
"$bin" --version > "$work/out" 2> "$work/err" || fail "--version exited $?"
grep -Eqx 'lbdemo \(checkbook reports\) [0-9]+\.[0-9]+\.[0-9]+' "$work/out" || fail "--version: $(cat "$work/out")"
while IFS='|' read -r args expected; do
  # shellcheck disable=SC2086 # the arguments are split on purpose
  "$bin" $args > "$work/out" 2> "$work/err"
  status=$?
  [ "$status" -eq 1 ] || fail "[$args] exited $status, not 1"
  [ "$(cat "$work/err")" = "lbdemo: $expected (try lbdemo --help)" ] || fail "[$args] said [$(cat "$work/err")]"
  [ -s "$work/out" ] && fail "[$args] wrote on standard output"
done <<EOF
|name a command: disks, register or journal
frobnicate|unknown command 'frobnicate'
disks|disks takes one directory
disks $work/new --quiet|unknown option '--quiet'
register $work/X.LBD 99999|COUNT must be a whole number from 0 to 32766
journal $work/TEN.LBD|journal takes a register, a journal file and at most a category file
EOF
[ -e "$work/new" ] && fail "a refused command wrote $work/new"
"$bin" disks "$tree" > /dev/null 2> "$work/err"
[ $? -eq 1 ] || fail "disks over a tree that is there does not exit 1"

if [ "$failures" -eq 0 ]; then echo "test_lbdemo: all checks passed"; fi
[ "$failures" -eq 0 ]
exit $((failures > 0))
