#!/usr/bin/env bash
# The README's quick start walked in a real 80x25 terminal under tmux, with the keys the README
# gives: the report by check number and the file it names, Enter for another report, an empty
# answer's return menu and its S back to the menu, X ending with the last screen cleared and the terminal given back; then the printer
# step as the README starts it, each of its three reports to the printer file with the prompt
# the README quotes.
source "$(dirname "$0")/lib.sh"
lb_init readme_quick_start_tmux "${1:-}"
README=$LB_E2E_DIR/../../README.md

tmux_require

# What make run makes and starts: the demo disks in ./demo and LBMENU on them.
lb_demo_disks "$WORK/demo"
MAKE_RUN="cd '$WORK'; LBDRIVES=\$PWD/demo LBSCREEN='$WORK/screens' '$BIN/LBMENU'; echo STATUS=\$?"

# Step N of the README's quick start (its numbered item with its continuation lines), in one line.
quick_start_step() {  # N
  awk -v n="$1" '
    /^## Quick start/ { inside = 1; next }
    /^## / { inside = 0 }
    !inside { next }
    $0 ~ "^" n "\\. " { taking = 1; sub("^" n "\\. ", ""); printf "%s", $0; next }
    taking && /^   / { sub(/^ +/, " "); printf "%s", $0; next }
    { taking = 0 }
    END { print "" }' "$README"
}

# The keys a step gives, in order: each `key` in backquotes, and each "Enter".
step_keys() {  # TEXT
  grep -oE '`[^`]+`|\bEnter\b' <<< "$1" | tr -d '`'
}

# The first text in double quotes of a step that holds WORDS.
quoted_with() {  # TEXT WORDS
  grep -oE '"[^"]+"' <<< "$1" | tr -d '"' | grep -F -- "$2" | head -1
}

