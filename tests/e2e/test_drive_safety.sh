#!/usr/bin/env bash
# Safe use of the drives by the real programs: links planted at the names the suite writes,
# the report drive's directory synced with the report, a write-protected support disk, and
# two programs at once on one drive tree.
source "$(dirname "$0")/lib.sh"
lb_init drive_safety "${1:-}"

lb_program_disk B
lb_drives B C
# One check and the end marker; the period is stored, so no date is asked.
lb_make register "$DRIVES/B/HOUSE.LBD" <<'EOF2'
1101	82-02-15	GROCER	FOOD	1234.5	1	0
9999999	99-99-99	||||||||		0	1	0
EOF2
printf 'FOOD\n' | lb_make categories "$DRIVES/B/HOUSE.CDE"
printf 'CK\tCHECKING\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
printf 'NOTHING\n' | lb_make spcdesc "$DRIVES/B/SPCDESC"
printf ' 4\t1-1-83\t12-31-83\nZERO\nB:HOUSE\t2-15-82\t12-31-82\nB:BIG\t1-1-26\t12-31-26\n' |
  lb_make filedate "$DRIVES/B/FILEDATE"

line() { printf '%s\r\n' "$1"; }
{
  for i in 1 2 3 4 5; do line " "; done
  line "                   REPORT OF CHECKS SORTED BY CHECK NUMBER"
  line "                 FOR THE PERIOD OF 2-15-82  TO 12-31-82"
  line " "
  line " "
  line " CK No:    101.0 ; FOOD ; GROCER             FOOD  - 02-15-82 -   \$1,234.50"
  line " "
  line " "
  line "   TOTAL OF ALL CHECKS =      \$1,234.50"
  line "   TOTAL OF ALL DEPOSITS =(*******\$0.00)"
  line " "
  line "    *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =    \$1,234.50"
} > "$WORK/HOUSE.NBR.expected"

house_keys='\rHOUSE\rBHOUSE\rCX'

# ---- links ------------------------------------------------------------------------------
case_begin "links at every name the suite writes are replaced, never followed"
mkdir -p "$WORK/outside"
plant() {  # DRIVE NAME: a link there to a file of its own outside the drives
  printf 'outside file for %s\n' "$2" > "$WORK/outside/$2"
  ln -s "$WORK/outside/$2" "$DRIVES/$1/$2"
}
plant A '$$$$$$$$.PRM'
plant C ZZYXTYTW.VEV
plant C NEWSORT
plant C HOUSE.NBR
# FILEDATE is only read here (the entry is stored): a link to it is followed.
mv "$DRIVES/B/FILEDATE" "$WORK/outside/FILEDATE"
ln -s "$WORK/outside/FILEDATE" "$DRIVES/B/FILEDATE"
cp "$WORK/outside/FILEDATE" "$WORK/FILEDATE.before"
lb_run "$house_keys" "$BIN/LBSERIAL"
expect_status 0
expect_bytes "C:HOUSE.NBR" "$DRIVES/C/HOUSE.NBR" "$WORK/HOUSE.NBR.expected"
for name in '$$$$$$$$.PRM' ZZYXTYTW.VEV NEWSORT HOUSE.NBR; do
  [ "$(cat "$WORK/outside/$name")" = "outside file for $name" ] || case_err "$name: the file outside was written"
done
for path in "A/\$\$\$\$\$\$\$\$.PRM" C/NEWSORT C/HOUSE.NBR; do
  [ -f "$DRIVES/$path" ] && [ ! -L "$DRIVES/$path" ] || case_err "$path is not a plain file"
done
expect_absent "swap file" "$DRIVES/C/ZZYXTYTW.VEV"
expect_bytes "FILEDATE read through its link, unchanged" "$WORK/outside/FILEDATE" "$WORK/FILEDATE.before"
rm "$DRIVES/B/FILEDATE" && cp "$WORK/FILEDATE.before" "$DRIVES/B/FILEDATE"
case_end

# Each tool's output named as a file the suite reads: by its name in any case, a new name of
# the suite's kinds on a drive, another path to it, a link to it. Refused in one line, status
# 1, and nothing on the drives (nor the link) changed.
case_begin "no tool's output is a file the suite reads, by any name or path: refused, nothing written"
lb_one_check_totals "$DRIVES/B/HOUSE.CTD"
cp "$DRIVES/B/HOUSE.LBD" "$DRIVES/B/OTHER.LBD"
cp "$DRIVES/B/HOUSE.LBD" "$WORK/demo.LBD"
ln -s "$DRIVES/B" "$WORK/bdrive"
tree_state() { (cd "$DRIVES" && find . -print0 | sort -z | xargs -0 stat -c '%N %F %s' && find . -type f -print0 |
  sort -z | xargs -0 sha256sum); }
