#!/usr/bin/env bash
# Each report program's whole report in a real 80x25 terminal under tmux, the way a user makes
# it: LBMENU on the demo disks, the program's key, its answers, the report, S back to the menu,
# X; then the report file's shape. One table row per program; the terminal is usable after.
source "$(dirname "$0")/lib.sh"
lb_init reports_tmux "${1:-}"

tmux_require

# The demo disks: A the program disk, B the register HOUSE with its category file, its totals
# file and a FILEDATE entry for B:HOUSE, C empty.
lb_demo_disks
# The demo carries the totals file of its register; LBKINDS's report must make the same one.
mv "$DRIVES/B/HOUSE.CTD" "$WORK/HOUSE.CTD.demo"

tmux_start

# The dialogue of each program from LBMENU to "---REPORT PREPARED---": triples of what the
# step is, the text it waits for, and its keys (space-separated; "Enter" is the key); or of
# "row:N", the text that row N of the pane shows then, and what it is.
COMMON=("register drive" "EXPENSE CATEGORY File Name?" "B")
STEPS_LBSERIAL=(
  "# starts LBSERIAL" "This Is The Program To Sort Your Checks By" "#"
  "Enter at the introduction" "NAME Of The File Where You Saved The" "Enter"
  "register name" "DISK Drive Where You Saved These Checks?" "HOUSE Enter"
  "${COMMON[@]}"
  "category file" "DRIVE To Save Your NEW Sorted File?" "HOUSE Enter"
  "report drive" "---REPORT PREPARED---" "C")
STEPS_LBSUMS=(
  "\$ starts LBSUMS" "DOLLAR AMOUNT" "\$"
  "Enter at the introduction" "Checks To Sort By Check AMOUNT?" "Enter"
  "register name" "DISK Drive Where You Saved These Checks?" "HOUSE Enter"
  "${COMMON[@]}"
  "category file" "DRIVE To Save Your NEW Sorted File?" "HOUSE Enter"
  "report drive" "---REPORT PREPARED---" "C")
STEPS_LBCHRON=(
  "D starts LBCHRON" "This Is The Program To Sort Your Checks By" "D"
  "Enter at the introduction" "Checks To Sort By CHECK DATE?" "Enter"
  "register name" "DISK Drive Where You Saved These Checks?" "HOUSE Enter"
  "${COMMON[@]}"
  "category file" "DRIVE To Save Your REPORT?" "HOUSE Enter"
  "report drive" "Create Report On Disk (D) Or Printer (P)?" "C"
  "destination" "The Beginning Of This Report?" "d"
  "row:5" "$(at 15 "I Will Save Your Report As C:HOUSE.DTE")" "the announcement"
  "a comma is refused" "?Redo from start" "1,500.00 Enter"
  "the balance" "---REPORT PREPARED---" "1500 Enter")
STEPS_LBKINDS=(
  "E starts LBKINDS" "     EXPENSE CATEGORY" "E"
  "Enter at the introduction" "EXPENSE CATEGORY File Name?" "Enter"
  "category file first" "Checks To Sort By Expense Category?" "HOUSE Enter"
  "register name" "Disk Drive Where You Saved These Checks?" "HOUSE Enter"
  "register drive: stored dates, so the report drive next" "Drive To Save Your Report?" "B"
  "report drive" "Create Report On Disk (D) Or Printer (P)?" "C"
  "disk" "---REPORT PREPARED---" "D")
# LBPAYEE makes a report of each kind in one run.
PAYEE_TO_KIND=(
  "register name" "DISK Where You Saved These Checks?" "HOUSE Enter"
  "${COMMON[@]}"
  "category file" "DRIVE To Save Your Report?" "HOUSE Enter"
  "report drive" "N For Report By Name,  G For Report By Group?" "C")
STEPS_LBPAYEE=(
  "N starts LBPAYEE" "     PAYEE NAME" "N"
  "Enter at the introduction" "Checks To Sort By PAYEE NAME?" "Enter"
  "${PAYEE_TO_KIND[@]}"
  "kind N" "Report On Disk (D) Or Printer (P)?" "N"
  "disk" "---REPORT PREPARED---" "D"
  "Enter: the next run" "Checks To Sort By PAYEE NAME?" "Enter"
  "${PAYEE_TO_KIND[@]}"
  "kind g" "Report On Disk (D) Or Printer (P)?" "g"
  "disk" "---REPORT PREPARED---" "D")

# The report files: program | file | heading (line 6, after five space lines) | the last line
# (extended regular expression) | "crlf" when the file ends with CR LF, "open" when its last
# line is left unended.
NET='%?-?\$[0-9,]+\.[0-9]{2}'  # "$", "-$", "%$" or "%-$" before the digits
REPORTS=(
  "LBSERIAL|C/HOUSE.NBR|     REPORT OF CHECKS SORTED BY CHECK NUMBER|    \*\*\* TOTAL OF ALL CHECKS LESS ALL DEPOSITS = [ ]*$NET|crlf"
  "LBSUMS|C/HOUSE.AMD|     REPORT OF CHECKS SORTED BY CHECK AMOUNT| {14}\*\*\* TOTAL OF ALL CHECKS LESS ALL DEPOSITS =[ ]*$NET|open"
  "LBCHRON|C/HOUSE.DTE|     REPORT OF CHECKS SORTED BY CHECK DATE| {14}\*\*\*   TOTAL OF ALL CHECKS LESS ALL DEPOSITS = [ ]*$NET|crlf"
  "LBKINDS|C/HOUSE.CAT|     REPORT OF CHECKS SORTED BY CATEGORY| {14}\*\*\* TOTAL OF ALL CHECKS LESS ALL DEPOSITS =[ ]*$NET|crlf"
  "LBPAYEE|C/HOUSE.NME|     REPORT OF CHECKS SORTED BY PAYEE NAME|     \*\*\* TOTAL OF ALL CHECKS LESS ALL DEPOSITS = [ ]*$NET|crlf"
  "LBPAYEE|C/HOUSE.GRP|     REPORT OF CHECKS SORTED BY GROUP|     \*\*\* TOTAL OF ALL CHECKS LESS ALL DEPOSITS = [ ]*$NET|crlf"
)

