#!/usr/bin/env bash
# SORT.EXE end to end: a hand-made register and parameter file, NEWSORT compared byte for byte.
set -u

bin="${1:?usage: test_sort_engine.sh BIN_DIR}"
engine="$bin/SORT.EXE"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
  echo "test_sort_engine: $*" >&2
  exit 1
}

[ -x "$engine" ] || fail "no engine at $engine"
export LBDRIVES="$work/drives"
mkdir -p "$LBDRIVES/A" "$LBDRIVES/B" "$LBDRIVES/C"

# MBF doubles, bytes 0 to 7 (byte 7 the exponent, bit 7 of byte 6 the sign).
mbf_one='\x00\x00\x00\x00\x00\x00\x00\x81'
mbf_three='\x00\x00\x00\x00\x00\x00\x40\x82'
mbf_ten='\x00\x00\x00\x00\x00\x00\x20\x84'
mbf_minus_2_5='\x00\x00\x00\x00\x00\x00\xa0\x82'
mbf_minus_100='\x00\x00\x00\x00\x00\x00\xc8\x87'

# One 53-byte record: account number, date, payee, group, amount, category 1, no description.
record() {
  printf "$1"
  printf '%-8s%-19s%-6s' "$2" "$3" "$4"
  printf "$5"
  printf '\x01\x00\x00\x00'
}

{
  record "$mbf_one" 82-01-05 "GROCER" "" "$mbf_ten"
  record "$mbf_one" 82-01-03 "PAY" "" "$mbf_minus_100"
  record "$mbf_one" 82-01-02 "BOOKS" "" "$mbf_three"
  record "$mbf_one" 82-01-01 "GAS" "" "$mbf_ten"
  record "$mbf_one" 82-01-04 "REFUND" "" "$mbf_minus_2_5"
  record "$mbf_one" 82-12-31 "||||||||" "" "$mbf_one"
  record "$mbf_one" 81-01-01 "AFTER THE END" "" "$mbf_minus_100"
} > "$LBDRIVES/B/HOME.LBD"
[ "$(wc -c < "$LBDRIVES/B/HOME.LBD")" -eq 371 ] || fail "the register is not 7 records of 53 bytes"

prm="$LBDRIVES/A/\$\$\$\$\$\$\$\$.PRM"
newsort="$LBDRIVES/C/NEWSORT"

# By amount, then date, then account and check number.
printf '2\\A\\C\\B\\HOME.LBD\\C\\NEWSORT\\0\\53\\N\\N\\C\\42\\8\\A\\D\\9\\8\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0\r\n' > "$prm"
printf '9\r\n' > "$newsort"  # an earlier list, to be replaced
"$engine" 2> "$work/err" || fail "the engine failed: $(cat "$work/err")"
printf '2\r\n5\r\n3\r\n4\r\n1\r\n6\r\n' > "$work/expected"
cmp -s "$newsort" "$work/expected" || fail "NEWSORT by amount is $(od -c "$newsort")"
[ "$(ls "$LBDRIVES/C")" = "NEWSORT" ] || fail "files left on C: $(ls "$LBDRIVES/C")"

# By payee name: the text key.
printf '2\\A\\C\\B\\HOME.LBD\\C\\NEWSORT\\0\\53\\N\\N\\C\\17\\19\\A\\A\\9\\8\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0\r\n' > "$prm"
"$engine" 2> "$work/err" || fail "the engine failed: $(cat "$work/err")"
printf '3\r\n4\r\n1\r\n2\r\n5\r\n6\r\n' > "$work/expected"
cmp -s "$newsort" "$work/expected" || fail "NEWSORT by payee is $(od -c "$newsort")"

# A malformed request (record length 52): refused, nothing written.
rm -f "$newsort"
printf '2\\A\\C\\B\\HOME.LBD\\C\\NEWSORT\\0\\52\\N\\N\\C\\42\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0\r\n' > "$prm"
if "$engine" 2> "$work/err"; then fail "a record length of 52 was accepted"; fi
grep -q '^SORT.EXE: ' "$work/err" || fail "no refusal on standard error: $(cat "$work/err")"
[ -z "$(ls "$LBDRIVES/C")" ] || fail "a refused request left files on C: $(ls "$LBDRIVES/C")"

# A missing register: refused, nothing written.
printf '2\\A\\C\\B\\NONE.LBD\\C\\NEWSORT\\0\\53\\N\\N\\C\\42\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0\r\n' > "$prm"
if "$engine" 2> "$work/err"; then fail "a missing register was accepted"; fi
[ -z "$(ls "$LBDRIVES/C")" ] || fail "a missing register left files on C: $(ls "$LBDRIVES/C")"
[ ! -e "$LBDRIVES/B/NONE.LBD" ] || fail "the missing register was created"

echo "test_sort_engine: ok"