before=$(tree_state)
while IFS='|' read -r tool prep output refused; do
  output=${output//@D/$DRIVES}
  output=${output//@W/$WORK}
  refused=${refused//@W/$WORK}
  rm -f "$WORK/link.qif" "$WORK/hard.svg" "$WORK/bench.LBD"
  case $prep in
    link\ *) ln -s "$DRIVES/${prep#link }" "$output" ;;
    hard\ *) ln "$DRIVES/${prep#hard }" "$output" ;;
  esac
  case $tool in
    lbexport) lb_run '' "$BIN/lbexport" B:HOUSE -o "$output" ;;
    lbchart-svg) lb_run '' "$BIN/lbchart" --svg "$output" HOUSE B:HOUSE ;;
    lbchart-html) lb_run '' "$BIN/lbchart" --html "$output" HOUSE B:HOUSE ;;
    lbdemo-journal) lb_run '' "$BIN/lbdemo" journal "$WORK/demo.LBD" "$output" --force ;;
    lbdemo-register) lb_run '' "$BIN/lbdemo" register "$output" 3 --force ;;
  esac
  expect_eq "$tool $output: status" "$RUN_STATUS" 1
  expect_eq "$tool $output: the line" "$(cat "$WORK/stderr")" "${tool%%-*}: cannot write $output: $refused"
  [ "$(tree_state)" = "$before" ] || case_err "$tool $output: the drives changed"
  [ -z "$prep" ] || [ -e "$output" ] || case_err "$tool $output: the link is gone"
  [ "${prep%% *}" != link ] || [ -L "$output" ] || case_err "$tool $output: the link was replaced"
done <<'EOF_CASES'
lbchart-svg||@D/B/HOUSE.LBD|it is B:HOUSE.LBD, which the suite reads and lbchart never writes
lbexport||@D/B/OTHER.LBD|it is B:OTHER.LBD, which the suite reads and lbexport never writes
lbexport||@D/B/filedate|it is B:FILEDATE, which the suite reads and lbexport never writes
lbexport||@D/C/../B/ACCTLST|it is B:ACCTLST, which lbexport only reads
lbexport|link B/FILEDATE|@W/link.qif|it is B:FILEDATE, which the suite reads and lbexport never writes
lbexport||@D/C/new.lbd|it would be C:NEW.LBD, which the suite reads and lbexport never writes
lbchart-html||@D/B/acctlst|it is B:ACCTLST, which the suite reads and lbchart never writes
lbchart-svg||@D/B/SPCDESC|it is B:SPCDESC, which the suite reads and lbchart never writes
lbchart-svg||@D/A/jmp|it is A:JMP, which the suite reads and lbchart never writes
lbchart-svg||@D/C/NEW.CTD|it would be C:NEW.CTD, which the suite reads and lbchart never writes
lbchart-svg|hard B/OTHER.LBD|@W/hard.svg|it is B:OTHER.LBD, which the suite reads and lbchart never writes
lbchart-html||@W/bdrive/Filedate|it is B:FILEDATE, which the suite reads and lbchart never writes
lbdemo-journal||@D/A/DISKDRVE|it is A:DISKDRVE, which the suite reads and lbdemo never writes
lbdemo-journal||@D/B/HOUSE.CDE|it is B:HOUSE.CDE, which the suite reads and lbdemo never writes
lbdemo-journal||@W/demo.LBD|it is @W/demo.LBD, which lbdemo only reads
lbdemo-register||@D/B/HOUSE.CDE|it is B:HOUSE.CDE, which the suite reads and lbdemo never writes
lbdemo-register||@D/B/house.lbd|it is B:HOUSE.LBD, which the suite reads and lbdemo never writes
lbdemo-register||@D/C/BENCH.CTD|it would be C:BENCH.CTD, which the suite reads and lbdemo never writes
lbdemo-register|link B/FILEDATE|@W/bench.LBD|it is B:FILEDATE, which the suite reads and lbdemo never writes
EOF_CASES
rm -f "$WORK/link.qif" "$WORK/hard.svg" "$WORK/bench.LBD" "$WORK/bdrive"
# What the suite does not read is written: a new register by lbdemo, a chart beside the files.
env LBDRIVES="$DRIVES" "$BIN/lbdemo" register "$DRIVES/C/BENCH.LBD" 3 > /dev/null ||
  case_err "a new register on drive C: status $?"
