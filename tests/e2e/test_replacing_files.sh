#!/usr/bin/env bash
# Files replaced as names: hard links at the category report's, totals and chart names,
# LBKINDS rewriting a totals file while LBGRAPH charts it, lbexport's -o onto a FIFO and
# under the signals that end it, and a SIGTERM while each tool writes its files.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/chart_lib.sh"
lb_init replacing_files "${1:-}"

lb_program_disk B
lb_drives B C
lb_make register "$DRIVES/B/HOUSE.LBD" <<'EOF2'
1101	82-02-15	GROCER	FOOD	12.5	1	0
2101	82-02-20	EMPLOYER	WORK	-500	2	0
9999999	99-99-99	||||||||		0	1	0
EOF2
printf 'FOOD\nWORK\n' | lb_make categories "$DRIVES/B/HOUSE.CDE"
printf 'CK\tCHECKING\n' | lb_make acctlst "$DRIVES/B/ACCTLST"
printf 'NOTHING\n' | lb_make spcdesc "$DRIVES/B/SPCDESC"
printf ' 3\t2-15-82\t12-31-82\nZERO\nB:HOUSE\t2-15-82\t12-31-82\n' | lb_make filedate "$DRIVES/B/FILEDATE"

# The totals file of the register: each category's code and subtotal, then the trailer
# with the stored period (its start padded to eight characters).
printf ' 1 \r\n 12.5 \r\n 2 \r\n-500 \r\n72\r\n73\r\n2-15-82 \r\n12-31-82\r\nX\r\n' > "$WORK/HOUSE.CTD.expected"
lbkinds_keys='\rHOUSE\rHOUSE\rBCDX'
lbgraph_keys="$(chart_keys HOUSE HOUSE:B:*:- C "HOUSE" "" "")X"

case_begin "hard links at the category report's, totals and chart names: the register and a file outside keep their bytes"
for target in register outside; do
  lb_hard_links "$target" C/HOUSE.CAT B/HOUSE.CTD C/HOUSE.CRT
  lb_run "$lbkinds_keys" "$BIN/LBKINDS"
  expect_status 0
  expect_bytes "$target: B:HOUSE.CTD" "$DRIVES/B/HOUSE.CTD" "$WORK/HOUSE.CTD.expected"
  grep -q "FOOD" "$DRIVES/C/HOUSE.CAT" || case_err "$target: no category report written"
  lb_run "$lbgraph_keys" "$BIN/LBGRAPH"
  expect_status 0
  grep -q "FOR 2-15-82  TO 12-31-82" "$DRIVES/C/HOUSE.CRT" || case_err "$target: no chart written"
  expect_hard_links_unwritten "$target" C/HOUSE.CAT B/HOUSE.CTD C/HOUSE.CRT
done
expect_no_temporaries B C
case_end

case_begin "LBKINDS rewriting the totals file while LBGRAPH charts it: every saved chart is the lone run's"
lb_run "$lbgraph_keys" "$BIN/LBGRAPH"
cp "$DRIVES/C/HOUSE.CRT" "$WORK/lone.CRT"
many_reports='\r'
for _ in $(seq 40); do many_reports+='HOUSE\rHOUSE\rBCD\r'; done
many_reports+='HOUSE\rHOUSE\rBCDX'
printf '%b' "$many_reports" | timeout 60 env LBDRIVES="$DRIVES" "$BIN/LBKINDS" > /dev/null 2>&1 &
writer=$!
differ=0
for round in $(seq 60); do
  printf '%b' "$lbgraph_keys" | timeout 20 env LBDRIVES="$DRIVES" "$BIN/LBGRAPH" > /dev/null 2>&1
  cmp -s "$DRIVES/C/HOUSE.CRT" "$WORK/lone.CRT" || differ=$((differ + 1))
done
wait "$writer" || case_err "LBKINDS ended with status $?"
[ "$differ" = 0 ] || case_err "$differ of 60 charts differ from the lone run's"
expect_bytes "B:HOUSE.CTD after the rounds" "$DRIVES/B/HOUSE.CTD" "$WORK/HOUSE.CTD.expected"
expect_no_temporaries B C
case_end

