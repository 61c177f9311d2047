#!/usr/bin/env bash
# The ends of the drive range at every drive question of every program: A and L are taken
# (the register is read from there, the report or the chart is written there), "M" just past
# L and "@" just before A are refused.
source "$(dirname "$0")/lib.sh"
lb_init drive_range "${1:-}"

lb_one_check_disks C L
for d in A L; do
  cp "$DRIVES/B/HOUSE.LBD" "$DRIVES/$d/HOUSE.LBD"
  lb_one_check_totals "$DRIVES/$d/HOUSE.CTD"
done

CATQ="EXPENSE CATEGORY File Name?"
MUST="*** MUST BE A LETTER 'A' THROUGH 'L' ***"
NEED="*** NEED A LETTER 'A' THROUGH 'L' ***"
BETWEEN="*** MUST BE BETWEEN 'A' & 'L' ***"

# The register drive: program | keys to the question | a text shown only once the register on
# that drive passed its check | the refusal.
REGISTER_DRIVE=(
  "LBSERIAL|\\rHOUSE\\r|$CATQ|$MUST"
  "LBSUMS|\\rHOUSE\\r|$CATQ|$NEED"
  "LBCHRON|\\rHOUSE\\r|$CATQ|$NEED"
  "LBPAYEE|\\rHOUSE\\r|$CATQ|$MUST"
  "LBKINDS|\\rHOUSE\\rHOUSE\\r|*** DATES NOT FOUND ***|*** NEED LETTER 'A' THROUGH 'L' ***"
)
# The report drive: program | keys to the question | keys after it to the return menu | report
# file extension | the refusal ("" when the key is passed over without a word).
REPORT_DRIVE=(
  "LBSERIAL|\\rHOUSE\\rBHOUSE\\r||.NBR|$MUST"
  "LBSUMS|\\rHOUSE\\rBHOUSE\\r||.AMD|"
  "LBCHRON|\\rHOUSE\\rBHOUSE\\r|D\\r|.DTE|*** NOT ACCEPTABLE ***"
  "LBPAYEE|\\rHOUSE\\rBHOUSE\\r|ND|.NME|$MUST"
  "LBKINDS|\\rHOUSE\\rHOUSE\\rB|D|.CAT|*** NOT ACCEPTABLE ***"
)

for entry in "${REGISTER_DRIVE[@]}"; do
  IFS='|' read -r program keys shown refusal <<<"$entry"
  for key in A L; do
    case_begin "$program: register drive $key taken"
    lb_run "$keys$key" "$BIN/$program"
    expect_screens_line "after $key" "$SCREEN" "$(at 15 "$shown")"
    expect_no_screens_line "after $key" "$SCREEN" "$refusal"
    case_end
  done
  for key in M @; do
    case_begin "$program: register drive $key refused"
    lb_run "$keys$key" "$BIN/$program"
    expect_screens_line "after $key" "$SCREEN" "$(at 15 "$refusal")"
    expect_no_screens_line "after $key" "$SCREEN" "$shown"
    case_end
  done
done

for entry in "${REPORT_DRIVE[@]}"; do
  IFS='|' read -r program before after extension refusal <<<"$entry"
  for key in A L; do
    case_begin "$program: report drive $key taken"
    rm -f "$DRIVES"/[ACL]/HOUSE"$extension"
    lb_run "$before$key${after}x" "$BIN/$program"
    expect_status 0
    expect_exists "the report" "$DRIVES/$key/HOUSE$extension"
    expect_screens_line "the end" "$SCREEN" "$(at 15 "---REPORT PREPARED---")"
    case_end
  done
  for key in M @; do
    case_begin "$program: report drive $key refused, C then taken"
    rm -f "$DRIVES"/[ACL]/HOUSE"$extension"
    lb_run "$before$key" "$BIN/$program"
    question=$(snapshot "$SCREEN" -3)  # the wait before the key (then after it, then the end)
    if [ -n "$refusal" ]; then
      expect_screens_line "after $key" "$SCREEN" "$(at 15 "$refusal")"
    else
      expect_screen "after $key: the question as it was" "$(snapshot "$SCREEN" -1)" "$question"
    fi
    lb_run "$before${key}C${after}x" "$BIN/$program"
    expect_status 0
    expect_exists "the report on C" "$DRIVES/C/HOUSE$extension"
    case_end
  done
done

# LBGRAPH: the totals file's drive and the chart's drive.
chart_keys() {  # TOTALS_DRIVE CHART_DRIVE
  printf '%s' "\\rHOUSE\\rHOUSE\\r$1*-N$2\\r\\r\\rx"
}
for key in A L; do
  case_begin "LBGRAPH: totals drive $key and chart drive $key taken"
  rm -f "$DRIVES"/[ACL]/HOUSE.CRT
  lb_run "$(chart_keys $key $key)" "$BIN/LBGRAPH"
  expect_status 0
  expect_screens_line "the totals file read" "$SCREEN" "$(at 15 "What SYMBOL Will You Use To Show CHECKS?")"
  expect_no_screens_line "no refusal" "$SCREEN" "$BETWEEN"
  expect_exists "the chart" "$DRIVES/$key/HOUSE.CRT"
  case_end
done
for key in M @; do
  case_begin "LBGRAPH: totals drive $key refused, then chart drive $key refused"
  rm -f "$DRIVES"/[ACL]/HOUSE.CRT
  lb_run "\\rHOUSE\\rHOUSE\\r$key" "$BIN/LBGRAPH"
  expect_screens_line "totals drive $key" "$SCREEN" "$(at 15 "$BETWEEN")"
  lb_run "\\rHOUSE\\rHOUSE\\r${key}A*-N$key" "$BIN/LBGRAPH"
  expect_row "chart drive $key" "$(snapshot "$SCREEN" -1)" 2 "$(at 15 "$BETWEEN")"
  expect_row "chart drive $key, asked again" "$(snapshot "$SCREEN" -1)" 5 "$(at 15 "DRIVE To Save Your Chart?")"
  lb_run "\\rHOUSE\\rHOUSE\\r${key}A*-N${key}C\\r\\r\\rx" "$BIN/LBGRAPH"
  expect_status 0
  expect_exists "the chart on C" "$DRIVES/C/HOUSE.CRT"
  case_end
done

lb_finish