lb_run '' "$BIN/lbchart" --svg "$DRIVES/C/HOUSE.SVG" HOUSE B:HOUSE
expect_status 0
rm -f "$DRIVES/C/BENCH.LBD" "$DRIVES/C/HOUSE.SVG" "$DRIVES/B/OTHER.LBD" "$DRIVES/B/HOUSE.CTD"
case_end

case_begin "hard links at every name the suite writes: the register and a file outside keep their bytes"
written_names=('A/$$$$$$$$.PRM' C/ZZYXTYTW.VEV C/NEWSORT C/HOUSE.NBR)
for target in register outside; do
  lb_hard_links "$target" "${written_names[@]}"
  lb_run "$house_keys" "$BIN/LBSERIAL"
  expect_status 0
  expect_bytes "$target: C:HOUSE.NBR" "$DRIVES/C/HOUSE.NBR" "$WORK/HOUSE.NBR.expected"
  expect_hard_links_unwritten "$target" "${written_names[@]}"
done
# FILEDATE gets its entries appended where it stands: with another hard link it is refused.
printf 'ZERO\n' | lb_make filedate "$WORK/outside/FILEDATE.hard"
cp "$DRIVES/B/FILEDATE" "$WORK/FILEDATE.kept"
rm "$DRIVES/B/FILEDATE" && ln "$WORK/outside/FILEDATE.hard" "$DRIVES/B/FILEDATE"
cp "$WORK/outside/FILEDATE.hard" "$WORK/FILEDATE.hard.before"
lb_run '\rHOUSE\rBHOUSE\r2-15-82\r12-31-82\r' "$BIN/LBSERIAL"
expect_screens_line "FILEDATE with another hard link: error 70" "$SCREEN" "$(at 15 "*** ERROR NUMBER  70  AT LINE NUMBER:  400  ***")"
expect_bytes "the file FILEDATE shares, unchanged" "$WORK/outside/FILEDATE.hard" "$WORK/FILEDATE.hard.before"
rm "$DRIVES/B/FILEDATE" && cp "$WORK/FILEDATE.kept" "$DRIVES/B/FILEDATE"
case_end

case_begin "a directory at a name the sort engine might take for its work: the sort succeeds"
mkdir "$DRIVES/C/SORTWK1.TMP"
lb_run "$house_keys" "$BIN/LBSERIAL"
expect_status 0
expect_bytes "C:HOUSE.NBR" "$DRIVES/C/HOUSE.NBR" "$WORK/HOUSE.NBR.expected"
rmdir "$DRIVES/C/SORTWK1.TMP"
case_end

# ---- durability -------------------------------------------------------------------------
case_begin "the report is synced under its temporary name, renamed into place, then its directory synced"
if lb_can_trace; then
  # The leak checker of a sanitizer build cannot run under a tracer; leaks are checked elsewhere.
  lb_run "$house_keys" env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -y -e trace=fsync,rename -o "$WORK/strace" "$BIN/LBSERIAL"
  expect_status 0
  expect_bytes "C:HOUSE.NBR" "$DRIVES/C/HOUSE.NBR" "$WORK/HOUSE.NBR.expected"
  temporary="$DRIVES/C/\.~lb-[0-9]*-[0-9]*-HOUSE\.NBR"
  file_sync=$(grep -n "fsync([0-9]*<$temporary>) *= 0" "$WORK/strace" | head -1 | cut -d: -f1)
  renamed=$(grep -n "rename(\"$temporary\", \"$DRIVES/C/HOUSE\.NBR\") *= 0" "$WORK/strace" | head -1 | cut -d: -f1)
  dir_sync=$(grep -n "fsync([0-9]*<$DRIVES/C>) *= 0" "$WORK/strace" | tail -1 | cut -d: -f1)
  [ -n "$file_sync" ] || case_err "the report's temporary file was not synced"
  [ -n "$renamed" ] || case_err "the report was not renamed into place"
  [ -n "$dir_sync" ] || case_err "drive C's directory was not synced"
  [ -n "$file_sync" ] && [ -n "$renamed" ] && [ -n "$dir_sync" ] &&
    [ "$renamed" -gt "$file_sync" ] && [ "$dir_sync" -gt "$renamed" ] ||
    case_err "sync, rename and directory sync must come in this order"
  expect_no_temporaries C
else
  echo "    (strace cannot trace here: durability case not run)"
fi
case_end

