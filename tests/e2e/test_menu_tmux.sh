#!/usr/bin/env bash
# LBMENU in a real 80x25 terminal under tmux: the menu as drawn, the not-on-disk message,
# X, and the terminal's own mode (icanon, echo) back after X and after SIGTERM.
source "$(dirname "$0")/lib.sh"
lb_init menu_tmux "${1:-}"

tmux_require

alone=$(lb_bin_with LBMENU)
lb_drives A
tmux_start


case_begin "the terminal starts in line mode with echo"
tmux_expect_line_mode " before the run" clear
case_end

case_begin "menu drawn in the terminal, row by row"
tmux_type "clear; LBDRIVES='$DRIVES' '$alone/LBMENU'; echo STATUS=\$?"
if tmux_wait_for "X  To EXIT To The Operating System" 5; then
  sleep 0.2
  expect_screen "terminal screen" "$(tmux_snapshot)" "$(lbmenu_screen)"
else
  case_err "the menu did not appear: $(tmux_screen)"
fi
case_end

case_begin "D with LBCHRON missing: not-on-disk message above the menu"
tmux_keys D
if tmux_wait_for "*** THAT PROGRAM IS NOT ON THIS DISK ***" 5; then
  sleep 0.2
  shown=$(tmux_snapshot)
  expect_row "message" "$shown" 1 "$(at 15 "*** THAT PROGRAM IS NOT ON THIS DISK ***")"
  expect_row "menu again" "$shown" 2 "$(at 15 "       To To Prepare Report, Press")"
  expect_row "menu again" "$shown" 15 "$(at 15 "X  To EXIT To The Operating System")"
else
  case_err "no message: $(tmux_screen)"
fi
case_end

case_begin "X ends with status 0 and the terminal is usable again"
tmux_keys X
tmux_wait_line "STATUS=[0-9]+" 5 || case_err "LBMENU did not end"
tmux_expect_status 0
tmux_expect_line_mode " after X"
tmux_screen | grep -qF 'stty -a' || case_err "typed text is not echoed after X"
case_end

case_begin "kill -TERM of a running LBMENU restores the terminal"
tmux_type "clear; LBDRIVES='$DRIVES' '$alone/LBMENU'; echo STATUS=\$?"
tmux_wait_for "X  To EXIT To The Operating System" 5 || case_err "the menu did not appear"
shell_pid=$(tmux_cmd display-message -p -t "$TMUX_SESSION" '#{pane_pid}')
menu_pid=$(pgrep -P "$shell_pid" | head -1)
if [ -n "$menu_pid" ]; then
  kill -TERM "$menu_pid"
  tmux_wait_line "STATUS=[0-9]+" 5 || case_err "LBMENU did not end on SIGTERM"
  tmux_expect_line_mode " after SIGTERM" clear
else
  case_err "no LBMENU process under the pane's shell"
fi
case_end

lb_finish