# Sends the README's keys one by one (a typed name with the Enter after it) and after each
# waits for the screen the dialogue shows next: SCREEN_TEXT, one for each key or name.
walk_keys() {  # KEYS_FILE SCREEN_TEXT...
  local -a keys=() screens=("${@:2}") send
  local i=0 n=0
  mapfile -t keys < "$1"
  while ((i < ${#keys[@]})); do
    send=("${keys[i]}")
    if [ "${#send[0]}" -gt 1 ] && [ "${send[0]}" != Enter ] && [ "${keys[i + 1]:-}" = Enter ]; then
      send+=(Enter)
      i=$((i + 1))
    fi
    i=$((i + 1))
    if ((n >= ${#screens[@]})); then
      case_err "the README gives more keys than the dialogue takes, from [${send[*]}]"
      return 1
    fi
    tmux_step "README key [${send[*]}]" "${screens[n]}" "${send[@]}" || return 1
    n=$((n + 1))
  done
  ((n == ${#screens[@]})) || case_err "the README's keys end before the dialogue does: [${screens[n]}] not reached"
}

# A dialogue as triples: what the step is, the text it waits for, its keys (space-separated,
# "Enter" the key); false at the first text that does not come.
run_steps() {  # TRIPLE...
  local -a keys
  while (($# >= 3)); do
    [ -n "$2" ] || { case_err "$1: the README gives no text to wait for"; return 1; }
    read -ra keys <<< "$3"
    tmux_step "$1" "$2" "${keys[@]}" || return 1
    shift 3
  done
}

STEP1=$(quick_start_step 1)
STEP2=$(quick_start_step 2)
STEP3=$(quick_start_step 3)
STEP4=$(quick_start_step 4)
STEP5=$(quick_start_step 5)
{ step_keys "$STEP1"; step_keys "$STEP2"; } > "$WORK/keys"
PREPARED=$(quoted_with "$STEP3" "REPORT PREPARED")
REPORT_FILE=$(grep -oE '`demo/C/[A-Z]+\.[A-Z]+`' <<< "$STEP3" | tr -d '`')
CHRON_PROMPT=$(quoted_with "$STEP4" "PRINTER READY")
OTHER_PROMPT=$(quoted_with "$STEP4" "TURN ON PRINTER")
PRINTER=$(grep -oE '`LBPRINTER=[^ `]+ make run`' <<< "$STEP4" | tr -d '`' | sed 's/ make run$//')

case_begin "the README's quick start as read by the test"
[ -s "$WORK/keys" ] || case_err "steps 1 and 2 give no keys: [$STEP1] [$STEP2]"
[ -n "$PREPARED" ] || case_err "step 3 quotes no REPORT PREPARED screen: [$STEP3]"
[ -n "$REPORT_FILE" ] || case_err "step 3 names no report file: [$STEP3]"
grep -q 'Enter starts another report' <<< "$STEP3" || case_err "step 3 says nothing of Enter: [$STEP3]"
grep -q '`S` goes back to the menu' <<< "$STEP3" || case_err "step 3 says nothing of S: [$STEP3]"
[ -n "$CHRON_PROMPT" ] && [ -n "$OTHER_PROMPT" ] || case_err "step 4 quotes no printer prompts: [$STEP4]"
[ -n "$PRINTER" ] || case_err "step 4 gives no LBPRINTER: [$STEP4]"
grep -q '`X` in any menu' <<< "$STEP5" || case_err "step 5 does not end with X: [$STEP5]"
case_end

tmux_start

# The lines of LBMENU's screen that no shell line holds.
menu_lines_shown() { tmux_screen | grep -c -e 'This Program Allows You To Prepare Reports' -e 'To EXIT To The Operating System'; }

# X ends the program: status 0, the program's last screen cleared (its last snapshot blank)
# and none of it left on the terminal, which is back in line mode with echo.
expect_x_ends() {  # WHAT
  tmux_wait_line "STATUS=[0-9]+" 5 || { case_err "$1: X did not end the program"; return; }
  tmux_expect_status 0
  [ "$(menu_lines_shown)" = 0 ] || case_err "$1: the program's screen stays after X:"$'\n'"$(tmux_screen)"
  [ "$(snapshot_count "$WORK/screens")" -gt 1 ] || case_err "$1: no screens were recorded"
  [ -z "$(snapshot "$WORK/screens" -1 | tr -d ' \n')" ] || case_err "$1: the last screen is not cleared"
  tmux_expect_line_mode " after X"
}

case_begin "steps 1 to 3: the report by check number with the README's keys, Enter, S"
tmux_type "clear; $MAKE_RUN"
tmux_wait_for "X  To EXIT To The Operating System" 10 || case_err "the menu did not appear: $(tmux_screen)"
sleep 0.2
expect_screen "the menu" "$(tmux_snapshot)" "$(lbmenu_screen)"
walk_keys "$WORK/keys" \
  "This Is The Program To Sort Your Checks By" \
  "NAME Of The File Where You Saved The" \
  "DISK Drive Where You Saved These Checks?" \
  "EXPENSE CATEGORY File Name?" \
  "DRIVE To Save Your NEW Sorted File?" \
  "$PREPARED"
tmux_screen | grep -qF -- "$PREPARED" && {
  [ -s "$WORK/$REPORT_FILE" ] || case_err "no report at $REPORT_FILE"
  grep -q 'TOTAL OF ALL CHECKS =' "$WORK/$REPORT_FILE" || case_err "$REPORT_FILE has no closing totals"
}
# Enter starts another report: the same program asks for the register again; an empty
# answer shows the return menu, whose S goes back to the menu.
run_steps "Enter at $PREPARED" "NAME Of The File Where You Saved The" "Enter" \
  "an empty answer" "S  To Return To The SORT Menu" "Enter" \
  "S at the return menu" "This Program Allows You To Prepare Reports" "S"
case_end

case_begin "step 5: X at the menu ends, the last screen cleared"
tmux_keys X
expect_x_ends "X at the menu"
case_end

# The three reports that print, from the menu to the printer prompt the README quotes, as its
# table gives their keys.
STEPS_D=(
  "D starts LBCHRON" "This Is The Program To Sort Your Checks By" "D"
  "Enter at the introduction" "Checks To Sort By CHECK DATE?" "Enter"
  "register name" "DISK Drive Where You Saved These Checks?" "HOUSE Enter"
  "register drive" "EXPENSE CATEGORY File Name?" "B"
  "category file" "DRIVE To Save Your REPORT?" "HOUSE Enter"
  "report drive" "Create Report On Disk (D) Or Printer (P)?" "C"
  "P" "$CHRON_PROMPT" "P")
STEPS_N=(
  "N starts LBPAYEE" "PAYEE NAME" "N"
  "Enter at the introduction" "Checks To Sort By PAYEE NAME?" "Enter"
  "register name" "DISK Where You Saved These Checks?" "HOUSE Enter"
  "register drive" "EXPENSE CATEGORY File Name?" "B"
  "category file" "DRIVE To Save Your Report?" "HOUSE Enter"
  "report drive" "N For Report By Name,  G For Report By Group?" "C"
  "by name" "Report On Disk (D) Or Printer (P)?" "N"
  "P" "$OTHER_PROMPT" "P")
STEPS_E=(
  "E starts LBKINDS" "     EXPENSE CATEGORY" "E"
  "Enter at the introduction" "EXPENSE CATEGORY File Name?" "Enter"
  "category file first" "Checks To Sort By Expense Category?" "HOUSE Enter"
  "register name" "Disk Drive Where You Saved These Checks?" "HOUSE Enter"
  "register drive" "Drive To Save Your Report?" "B"
  "report drive" "Create Report On Disk (D) Or Printer (P)?" "C"
  "P" "$OTHER_PROMPT" "P")

case_begin "step 4: the three reports that print, into the README's printer file, each with its prompt"
rm -f "$WORK/screens"
tmux_type "clear; ${MAKE_RUN/LBDRIVES=/$PRINTER LBDRIVES=}"
tmux_wait_for "X  To EXIT To The Operating System" 10 || case_err "the menu did not appear: $(tmux_screen)"
printed=0
for menu_key in D N E; do
  declare -n steps=STEPS_$menu_key
  run_steps "${steps[@]}" || continue
  if [ "$menu_key" = D ]; then
    tmux_screen | grep -q 'BALANCE' && case_err "D: the balance is asked before the printer prompt"
    run_steps "Enter at the printer prompt" "The Beginning Of This Report?" "Enter" \
      "Enter for a balance of 0" "$PREPARED" "Enter" || continue
  else
    run_steps "Enter at the printer prompt" "$PREPARED" "Enter" || continue
  fi
  size=$(stat -c %s "$WORK/printout.txt" 2> /dev/null || echo 0)
  [ "$size" -gt "$printed" ] || case_err "$menu_key: nothing was appended to the printer file"
  tail -c $((size - printed)) "$WORK/printout.txt" | grep -aq 'TOTAL OF ALL CHECKS' ||
    case_err "$menu_key: what the printer got has no closing totals"
  printed=$size
  run_steps "$menu_key: S back to the menu" "This Program Allows You To Prepare Reports" "S"
done
tmux_keys X
expect_x_ends "X at the menu after printing"
case_end

lb_finish
