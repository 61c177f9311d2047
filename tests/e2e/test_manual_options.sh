#!/usr/bin/env bash
# Each tool's manual page lists exactly the options its --help lists, each as an entry of its
# own (lbexport's and lbchart's are their sections of checkbook-reports(1)), and its synopsis
# names no option that --help lacks.
source "$(dirname "$0")/lib.sh"
lb_init manual_options "${1:-}"
MAN=$LB_E2E_DIR/../../man
OPTIONS="python3 $LB_E2E_DIR/manual_options.py"

while read -r tool page section; do
  case_begin "$tool: the manual's options are those of --help"
  "$BIN/$tool" --help > "$WORK/help" || case_err "$tool --help: status $?"
  $OPTIONS help "$WORK/help" > "$WORK/help.options"
  $OPTIONS man "$MAN/$page" $section > "$WORK/man.options"
  $OPTIONS synopsis "$MAN/$page" $section > "$WORK/synopsis.options"
  [ "$(wc -l < "$WORK/help.options")" -ge 3 ] || case_err "$tool --help: too few options read: $(tr '\n' ' ' < "$WORK/help.options")"
  missing=$(LC_ALL=C comm -23 "$WORK/help.options" "$WORK/man.options" | tr '\n' ' ')
  extra=$(LC_ALL=C comm -13 "$WORK/help.options" "$WORK/man.options" | tr '\n' ' ')
  stale=$(LC_ALL=C comm -13 "$WORK/help.options" "$WORK/synopsis.options" | tr '\n' ' ')
  [ -z "$missing" ] || case_err "$page${section:+ ($section)} has no entry for: $missing"
  [ -z "$extra" ] || case_err "$page${section:+ ($section)} lists what --help does not: $extra"
  [ -z "$stale" ] || case_err "the synopsis of $page names what --help does not: $stale"
  case_end
done <<'EOF_TOOLS'
lbexport checkbook-reports.1 lbexport
lbchart checkbook-reports.1 lbchart
lbimport lbimport.1
lbreport lbreport.1
EOF_TOOLS

# The parser itself: an entry's tag read through its fonts and dashes, a description's mention
# of another program's option not taken for an entry.
case_begin "the options read from a page and from a help text"
printf '%s\n' '.SH SYNOPSIS' '.B tool' '.RB [ \-\-alpha ]' '.SH OPTIONS' '.TP' \
  '.BR \-o ", " \-\-out\-file " \fIFILE\fP"' 'as in \fBother \-\-beta\fP' '.TP' '.BI \-\-gamma " N"' > "$WORK/tool.1"
expect_eq "the page's entries" "$($OPTIONS man "$WORK/tool.1" | tr '\n' ' ')" "--gamma --out-file -o "
expect_eq "its synopsis" "$($OPTIONS synopsis "$WORK/tool.1" | tr '\n' ' ')" "--alpha "
printf '%s\n' 'usage: tool [-o FILE]' '  -o, --out-file FILE  write FILE (as other -O does)' '  --gamma N' \
  '                       (not --delta)' 'Exit status: 0' > "$WORK/help"
expect_eq "the help's entries" "$($OPTIONS help "$WORK/help" | tr '\n' ' ')" "--gamma --out-file -o "
case_end

lb_finish
