#!/usr/bin/env bash
# The exit statuses of every program and tool, each one as the manual page says it: 0 a
# normal end, 1 a failure or a usage error (one line on standard error pointing to --help),
# 2 keyboard input ended, 3 to 5 the sort engine's own refusals, 128+N a signal.
source "$(dirname "$0")/lib.sh"
lb_init exit_statuses "${1:-}"

lb_demo_disks
dialogue=(LBMENU LBSERIAL LBSUMS LBCHRON LBPAYEE LBKINDS LBGRAPH LB)
everything=("${dialogue[@]}" LBPREP SORT.EXE lbexport lbimport lbchart lbreport lbdemo)

case_begin "--help and --version: standard output, status 0, for every program and tool"
for name in "${everything[@]}"; do
  for option in --help --version; do
    lb_run '' "$BIN/$name" "$option"
    expect_status 0
    expect_stderr ""
    [ -s "$WORK/stdout" ] || case_err "$name $option wrote nothing"
  done
done
case_end

case_begin "a usage error: the same one line on standard error pointing to --help, status 1, for every one"
for name in "${everything[@]}"; do
  # lbdemo takes its command first: the option comes after it.
  if [ "$name" = lbdemo ]; then
    lb_run '' "$BIN/$name" disks "$WORK/new-disks" --no-such-option
  else
    lb_run '' "$BIN/$name" --no-such-option
  fi
  expect_status 1
  expect_stderr "$name: unknown option '--no-such-option' (try $name --help)"
  expect_eq "$name: nothing on standard output" "$(cat "$WORK/stdout")" ""
  expect_absent "$name: no screen" "$SCREEN"
done
case_end

case_begin "the dialogue programs: X ends with 0, input that ends with 2"
for name in "${dialogue[@]}"; do
  case $name in
    LBMENU | LB) keys='X' ;;
    *) keys='x' ;;
  esac
  lb_run "$keys" "$BIN/$name"
  expect_status 0
  lb_run '' "$BIN/$name"
  expect_status 2
  expect_stderr ""
done
case_end

case_begin "a failure message ends with 1: the drive-file message, the installer, drives not there"
mv "$DRIVES/A/DISKDRVE" "$WORK/DISKDRVE"
lb_run '' "$BIN/LBSERIAL"
expect_status 1
expect_stderr "LBSERIAL: *** CAN'T FIND DRIVE NAME. PUT DISKDRVE ON THIS DISK ***"
mv "$WORK/DISKDRVE" "$DRIVES/A/DISKDRVE"
mv "$DRIVES/A/JMP" "$WORK/JMP"
lb_run '' "$(lb_bin_with LBSUMS)/LBSUMS"
expect_status 1
lb_run '' "$BIN/LBPREP"
expect_status 0
expect_exists "LBPREP made the jump file" "$DRIVES/A/JMP"
lb_run 'X' env LBDRIVES="$WORK/nowhere" "$BIN/LBMENU"
expect_status 1
case_end

case_begin "SORT.EXE: 0 NEWSORT written, 3 no valid request, 4 no register, 5 no NEWSORT, 1 no drives"
lb_run '\rHOUSE\rBHOUSE\rCX' "$BIN/LBSERIAL"  # leaves its sort request on A
expect_status 0
lb_run '' "$BIN/SORT.EXE"
expect_status 0
expect_exists "NEWSORT" "$DRIVES/C/NEWSORT"
mv "$DRIVES/C" "$WORK/C"
lb_run '' "$BIN/SORT.EXE"
expect_status 5
mv "$WORK/C" "$DRIVES/C"
mv "$DRIVES/B/HOUSE.LBD" "$WORK/HOUSE.LBD"
lb_run '' "$BIN/SORT.EXE"
expect_status 4
mv "$WORK/HOUSE.LBD" "$DRIVES/B/HOUSE.LBD"
: > "$DRIVES/A/\$\$\$\$\$\$\$\$.PRM"
lb_run '' "$BIN/SORT.EXE"
expect_status 3
lb_run '' env LBDRIVES="$WORK/nowhere" "$BIN/SORT.EXE"
expect_status 1
case_end

case_begin "lbexport and lbdemo: 0 written, 1 failed"
lb_run '' "$BIN/lbexport" B:HOUSE -o "$WORK/house.journal"
expect_status 0
lb_run '' "$BIN/lbexport" B:NONE
expect_status 1
lb_run '' "$BIN/lbdemo" register "$WORK/TEN.LBD" 10
expect_status 0
lb_run '' "$BIN/lbdemo" register "$WORK/TEN.LBD" 10
expect_status 1
expect_stderr "lbdemo: \"$WORK/TEN.LBD\" exists (use --force to replace it)"
case_end

case_begin "a signal ends a program with 128 plus its number: 143 for SIGTERM, 130 for SIGINT"
for signal in TERM INT; do
  fifo=$WORK/keys.$signal
  mkfifo "$fifo"
  # A job in the background starts with SIGINT ignored: the menu gets it back at its default.
  LBDRIVES=$DRIVES python3 -c 'import os, signal, sys
signal.signal(signal.SIGINT, signal.SIG_DFL)
os.execv(sys.argv[1], sys.argv[1:])' "$BIN/LBMENU" < "$fifo" > /dev/null 2> "$WORK/stderr" &
  pid=$!
  exec 9> "$fifo"  # the keys stay open: the menu waits for one
  # The signal goes to the menu itself, not to python before its exec (which still ignores
  # SIGINT, and would leave the menu waiting for a key).
  for _ in $(seq 100); do
    [ "$(readlink "/proc/$pid/exe" 2> /dev/null)" = "$(readlink -f "$BIN/LBMENU")" ] && break
    sleep 0.1
  done
  sleep 0.3
  kill -s "$signal" "$pid"
  wait "$pid"
  RUN_STATUS=$?
  exec 9>&-
  expect_status $((128 + $(kill -l "$signal")))
done
case_end

lb_finish
