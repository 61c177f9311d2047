#!/usr/bin/env bash
# A terminal smaller than 80x25 under tmux: the notice naming its size instead of a cut-off
# screen, the screen drawn as soon as the window is large enough, keys held meanwhile; and
# a program whose standard output is redirected still drawn where the keys are typed, and
# one whose keys come from a pipe drawing nothing on the terminal.
source "$(dirname "$0")/lib.sh"
lb_init terminal_size_tmux "${1:-}"

tmux_require

lb_drives A
tmux_start 60 18

notice() {  # COLUMNS ROWS: the notice's three lines, the rest of the pane blank
  printf '%s\n' "This screen needs a terminal of" "at least 80x25; this one is $1x$2." \
    "Please make the window larger."
}

case_begin "60x18: the notice in place of the menu"
tmux_type "clear; LBDRIVES='$DRIVES' '$BIN/LBMENU'; echo STATUS=\$?"
if tmux_wait_for "this one is 60x18." 5; then
  sleep 0.2
  expect_eq "pane" "$(tmux_screen | sed 's/[[:space:]]*$//' | sed '/^$/d')" "$(notice 60 18)"
else
  case_err "no notice: $(tmux_screen)"
fi
case_end

case_begin "resized to 80x25: the whole menu drawn at once"
tmux_resize 80 25
if tmux_wait_for "X  To EXIT To The Operating System" 5; then
  sleep 0.2
  expect_screen "terminal screen" "$(tmux_snapshot)" "$(lbmenu_screen)"
else
  case_err "the menu did not appear: $(tmux_screen)"
fi
case_end

case_begin "made small again: the notice names the new size; a key typed then waits"
tmux_resize 70 20
tmux_wait_for "this one is 70x20." 5 || case_err "no notice for 70x20: $(tmux_screen)"
tmux_keys X
sleep 0.5
tmux_screen | grep -q "STATUS=" && case_err "X was taken while the screen could not be seen"
tmux_screen | grep -qF "this one is 70x20." || case_err "the notice went away: $(tmux_screen)"
tmux_resize 80 25
tmux_wait_line "STATUS=[0-9]+" 5 || case_err "X was not taken once the window was large enough"
tmux_screen | grep -qx "STATUS=0" || case_err "status: $(tmux_screen | grep STATUS=)"
case_end

case_begin "standard output redirected: the menu on the terminal, nothing in the file"
tmux_type "clear; LBDRIVES='$DRIVES' '$BIN/LBMENU' > '$WORK/out'; echo STATUS=\$?"
if tmux_wait_for "X  To EXIT To The Operating System" 5; then
  sleep 0.2
  expect_screen "terminal screen" "$(tmux_snapshot)" "$(lbmenu_screen)"
else
  case_err "the menu did not appear: $(tmux_screen)"
fi
tmux_keys X
tmux_wait_line "STATUS=[0-9]+" 5 || case_err "LBMENU did not end"
tmux_screen | grep -qx "STATUS=0" || case_err "status: $(tmux_screen | grep STATUS=)"
expect_eq "redirected output" "$(wc -c < "$WORK/out")" 0
case_end

case_begin "keys from a pipe, output on the terminal: scripted, nothing drawn"
# A status line of its own: the last case's "STATUS=0" may still be on the screen
# until the clear has run.
tmux_type "clear; printf X | LBDRIVES='$DRIVES' LBSCREEN='$SCREEN' '$BIN/LBMENU'; echo PIPED_STATUS=\$?"
tmux_wait_line "PIPED_STATUS=[0-9]+" 5 || case_err "LBMENU did not end"
tmux_screen | grep -qx "PIPED_STATUS=0" || case_err "status: $(tmux_screen | grep PIPED_STATUS=)"
tmux_screen | grep -qF "To EXIT" && case_err "the menu was drawn on the terminal"
expect_screens_line "the menu was there all the same" "$SCREEN" "$(at 15 "X  To EXIT To The Operating System")"
case_end

lb_finish
