#!/usr/bin/env bash
# cmake --install: every program and lbdemo in bin/, stripped, and every manual page of man/
# in its section: the programs' page in section 1 (reached by each program's name), lbdemo's
# own, and the files' page in section 5.
source "$(dirname "$0")/lib.sh"
lb_init install "${1:-}"

build=$(cd "$BIN/.." && pwd)
prefix=$WORK/prefix
programs=()
for name in LBMENU LBSERIAL LBSUMS LBCHRON LBPAYEE LBKINDS LBGRAPH LB LBPREP SORT.EXE lbexport lbchart; do
  [ -x "$BIN/$name" ] && programs+=("$name")
done
pages=()
for page in "$LB_E2E_DIR"/../../man/*.[1-9]; do pages+=("$(basename "$page")"); done

case_begin "cmake --install puts the programs and the manual pages under the prefix"
if cmake --install "$build" --prefix "$prefix" > "$WORK/install.log" 2>&1; then
  for name in "${programs[@]}"; do
    expect_exists "program" "$prefix/bin/$name"
    expect_eq "$name.1 points at the suite's page" "$(cat "$prefix/share/man/man1/$name.1" 2>&1)" \
      ".so man1/checkbook-reports.1"
  done
  expect_exists "the demo tool" "$prefix/bin/lbdemo"
  for page in "${pages[@]}"; do
    expect_exists "manual page $page" "$prefix/share/man/man${page##*.}/$page"
  done
  grep -q '^\.TH LBDEMO 1 ' "$prefix/share/man/man1/lbdemo.1" 2> /dev/null ||
    case_err "lbdemo.1 is not lbdemo's own page"
  [ "${#pages[@]}" -ge 3 ] || case_err "man/ holds ${#pages[@]} pages"
else
  case_err "cmake --install failed: $(tail -5 "$WORK/install.log")"
fi
case_end

case_begin "installed programs are stripped and still run"
for name in "${programs[@]}" lbdemo; do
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
  for page in "${pages[@]}"; do
    page=$prefix/share/man/man${page##*.}/$page
    warnings=$(groff -man -ww -z "$page" 2>&1)
    expect_eq "groff warnings for $(basename "$page")" "$warnings" ""
  done
  case_end
fi

lb_finish