case_begin "a report killed while it is written: the old report whole, its temporary file gone after the next run"
if lb_can_trace; then
  printf 'OLD REPORT\r\n' > "$DRIVES/C/HOUSE.NBR"
  # Every sync waits a second, so the run is caught with its report under the temporary name.
  printf '%b' "$house_keys" > "$WORK/keys"
  lb_start_catching "$DRIVES/C/.~lb-*-HOUSE.NBR" env LBDRIVES="$DRIVES" "$BIN/LBSERIAL" < "$WORK/keys"
  [ -n "$CAUGHT" ] && kill -KILL "$CAUGHT" || case_err "the report's temporary file never appeared"
  wait "$TRACER" 2> /dev/null
  [ "$(cat "$DRIVES/C/HOUSE.NBR")" = $'OLD REPORT\r' ] || case_err "the old report was not left whole"
  lb_run "$house_keys" "$BIN/LBSERIAL"
  expect_status 0
  expect_bytes "C:HOUSE.NBR after the next run" "$DRIVES/C/HOUSE.NBR" "$WORK/HOUSE.NBR.expected"
  expect_no_temporaries A B C
else
  echo "    (strace cannot trace here: killed-report case not run)"
fi
case_end

# ---- write-protected support disk -------------------------------------------------------
run_read_only_b() {  # KEYS
  chmod a-w "$DRIVES/B"/*
  lb_run_write_protected "$DRIVES/B" "$1" "$BIN/LBSERIAL"
  chmod u+w "$DRIVES/B"/*
}
if lb_can_write_protect; then
  case_begin "read-only FILEDATE, ACCTLST and SPCDESC on a write-protected disk: the stored period serves"
  rm -f "$DRIVES/C/HOUSE.NBR"
  run_read_only_b "$house_keys"
  expect_status 0
  expect_bytes "C:HOUSE.NBR" "$DRIVES/C/HOUSE.NBR" "$WORK/HOUSE.NBR.expected"
  case_end

  case_begin "a period that must be stored on a write-protected disk is error 70"
  printf 'ZERO\n' | lb_make filedate "$DRIVES/B/FILEDATE"
  run_read_only_b '\rHOUSE\rBHOUSE\r2-15-82\r12-31-82\r'
  expect_screens_line "error 70" "$SCREEN" "$(at 15 "*** ERROR NUMBER  70  AT LINE NUMBER:  400  ***")"
  printf ' 4\t1-1-83\t12-31-83\nZERO\nB:HOUSE\t2-15-82\t12-31-82\nB:BIG\t1-1-26\t12-31-26\n' |
    lb_make filedate "$DRIVES/B/FILEDATE"
  case_end
else
  echo "    (no mount namespace here: write-protected support disk cases not run)"
fi

# ---- two programs at once ---------------------------------------------------------------
# A full-size register beside the small one: both reports are asked for at the same moment,
# on the same program disk and report drive, again and again. Neither may read the other's
# sort request or sorted list.
"$BIN/lbdemo" register "$DRIVES/B/BIG.LBD" > /dev/null
case_begin "two programs at once on the same drives: both reports whole"
registers_before=$(lb_registers_digest)
for round in 1 2 3 4; do
  for who in BIG HOUSE; do
    printf '%b' "\r$who\rBHOUSE\rCX" | timeout 60 env LBDRIVES="$DRIVES" LBSCREEN="$WORK/screen.$who" \
      "$BIN/LBSERIAL" > /dev/null 2> "$WORK/stderr.$who" &
    eval "pid_$who=\$!"
  done
  wait "$pid_BIG"; big_status=$?
  wait "$pid_HOUSE"; house_status=$?
  [ "$big_status" = 0 ] && [ "$house_status" = 0 ] ||
    case_err "round $round: exit statuses BIG $big_status, HOUSE $house_status ($(head -c 200 "$WORK/stderr.BIG" "$WORK/stderr.HOUSE" | tr '\n' ' '))"
  expect_bytes "round $round: C:HOUSE.NBR" "$DRIVES/C/HOUSE.NBR" "$WORK/HOUSE.NBR.expected"
  expect_screens_line "round $round: BIG prepared" "$WORK/screen.BIG" "$(at 15 "---REPORT PREPARED---")"
  expect_eq "round $round: C:BIG.NBR ends with the net total" \
    "$(tail -n 1 "$DRIVES/C/BIG.NBR" | cut -c1-47)" "    *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS ="
done
[ "$(lb_registers_digest)" = "$registers_before" ] || case_err "a register changed"
case_end

lb_finish
