#!/usr/bin/env bash
# cmake --install: every program in bin/, stripped, and the manual pages, one for the
# programs in section 1 (reached by each program's name) and one for the files in section 5.
source "$(dirname "$0")/lib.sh"
lb_init install "${1:-}"

build=$(cd "$BIN/.." && pwd)
prefix=$WORK/prefix
programs=()
for name in LBMENU LBSERIAL LBSUMS LBCHRON LBPAYEE LBKINDS LBGRAPH LB LBPREP SORT.EXE lbexport lbchart; do
  [ -x "$BIN/$name" ] && programs+=("$name")
done

case_begin "cmake --install puts the programs and the manual pages under the prefix"
if cmake --install "$build" --prefix "$prefix" > "$WORK/install.log" 2>&1; then
  for name in "${programs[@]}"; do
    expect_exists "program" "$prefix/bin/$name"
    expect_eq "$name.1 points at the suite's page" "$(cat "$prefix/share/man/man1/$name.1" 2>&1)" \
      ".so man1/checkbook-reports.1"
  done
  expect_exists "section 1" "$prefix/share/man/man1/checkbook-reports.1"
  expect_exists "section 5" "$prefix/share/man/man5/checkbook-files.5"
  expect_absent "the demo tool is not installed" "$prefix/bin/lbdemo"
else
  case_err "cmake --install failed: $(tail -5 "$WORK/install.log")"
fi
case_end

case_begin "installed programs are stripped and still run"
for name in "${programs[@]}"; do
  if readelf -S "$prefix/bin/$name" 2> /dev/null | grep -q '\.symtab'; then
    case_err "$name keeps its symbol table"
  fi
  "$prefix/bin/$name" --version > /dev/null 2>&1 || case_err "$name --version fails once installed"
done
readelf -S "$BIN/LBMENU" | grep -q '\.symtab' || case_err "the build's own LBMENU lost its symbols"
case_end

case_begin "lbimport is installed beside the programs with a manual page of its own"
expect_exists "program" "$prefix/bin/lbimport"
"$prefix/bin/lbimport" --version > /dev/null 2>&1 || case_err "lbimport --version fails once installed"
readelf -S "$prefix/bin/lbimport" 2> /dev/null | grep -q '\.symtab' && case_err "lbimport keeps its symbol table"
expect_exists "its page" "$prefix/share/man/man1/lbimport.1"
case_end

if command -v groff > /dev/null; then
  case_begin "the manual pages format without warnings"
  for page in "$prefix/share/man/man1/checkbook-reports.1" "$prefix/share/man/man5/checkbook-files.5" \
    "$prefix/share/man/man1/lbimport.1"; do
    warnings=$(groff -man -ww -z "$page" 2>&1)
    expect_eq "groff warnings for $(basename "$page")" "$warnings" ""
  done
  case_end
fi

lb_finish
