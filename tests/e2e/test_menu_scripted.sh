#!/usr/bin/env bash
# LBMENU driven by scripted keys: the menu screen row by row, keys that change nothing, the
# not-on-disk message for programs that are not beside it, X and x, and starting LBSERIAL.
source "$(dirname "$0")/lib.sh"
lb_init menu_scripted "${1:-}"

menu_screen=$(lbmenu_screen)

# After a failed start: the screen is cleared, the message takes row 1 and the menu follows
# from "To To Prepare Report, Press" on, with no scrolling.
not_on_disk_screen=$(lbmenu_screen_from 2 1 "$(at 15 "*** THAT PROGRAM IS NOT ON THIS DISK ***")")

alone=$(lb_bin_with LBMENU)
lb_drives A

case_begin "menu screen, every line at its row and column"
lb_run 'X' "$alone/LBMENU"
expect_screen "first screen" "$(snapshot "$SCREEN" 1)" "$menu_screen"
expect_status 0
case_end

case_begin "every snapshot is 25 lines and a form feed line"
bad=$(awk '$0 == "\f" { if (n != 25) print "snapshot " ++k " has " n " lines"; else ++k; n = 0; next }
           { n++ } END { if (n) print "text after the last form feed" }' "$SCREEN")
expect_eq "snapshot shape" "$bad" ""
case_end

case_begin "Q, Enter and 7 change nothing on the screen"
lb_run 'Q\r7X' "$alone/LBMENU"
for n in 2 3 4; do
  expect_screen "after key $((n - 1)) of Q, Enter, 7" "$(snapshot "$SCREEN" $n)" "$menu_screen"
done
expect_status 0
case_end

# Only LBMENU is in its directory, so every program of the menu (LB too) fails to start.
# Each key in either case must give the message above a redrawn menu, and the menu goes on.
case_begin "keys of programs that are not beside LBMENU: not-on-disk message, menu still works"
keys='DdEeGgNn#$Mm'
lb_run "${keys}X" "$alone/LBMENU"
for ((i = 0; i < ${#keys}; i++)); do
  expect_screen "after key ${keys:i:1}" "$(snapshot "$SCREEN" $((i + 2)))" "$not_on_disk_screen"
done
expect_status 0
expect_screen "after X the screen is cleared" "$(snapshot "$SCREEN" -1)" "$(screen)"
case_end

case_begin "x ends like X"
lb_run 'x' "$alone/LBMENU"
expect_status 0
expect_eq "snapshots (the menu, then the cleared screen at the end)" "$(snapshot_count "$SCREEN")" 2
case_end

case_begin "keyboard input ending at the menu: exit status 2"
lb_run 'Q' "$alone/LBMENU"
expect_status 2
case_end

case_begin "# starts LBSERIAL beside it"
with_serial=$(lb_bin_with LBMENU LBSERIAL)
lb_program_disk B
lb_drives B
lb_run '#X' "$with_serial/LBMENU"
first=$(snapshot "$SCREEN" 1)
expect_screen "LBMENU first" "$first" "$menu_screen"
n=$(snapshot_with "$SCREEN" "This Is The Program To Sort Your Checks By")
[ -n "$n" ] || n=0
second=$(snapshot "$SCREEN" "$n")
expect_row "LBSERIAL introduction" "$second" 3 "$(at 15 "This Is The Program To Sort Your Checks By")"
expect_row "LBSERIAL introduction" "$second" 4 "$(at 15 "   Check NUMBER")"
expect_row "LBSERIAL return menu" "$second" 10 "$(at 15 "RETURN  To PROCEED")"
expect_status 0
case_end

lb_finish