case_begin "lbexport -o onto a FIFO: the bytes arrive through it and the FIFO stays"
lb_run '' "$BIN/lbexport" B:HOUSE
cp "$WORK/stdout" "$WORK/journal.expected"
mkfifo "$WORK/out.fifo"
timeout 10 cat "$WORK/out.fifo" > "$WORK/through.fifo" &
reader=$!
lb_run '' "$BIN/lbexport" -o "$WORK/out.fifo" B:HOUSE
expect_status 0
wait "$reader"
expect_bytes "the journal through the FIFO" "$WORK/through.fifo" "$WORK/journal.expected"
[ -p "$WORK/out.fifo" ] || case_err "the FIFO was replaced"
case_end

# A temporary file beside the output, of a run that has ended (its process is gone) and of
# one still running (this shell): the next run of each tool removes the first, keeps the second.
case_begin "the leftovers of ended runs beside an output are removed by the next lbexport, lbchart and lbdemo"
printf ' 1 \r\n 12.5 \r\n 72\r\n73\r\n2-15-82 \r\n12-31-82\r\nX\r\n' > "$DRIVES/B/LEFT.CTD"
cp "$DRIVES/B/HOUSE.LBD" "$WORK/demo.LBD"
true &
dead=$!
wait "$dead"
mkdir -p "$WORK/left"
while IFS='|' read -r tool output command; do
  rm -f "$WORK/left"/.~lb-*
  printf 'ended run\n' > "$WORK/left/.~lb-$dead-1-$output"
  printf 'running\n' > "$WORK/left/.~lb-$$-7-$output"
  # shellcheck disable=SC2086 # the command is split on purpose
  env LBDRIVES="$DRIVES" "$BIN/$tool" $command > /dev/null 2> "$WORK/stderr" ||
    case_err "$tool: status $? ($(cat "$WORK/stderr"))"
  expect_absent "$tool: an ended run's temporary" "$WORK/left/.~lb-$dead-1-$output"
  expect_eq "$tool: a running one's kept" "$(cat "$WORK/left/.~lb-$$-7-$output" 2> /dev/null)" running
  expect_exists "$tool: the output" "$WORK/left/$output"
done <<EOF2
lbexport|out.journal|-o $WORK/left/out.journal B:HOUSE
lbchart|out.svg|--svg $WORK/left/out.svg HOUSE B:LEFT
lbdemo|BENCH.LBD|register $WORK/left/BENCH.LBD 3 --force
lbdemo|demo.journal|journal $WORK/demo.LBD $WORK/left/demo.journal --force
EOF2
rm -rf "$WORK/left" "$DRIVES/B/LEFT.CTD"
case_end

case_begin "SIGQUIT, SIGPIPE or SIGTERM during lbexport -o: no temporary file, the old file kept"
if lb_can_trace; then
  for signal in QUIT PIPE TERM; do
    rm -f "$WORK"/.~lb-*-quit.journal
    printf 'old journal\n' > "$WORK/quit.journal"
    # The sync of the finished file waits, so the signal comes while it is being written. A job
    # started in the background has SIGQUIT ignored, and SIGPIPE may be: all are reset.
    lb_start_catching "$WORK/.~lb-*-quit.journal" \
      env --default-signal LBDRIVES="$DRIVES" "$BIN/lbexport" -o "$WORK/quit.journal" B:HOUSE
    [ -n "$CAUGHT" ] && kill -"$signal" "$CAUGHT" || case_err "$signal: the temporary file never appeared"
    wait "$TRACER" 2> /dev/null
    ! compgen -G "$WORK/.~lb-*-quit.journal" > /dev/null || case_err "$signal: the temporary file was left"
    [ "$(cat "$WORK/quit.journal")" = "old journal" ] || case_err "$signal: the old file was not kept"
  done
else
  echo "    (strace cannot trace here: signal case not run)"
fi
case_end

