#!/usr/bin/env bash
# The README's quick start and report table against the screens: the printer prompts it quotes
# are the ones the programs show, in the order it gives; the chart's deposit symbol it suggests
# is not the dashed leaders' "-"; the printer's default without lp is said in plain words alone.
source "$(dirname "$0")/lib.sh"
lb_init readme_words "${1:-}"
README=$LB_E2E_DIR/../../README.md
lb_demo_disks

# The screen text of every snapshot, one line each.
screens() { tr -d '\f' < "$SCREEN" | sed 's/^ *//'; }

case_begin "LBCHRON to the printer: the README's prompt, before the balance question"
prompt=$(grep -o '"\*\*\* PRESS RETURN WHEN PRINTER READY \*\*\*"' "$README" | head -1 | tr -d '"')
[ -n "$prompt" ] || case_err "the README quotes no LBCHRON printer prompt"
lb_run '\rHOUSE\rBHOUSE\rCP\r\rX' env LBPRINTER="$WORK/printed" "$BIN/LBCHRON"
prompt_line=$(screens | grep -n -F -x "$prompt" | head -1 | cut -d: -f1)
balance_line=$(screens | grep -n -i 'balance' | head -1 | cut -d: -f1)
[ -n "$prompt_line" ] || case_err "LBCHRON shows no [$prompt]"
[ -n "$balance_line" ] && [ -n "$prompt_line" ] && [ "$prompt_line" -lt "$balance_line" ] ||
  case_err "the printer prompt (line $prompt_line) is not before the balance question (line $balance_line)"
# The README's table names the prompt before the balance.
grep -F '| `D` |' "$README" | grep -q 'PRINTER READY \*\*\*"; then the beginning balance' ||
  case_err "the README's table does not put the printer prompt before the balance"
case_end

case_begin "LBPAYEE and LBKINDS to the printer: the README's other prompt"
prompt=$(grep -o '"\*\*\* TURN ON PRINTER THEN PRESS RETURN \*\*\*"' "$README" | head -1 | tr -d '"')
[ -n "$prompt" ] || case_err "the README quotes no TURN ON PRINTER prompt"
lb_run '\rHOUSE\rBHOUSE\rCNP\rX' env LBPRINTER="$WORK/printed" "$BIN/LBPAYEE"
screens | grep -q -F "$prompt" || case_err "LBPAYEE shows no [$prompt]"
lb_run '\rHOUSE\rHOUSE\rBCP\rX' env LBPRINTER="$WORK/printed" "$BIN/LBKINDS"
screens | grep -q -F "$prompt" || case_err "LBKINDS shows no [$prompt]"
grep -q '"TURN ON PRINTER THEN PRESS RETURN"' "$README" && case_err "the README still quotes the prompt without its stars"
case_end

case_begin "the chart's symbols: the README suggests none that the chart draws itself"
grep -q 'say `\*` and `-`)' "$README" && case_err "the README suggests - as the deposit symbol"
grep -q 'say `\*` and `+`' "$README" || case_err "the README suggests no deposit symbol"
case_end

case_begin "the README says what the last screen and the printer's output do"
grep -q 'its last screen stays readable' "$README" && case_err "the README says the last screen stays after X"
grep -q 'its output goes' "$README" && case_err "the README says the printer command's output goes nowhere"
grep -q 'nothing else is written' "$README" || case_err "the README does not say the missing lp is said alone"
case_end

lb_finish
