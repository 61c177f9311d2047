#!/usr/bin/env bash
# lbimport's commit against kills and company: killed before each of its renames, the tree is
# one every report reads rightly and the same command completes the import byte for byte; two
# imports at once, or an import beside a report adding a period to FILEDATE, lose nothing.
source "$(dirname "$0")/lib.sh"
lb_init lbimport_commit "${1:-}"

lf() { printf '%s\n' "$@"; }

if ! lb_can_trace; then
  echo "    (strace cannot trace here: the commit's kill and company cases not run)"
  lb_finish
fi

# Every file under a tree with its digest, temporaries included.
tree_digest() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0r sha256sum); }

# The tree the imports go into: the register B:HOUSE (check 1101, account CK) with its
# category file, ACCTLST, a memo in SPCDESC and its period in FILEDATE.
DRIVES=$WORK/house
lb_one_check_disks C
printf 'CK\tCHECKING\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
printf 'OLD NOTE\n' | lb_make spcdesc "$DRIVES/B/SPCDESC"
printf '1101\t82-02-15\tGROCER\tFOOD\t12.5\t1\t0\n9999999\t99-99-99\t||||||||\t\t0\t1\t0\n' |
  lb_make register "$WORK/DUE.LBD"
DRIVES=$WORK/drives
house_tree() {  # DIR: made afresh
  rm -rf "$1"
  cp -r "$WORK/house" "$1"
}

# A bank's CSV: a new account, a memo already in SPCDESC and a new one, two categories.
lf 'Date,Description,Amount,Check,Memo,Account,Category' \
  '01/13/2026,GROCER,-12.50,101,NEW NOTE,Savings,Food' \
  '01/14/2026,PAYCHECK,100.00,,OLD NOTE,Savings,Salary' \
  '01/15/2026,RENT,-500.00,102,,Savings,Rent' > "$WORK/new.csv"
import_new() {  # [TRACER...]: the import of B:NEW into $DRIVES
  # Under a shell of its own, whose word of a kill goes nowhere.
  ERR=$WORK/stderr bash -c '"$@" > /dev/null 2> "$ERR" < /dev/null; exit $?' import_new \
    "$@" env LBDRIVES="$DRIVES" "$BIN/lbimport" --format csv B:NEW "$WORK/new.csv" 2> /dev/null
}

# LBSERIAL on a register with its period in FILEDATE: status 0, no period asked, and a report
# without a NUL byte whose check lines begin with the account code given.
serial_is_right() {  # NAME CODE
  rm -f "$DRIVES/C/$1.NBR"
  lb_run "\r$1\rB$1\rCX" "$BIN/LBSERIAL"
  [ "$RUN_STATUS" = 0 ] || case_err "LBSERIAL $1: status $RUN_STATUS"
  grep -q 'DATES NOT FOUND' "$SCREEN" && case_err "LBSERIAL $1 asked for a period"
  [ -f "$DRIVES/C/$1.NBR" ] || { case_err "LBSERIAL $1: no report"; return; }
  [ "$(tr -d '\0' < "$DRIVES/C/$1.NBR" | wc -c)" = "$(wc -c < "$DRIVES/C/$1.NBR")" ] ||
    case_err "C:$1.NBR holds NUL bytes"
  grep -q "^ $2 No:" "$DRIVES/C/$1.NBR" || case_err "C:$1.NBR: no check line of account $2"
  grep -a ' No:' "$DRIVES/C/$1.NBR" | grep -qv "^ $2 No:" && case_err "C:$1.NBR: a check line of another account code"
  rm -f "$DRIVES/C/$1.NBR"
}

# The import never broken off, and its renames in order, as "SYSCALL N" (the N-th call of that
# system call), which is where strace stops it.
house_tree "$WORK/whole"
DRIVES_SAVED=$DRIVES
DRIVES=$WORK/whole
import_new strace -f -o "$WORK/renames" -e trace=rename,renameat2
DRIVES=$DRIVES_SAVED
whole=$(tree_digest "$WORK/whole")
mapfile -t renames < <(grep -o '\(rename\|renameat2\)(' "$WORK/renames" | tr -d '(' |
  awk '{ n[$1]++; print $1 " " n[$1] }')