# What each report shows beyond the common shape ($1 the file, $2 the file without CRs).
more_LBSUMS() {
  sed -n 10p "$1" | grep -Eq '^ \(\*+\$[0-9,]+\.[0-9]{2}\); [A-Z]{2} No:' ||
    case_err "line 10 is not the largest deposit: $(sed -n 10p "$1" | cat -A)"
}
more_LBCHRON() {
  expect_eq "line 10" "$(sed -n 10p "$2")" "       --- BEGINNING BALANCE IS:   \$1,500.00  ---"
  local banners closes
  banners=$(grep -Ec '^(\* ){16}[0-9]{2}-[0-9]{2}-[0-9]{2}( \*){16}$' "$2")
  closes=$(grep -c '^==========================================================================$' "$2")
  [ "$banners" -gt 1 ] || case_err "only $banners date banners"
  expect_eq "one closing line per date" "$closes" "$banners"
}
more_LBKINDS() {
  local totals=$DRIVES/B/HOUSE.CTD bad
  [ -f "$totals" ] || { case_err "B:HOUSE.CTD was not written"; return; }
  expect_eq "SUBTOTAL lines and totals entries" "$(grep -c 'SUBTOTAL FOR ' "$1")" \
    "$(($(wc -l < "$totals") / 2 - 2))"
  # Pairs of a code and a subtotal, then the trailer.
  bad=$(head -n -5 "$totals" | paste - - | grep -Evx ' [0-9]+ '$'\r\t''[ -][0-9]*(\.[0-9]+)? '$'\r')
  [ -z "$bad" ] || case_err "entries that are not a code and an amount: $(printf '%s' "$bad" | cat -A)"
  expect_eq "trailer" "$(tail -n 5 "$totals" | sed -n '1p;2p;5p' | tr -d '\r' | paste -sd,)" "72,73,X"
  expect_bytes "the demo's own totals file" "$totals" "$WORK/HOUSE.CTD.demo"
}
# The demo register repeats payees and uses group codes: several groups, each closed by its
# subtotal.
more_LBPAYEE() {
  local groups
  groups=$(grep -c $'^=\\{74\\}\r$' "$1")
  [ "$groups" -ge 5 ] || case_err "only $groups groups"
  expect_eq "subtotals" "$(grep -c 'SUBTOTAL FOR ' "$1")" "$groups"
}

# Sends a step table to the pane, step by step; false at the first step that does not come.
run_steps() {  # WHAT TEXT KEYS ...
  local keys
  while [ $# -ge 3 ]; do
    if [[ $1 == row:* ]]; then
      sleep 0.2
      expect_row "$3" "$(tmux_snapshot)" "${1#row:}" "$2"
    else
      read -ra keys <<<"$3"
      tmux_step "$1" "$2" "${keys[@]}" || return 1
    fi
    shift 3
  done
}

for program in LBSERIAL LBSUMS LBCHRON LBKINDS LBPAYEE; do
  case_begin "$program: report made from LBMENU in a terminal, S back to the menu, X"
  registers_before=$(lb_registers_digest)
  steps="STEPS_$program[@]"
  tmux_type "clear; LBDRIVES='$DRIVES' '$BIN/LBMENU'; echo STATUS=\$?"
  tmux_step "LBMENU" "This Program Allows You To Prepare Reports" &&
    run_steps "${!steps}" &&
    { [ "$program" != LBSUMS ] || tmux_screen | grep -qx "$(at 15 "S  To Return To The SORT Menu")" ||
      case_err "no return menu"; } &&
    tmux_back_to_menu_and_exit
  tmux_expect_status 0
  [ "$(lb_registers_digest)" = "$registers_before" ] || case_err "a register changed"
  case_end
done

for entry in "${REPORTS[@]}"; do
  IFS='|' read -r program file heading last ending <<<"$entry"
  case_begin "$program: ${file#*/}: the heading, the net total line last, $ending"
  report=$DRIVES/$file
  if [ -f "$report" ]; then
    tr -d '\r' < "$report" > "$WORK/report"
    expect_eq "line 6" "$(sed -n 6p "$WORK/report")" "              $heading"
    tail -n 1 "$WORK/report" | grep -Eqx "$last" || case_err "last line: $(tail -n 1 "$report" | cat -A)"
    tail_bytes=$(tail -c 2 "$report" | od -An -tx1 | tr -d ' \n')
    if [ "$ending" = crlf ]; then
      [ "$tail_bytes" = 0d0a ] || case_err "the file does not end with CR LF"
    else
      [ "$tail_bytes" != 0d0a ] || case_err "the file ends with CR LF"
    fi
    if declare -F "more_$program" > /dev/null; then "more_$program" "$report" "$WORK/report"; fi
  else
    case_err "${file/\//:} was not written"
  fi
  expect_absent "swap file" "$DRIVES/C/ZZYXTYTW.VEV"
  case_end
done

case_begin "the terminal is usable after the runs"
tmux_expect_line_mode
case_end

lb_finish