case_begin "SIGTERM while lbexport, lbchart, lbimport and lbreport write: no temporary file anywhere, the old files kept"
if lb_can_trace; then
  printf ' 1 \r\n 12.5 \r\n 2 \r\n-500 \r\n72\r\n73\r\n2-15-82 \r\n12-31-82\r\nX\r\n' > "$DRIVES/B/SIGNAL.CTD"
  printf 'Date,Description,Amount\n01/05/2026,GROCER,-12.50\n' > "$WORK/bank.csv"
  cp "$DRIVES/B/ACCTLST" "$WORK/ACCTLST.before"
  cp "$DRIVES/B/FILEDATE" "$WORK/FILEDATE.before"
  # Each tool, the temporary that shows it is writing (lbchart its second output, lbimport
  # the register it stages after the support files), and its command.
  while IFS='|' read -r tool caught command; do
    printf 'old\n' > "$WORK/signal.svg"
    printf 'old\n' > "$WORK/signal.html"
    # shellcheck disable=SC2086 # the command is split on purpose
    lb_start_catching "$caught" env --default-signal LBDRIVES="$DRIVES" "$BIN/$tool" $command
    [ -n "$CAUGHT" ] && kill -TERM "$CAUGHT" || case_err "$tool: the temporary file never appeared"
    wait "$TRACER" 2> /dev/null
    status=$?
    expect_eq "$tool: ended by the signal" "$status" 143
    for dir in "$WORK" "$DRIVES/B"; do
      ! compgen -G "$dir/.~lb-*" > /dev/null || case_err "$tool: temporary files left: $(ls -A "$dir" | grep '^\.~lb-')"
    done
    expect_eq "$tool: the old SVG kept" "$(cat "$WORK/signal.svg")" old
    expect_eq "$tool: the old page kept" "$(cat "$WORK/signal.html")" old
  done <<EOF2
lbexport|$WORK/.~lb-*-signal.svg|-o $WORK/signal.svg B:HOUSE
lbchart|$WORK/.~lb-*-signal.html|--svg $WORK/signal.svg --html $WORK/signal.html HOUSE B:SIGNAL
lbimport|$DRIVES/B/.~lb-*-NEW.LBD|--format csv --date-format %m/%d/%Y B:NEW $WORK/bank.csv
lbreport|$WORK/.~lb-*-signal.svg|-o $WORK/signal.svg $DRIVES/C/HOUSE.CAT
EOF2
  expect_absent "lbimport: no register" "$DRIVES/B/NEW.LBD"
  expect_absent "lbimport: no category file" "$DRIVES/B/NEW.CDE"
  expect_bytes "lbimport: ACCTLST as it was" "$DRIVES/B/ACCTLST" "$WORK/ACCTLST.before"
  expect_bytes "lbimport: FILEDATE as it was" "$DRIVES/B/FILEDATE" "$WORK/FILEDATE.before"
else
  echo "    (strace cannot trace here: signal case not run)"
fi
case_end

# Ctrl+C, TERM or HUP while lbimport makes a new tree: the tree it made is gone with its
# temporaries (a folder that was there, empty, stays empty), and the same command then succeeds.
case_begin "lbimport --new-tree interrupted: what it made is removed and the same command then completes"
if lb_can_trace; then
  printf 'Date,Description,Amount\n01/05/2026,GROCER,-12.50\n' > "$WORK/bank.csv"
  for signal in INT TERM HUP; do
    for dir in "$WORK/newtree" "$WORK/emptytree"; do
      rm -rf "$WORK/newtree" "$WORK/emptytree" && mkdir "$WORK/emptytree"
      lb_start_catching "$dir/B/.~lb-*-FIRST.LBD" env --default-signal "$BIN/lbimport" --format csv --date-format %m/%d/%Y --new-tree "$dir" \
        B:FIRST "$WORK/bank.csv"
      [ -n "$CAUGHT" ] && kill -"$signal" "$CAUGHT" || case_err "$signal $dir: the temporary file never appeared"
      wait "$TRACER" 2> /dev/null
      expect_eq "$signal: the status" "$?" "$((128 + $(kill -l "$signal")))"
      if [ "$dir" = "$WORK/newtree" ]; then
        expect_absent "$signal: the new tree" "$dir"
      else
        expect_eq "$signal: the folder that was there" "$(ls -A "$dir" 2>&1)" ""
      fi
      env "$BIN/lbimport" --format csv --date-format %m/%d/%Y --new-tree "$dir" B:FIRST "$WORK/bank.csv" > /dev/null 2> "$WORK/stderr" ||
        case_err "$signal $dir: the same command again: status $? ($(cat "$WORK/stderr"))"
      expect_exists "$signal $dir: the register" "$dir/B/FIRST.LBD"
    done
  done
  rm -rf "$WORK/newtree" "$WORK/emptytree"
else
  echo "    (strace cannot trace here: signal case not run)"
fi
case_end

lb_finish