case_begin "the uninterrupted import: five renames, the register's last"
expect_eq "renames" "${#renames[@]}" 5
expect_eq "the last rename" "$(grep '\(rename\|renameat2\)(' "$WORK/renames" | tail -1 | grep -o '"[^"]*"' | tail -1)" \
  "\"$WORK/whole/B/NEW.LBD\""
case_end

for ((k = 1; k <= ${#renames[@]}; k++)); do
  read -r call nth <<< "${renames[k - 1]}"
  case_begin "killed before rename $k of 5: the reports read the tree rightly, the same command completes the import"
  house_tree "$DRIVES"
  import_new strace -f -o /dev/null -e "trace=$call" -e "inject=$call:error=EIO:signal=KILL:when=$nth"
  RUN_STATUS=$?
  expect_status 137
  expect_absent "the register before its rename" "$DRIVES/B/NEW.LBD"
  serial_is_right HOUSE CK
  import_new
  RUN_STATUS=$?
  expect_status 0
  rm -f "$DRIVES/C/"* "$DRIVES/A/\$\$\$\$\$\$\$\$.PRM"  # what the report wrote
  expect_eq "the tree against an import never broken off" "$(tree_digest "$DRIVES")" "$whole"
  serial_is_right NEW SA
  case_end
done

# ---- company ---------------------------------------------------------------------------------

# Import A holds its first rename for a while once its temporaries are written; import B, or a
# report, starts then. Without the drive lock B reads the support files A is about to replace.
lf 'Date,Description,Amount,Check,Memo,Account' '02/13/2026,ONE PAYEE,-1.00,201,NOTE OF ONE,One Bank' > "$WORK/one.csv"
lf 'Date,Description,Amount,Check,Memo,Account' '03/13/2026,TWO PAYEE,-2.00,301,NOTE OF TWO,Two Bank' > "$WORK/two.csv"
held_import() {  # NAME CSV: in the background, its first rename held 0.1 s; $HELD its process
  env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -o /dev/null -e trace=rename \
    -e inject=rename:delay_enter=100000:when=1 \
    env LBDRIVES="$DRIVES" "$BIN/lbimport" --format csv "B:$1" "$2" > /dev/null 2> "$WORK/held.stderr" < /dev/null &
  HELD=$!
  for _ in $(seq 200); do
    compgen -G "$DRIVES/B/.~lb-*-$1.LBD" > /dev/null && return
    sleep 0.01
  done
  case_err "import of B:$1: its temporaries never appeared"
}

case_begin "two imports of different registers at once, 20 rounds: every register's entries, accounts and memos"
for round in $(seq 20); do
  house_tree "$DRIVES"
  held_import ONE "$WORK/one.csv"
  env LBDRIVES="$DRIVES" "$BIN/lbimport" --format csv B:TWO "$WORK/two.csv" > /dev/null 2> "$WORK/stderr" < /dev/null
  two=$?
  wait "$HELD"
  one=$?
  [ "$one.$two" = 0.0 ] || { case_err "round $round: statuses $one and $two"; continue; }
  # Record 1 counts 5: HOUSE's entry is record 3, then the two in either order.
  entries=$(tail -c +53 "$DRIVES/B/FILEDATE" | fold -w 26 | cut -c1-10 | sed 's/ *$//' | sort | tr '\n' ' ')
  [ "$entries" = "B:HOUSE B:ONE B:TWO " ] || case_err "round $round: FILEDATE entries [$entries]"
  for name in ONE TWO; do
    got=$("$BIN/lbexport" --format csv --drive-dir "$DRIVES" "B:$name" 2> /dev/null | tail -n +2 | cut -d, -f5,6,10,16 | tr -d '\r')
    want="$( [ $name = ONE ] && echo 'ON,One Bank,ONE PAYEE,NOTE OF ONE' || echo 'TW,Two Bank,TWO PAYEE,NOTE OF TWO')"
    [ "$got" = "$want" ] || case_err "round $round: B:$name exports [$got], not [$want]"
  done
  [ "$round" = 1 ] && { serial_is_right ONE ON; serial_is_right TWO TW; serial_is_right HOUSE CK; }
done
case_end

case_begin "an import beside a report adding a period to FILEDATE, 20 rounds: both entries kept"
for round in $(seq 20); do
  house_tree "$DRIVES"
  cp "$WORK/DUE.LBD" "$DRIVES/B/DUE.LBD"
  cp "$DRIVES/B/HOUSE.CDE" "$DRIVES/B/DUE.CDE"
  held_import ONE "$WORK/one.csv"
  # Not lb_run, which takes the register that lbimport puts in place meanwhile for one changed.
  printf '\rDUE\rBDUE\r1-1-83\r12-31-83\rCX' | timeout 20 env LBDRIVES="$DRIVES" "$BIN/LBSERIAL" > /dev/null 2>&1
  RUN_STATUS=$?
  wait "$HELD"
  one=$?
  [ "$one.$RUN_STATUS" = 0.0 ] || { case_err "round $round: statuses $one (lbimport) and $RUN_STATUS (LBSERIAL)"; continue; }
  entries=$(tail -c +53 "$DRIVES/B/FILEDATE" | fold -w 26 | sed 's/ *$//' | sort | tr '\n' '|')
  [ "$entries" = "B:DUE     1-1-83  12-31-83|B:HOUSE   1-1-82  12-31-82|B:ONE     2-13-26 2-13-26|" ] ||
    case_err "round $round: FILEDATE entries [$entries]"
done
case_end

lb_finish
