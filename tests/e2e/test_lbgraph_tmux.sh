#!/usr/bin/env bash
# LBGRAPH in a real 80x25 terminal under tmux: G from the menu, a chart of the demo totals file
# drawn and kept on the screen, scrolled to its top (heading and period) and back with the keys
# the chart menu does not use, then S back to the menu and X.
source "$(dirname "$0")/lib.sh"
lb_init lbgraph_tmux "${1:-}"

tmux_require

lb_demo_disks
tmux_start

case_begin "G starts the chart program at its chart start"
tmux_type "clear; LBDRIVES='$DRIVES' LBSCREEN='$SCREEN' '$BIN/LBMENU'; echo STATUS=\$?"
tmux_wait_for "G  To Create GRAPH" 5 || case_err "no menu: $(tmux_screen)"
tmux_keys g
if tmux_wait_for "RETURN  To PROCEED" 5; then
  sleep 0.2
  shown=$(tmux_snapshot)
  expect_row "introduction" "$shown" 2 "$(at 15 "   This Is The Program To Create An")"
  expect_row "title" "$shown" 3 "$(at 29 "EXPENSE CHART")"
  expect_row "menu" "$shown" 6 "$(at 15 "M  To Return To The MAIN Menu")"
  expect_row "menu" "$shown" 9 "$(at 15 "RETURN  To PROCEED")"
else
  case_err "no chart start: $(tmux_screen)"
fi
case_end

case_begin "the demo chart drawn on the screen and kept there"
tmux_keys Enter
tmux_keys -l HOUSE
tmux_keys Enter
tmux_wait_for "Checks You Want To CHART?" 5 || case_err "no totals question: $(tmux_screen)"
tmux_keys -l HOUSE
tmux_keys Enter
tmux_keys -l 'B*-'
tmux_wait_for "Add ANOTHER File" 5 || case_err "no question for another file: $(tmux_screen)"
tmux_keys -l NC
tmux_wait_for "Your HEADING?" 5 || case_err "no heading question: $(tmux_screen)"
tmux_keys -l "HOUSEHOLD 2026"
tmux_keys Enter
tmux_keys -l "DEMO"
tmux_keys Enter
tmux_keys -l "* CHECKS  - DEPOSITS"
tmux_keys Enter
if tmux_wait_for "* CHECKS  - DEPOSITS" 5 && tmux_wait_for "          DEMO" 5; then
  sleep 0.3
  shown=$(tmux_snapshot)
  printf "%s\n" "$shown" > "${LB_CAPTURE:-$WORK/captured}"
  expect_row "bottom row" "$shown" 14 "$(screen_row "$shown" 14 | grep '^     5|\.')"
  expect_row "space line" "$shown" 22 ""
  expect_row "legend" "$shown" 23 "    * CHECKS  - DEPOSITS"
  expect_row "creation line" "$shown" 24 "          DEMO"
  expect_eq "the terminal shows what the program drew" "$(snapshots_equal "$SCREEN" "$shown")" 1
  expect_exists "chart file" "$DRIVES/C/HOUSE.CRT"
else
  case_err "no chart: $(tmux_screen)"
fi
case_end

case_begin "Home shows the chart's top, PgDn and Up scroll, End shows the bottom as drawn"
# The demo totals file's period: the two lines after "72" and "73".
period=$(tr -d '\r' < "$DRIVES/B/HOUSE.CTD" | awk 'p == 1 { d[++n] = $0 } $0 == "73" { p = 1 } END { print "FOR " d[1] " TO " d[2] }')
tmux_keys Home
if tmux_wait_line " {33}HOUSEHOLD 2026" 5; then
  sleep 0.2
  top=$(tmux_snapshot)
  expect_row "heading" "$top" 1 "$(at 34 "HOUSEHOLD 2026")"
  expect_row "period" "$top" 2 "$(at 34 "$period")"
  expect_row "the scale's first row" "$top" 4 "$(screen_row "$top" 4 | grep -E '^ *[0-9%]+\|')"
  tmux_keys PPage  # at the top already: nothing moves
  tmux_keys NPage
  tmux_wait_for "$(screen_row "$top" 25)" 5 || case_err "no page down: $(tmux_screen)"
  sleep 0.2
  expect_row "PgDn: row 25 of the top is row 1" "$(tmux_snapshot)" 1 "$(screen_row "$top" 25)"
  tmux_keys Up
  sleep 0.3
  expect_row "Up: one row back" "$(tmux_snapshot)" 2 "$(screen_row "$top" 25)"
  tmux_keys End
  tmux_wait_for "          DEMO" 5 || case_err "no bottom after End: $(tmux_screen)"
  sleep 0.2
  expect_eq "End: the chart as drawn" "$(tmux_snapshot)" "$shown"
else
  case_err "no top after Home: $(tmux_screen)"
fi
case_end

case_begin "a key puts the chart away: S goes back to the menu, X ends"
tmux_keys s
tmux_wait_for "G  To Create GRAPH" 5 || case_err "no menu after S: $(tmux_screen)"
tmux_keys x
tmux_wait_line "STATUS=[0-9]+" 5 || case_err "LBMENU did not end"
tmux_expect_status 0
case_end

lb_finish
