#!/usr/bin/env bash
# lbreport: report files of each kind (and one with code page 437's letters and box characters,
# one with a form feed) as UTF-8 text equal to the report decoded from code page 437, an HTML page
# that shows every line page by page with the closing totals, and a PDF with one page for each
# printed page holding every amount line; LBPRINTER recipes that print into a PDF; refusals.
source "$(dirname "$0")/lib.sh"
lb_init lbreport "${1:-}"
CHECK="python3 $LB_E2E_DIR/report_view_check.py"

expect_check() {  # DESC CHECK_ARGS...: report_view_check.py holds
  local desc=$1 out
  shift
  out=$($CHECK "$@" 2>&1) || case_err "$desc: $(printf '%s' "$out" | head -8 | tr '\n' ';')"
}

have_pdf_tools() { command -v enscript > /dev/null && command -v ps2pdf > /dev/null && command -v pdfinfo > /dev/null; }

# ---- the reports --------------------------------------------------------------------------------

lb_demo_disks
run_report() {  # KEYS PROGRAM
  printf '%b' "$1" | LBDRIVES=$DRIVES "$BIN/$2" > /dev/null 2>&1
}
run_report '\rHOUSE\rBHOUSE\rCX' LBSERIAL
run_report '\rHOUSE\rBHOUSE\rCX' LBSUMS
run_report '\rHOUSE\rBHOUSE\rCD1500\rX' LBCHRON
run_report '\rHOUSE\rBHOUSE\rCNDX' LBPAYEE
run_report '\rHOUSE\rBHOUSE\rCGDX' LBPAYEE
run_report '\rHOUSE\rHOUSE\rBCDX' LBKINDS
# A register whose payees hold code page 437's o umlaut and box characters, on a tree of its own.
LOEWE=$WORK/loewe
mkdir -p "$LOEWE"/{A,B,C}
printf 'B\r\n' > "$LOEWE/A/DISKDRVE"
head -c 256 /dev/zero > "$LOEWE/A/JMP"
printf '1101\t82-02-15\tL\\x94WE \\xC4\\xC4\\xB3\\xDA\tFOOD\t12.5\t1\t0\n1102\t82-02-16\tM\\x81LLER\t\t-1234.5\t1\t0\n'\
'9999999\t99-99-99\t||||||||\t\t0\t1\t0\n' | lb_make register "$LOEWE/B/LOEWE.LBD"
printf 'FOOD\n' | lb_make categories "$LOEWE/B/LOEWE.CDE"
printf ' 3\t1-1-82\t12-31-82\nZERO\nB:LOEWE\t1-1-82\t12-31-82\n' | lb_make filedate "$LOEWE/B/FILEDATE"
printf '\rLOEWE\rBLOEWE\rCX' | LBDRIVES=$LOEWE "$BIN/LBSERIAL" > /dev/null 2>&1
# A report cut into pages by form feeds, as a report edited for a printer may be.
printf 'FIRST $1.00\r\n\fSECOND $2.00\r\nTHIRD\fFOURTH $4.00\r\n' > "$WORK/FEEDS.NBR"
REPORTS=("$DRIVES"/C/HOUSE.{NBR,AMD,DTE,NME,GRP,CAT} "$LOEWE/C/LOEWE.NBR" "$WORK/FEEDS.NBR")

case_begin "every kind of report made by its program"
for report in "${REPORTS[@]}"; do [ -s "$report" ] || case_err "no report $report"; done
LC_ALL=C grep -q $'\x94' "$LOEWE/C/LOEWE.NBR" || case_err "LOEWE.NBR holds no o umlaut"
case_end

case_begin "UTF-8 text: each report decoded from code page 437, byte for byte"
for report in "${REPORTS[@]}"; do
  "$BIN/lbreport" -o "$WORK/out.txt" "$report" 2> "$WORK/err"
  expect_eq "$report: status" $? 0
  expect_check "$report" text "$report" "$WORK/out.txt"
done
"$BIN/lbreport" "$LOEWE/C/LOEWE.NBR" > "$WORK/stdout.txt"
expect_check "standard output" text "$LOEWE/C/LOEWE.NBR" "$WORK/stdout.txt"
grep -q 'LöWE ──│┌' "$WORK/stdout.txt" || case_err "no LöWE with its box characters: $(grep -a WE "$WORK/stdout.txt" | tr -d "\\0")"
# Every byte: the code page's characters, controls as they are (0xFF the no-break space).
python3 -c 'import sys; sys.stdout.buffer.write(bytes(range(256)))' > "$WORK/ALL.NBR"
"$BIN/lbreport" --format=text "$WORK/ALL.NBR" > "$WORK/all.txt"
expect_check "all 256 bytes" text "$WORK/ALL.NBR" "$WORK/all.txt"
case_end

case_begin "HTML: well formed, every line in its printed page, the closing totals in a table"
for report in "${REPORTS[@]}"; do
  "$BIN/lbreport" --format html -o "$WORK/out.html" "$report" 2> "$WORK/err"
  expect_eq "$report: status" $? 0
  expect_check "$report" html "$report" "$WORK/out.html"
done
"$BIN/lbreport" --format html -o "$WORK/nbr.html" "$DRIVES/C/HOUSE.NBR"
python3 - "$WORK/nbr.html" > "$WORK/totals" <<'EOF_PY'
import sys, xml.etree.ElementTree as ET
h = "{http://www.w3.org/1999/xhtml}"
for tr in ET.parse(sys.argv[1]).getroot().iter(h + "tr"):
    print("|".join("".join(c.itertext()) for c in tr))
EOF_PY
printf '%s\n' 'Total of all checks|$57,272.37' 'Total of all deposits|(**$74,968.15)' \
  'Checks less deposits|-$17,695.78' > "$WORK/totals.expected"
expect_bytes "the demo's totals as HOUSE.NBR prints them" "$WORK/totals" "$WORK/totals.expected"
grep -q 'TOTAL OF ALL CHECKS =     \$57,272.37' "$DRIVES/C/HOUSE.NBR" || case_err "HOUSE.NBR's checks total is not the one expected"
case_end

if have_pdf_tools; then
  case_begin "PDF: one page for each printed page, every amount line in its text"
  for report in "${REPORTS[@]}"; do
    "$BIN/lbreport" --format pdf -o "$WORK/out.pdf" "$report" 2> "$WORK/err"
    expect_eq "$report: status" $? 0
    expect_eq "$report: standard error" "$(cat "$WORK/err")" ""
    expect_check "$report" pdf "$report" "$WORK/out.pdf"
  done
  expect_eq "HOUSE.DTE's pages worked out" "$($CHECK pages "$DRIVES/C/HOUSE.DTE")" \
    $(( ($(wc -l < "$DRIVES/C/HOUSE.DTE") + 65) / 66 ))
  expect_eq "the form feeds' pages" "$($CHECK pages "$WORK/FEEDS.NBR")" 3
  # Without the typesetter: said in one line, the old file as it was, nothing beside it.
  mkdir -p "$WORK/nopath" "$WORK/pdfdir"
  ln -s "$(command -v sh)" "$WORK/nopath/sh"
  printf 'old\n' > "$WORK/pdfdir/old.pdf"
  PATH=$WORK/nopath "$BIN/lbreport" --format pdf -o "$WORK/pdfdir/old.pdf" "$DRIVES/C/HOUSE.NBR" 2> "$WORK/err"
  expect_eq "no enscript: status" $? 1
  expect_eq "no enscript: message" "$(cat "$WORK/err")" \
    "lbreport: a PDF is typeset by enscript and ps2pdf, and enscript is not installed (Debian: apt-get install enscript ghostscript)"
  expect_eq "no enscript: the old file" "$(cat "$WORK/pdfdir/old.pdf")" "old"
  expect_eq "no enscript: nothing beside it" "$(ls -A "$WORK/pdfdir")" "old.pdf"
  case_end

  case_begin "LBPRINTER recipe: the printer's pages into a PDF file"
  # As the README gives it: LBPRINTER="|lbreport --format pdf -o FILE /dev/stdin".
  printf '%b' '\rHOUSE\rBHOUSE\rCP\r0\rX' | LBDRIVES=$DRIVES \
    LBPRINTER="|$BIN/lbreport --format pdf -o $WORK/printout.pdf /dev/stdin" "$BIN/LBCHRON" > /dev/null 2> "$WORK/err"
  expect_eq "status" $? 0
  expect_eq "standard error" "$(cat "$WORK/err")" ""
  # The same report to a printer file gives the bytes the printer got.
  printf '%b' '\rHOUSE\rBHOUSE\rCP\r0\rX' | LBDRIVES=$DRIVES LBPRINTER="$WORK/printed.bin" "$BIN/LBCHRON" > /dev/null 2>&1
  expect_check "the printout" pdf "$WORK/printed.bin" "$WORK/printout.pdf"
  case_end
else
  echo "SKIP $TEST_NAME: PDF (needs enscript, ghostscript and poppler-utils)"
fi

# ---- the command line and refusals ------------------------------------------------------------

case_begin "--help and --version; bad usage is one line and status 1"
"$BIN/lbreport" --help > "$WORK/out" 2> "$WORK/err"
expect_eq "--help status" $? 0
grep -q "^usage: lbreport" "$WORK/out" || case_err "--help: no usage line"
"$BIN/lbreport" --version > "$WORK/out"
expect_eq "--version" "$(cat "$WORK/out")" "lbreport (checkbook reports) $("$BIN/LBGRAPH" --version | awk '{ print $NF }')"
while IFS='|' read -r args message; do
  read -ra argv <<< "$args"
  "$BIN/lbreport" "${argv[@]}" > "$WORK/out" 2> "$WORK/err"
  expect_eq "lbreport $args: status" $? 1
  expect_eq "lbreport $args: message" "$(cat "$WORK/err")" "lbreport: $message (try lbreport --help)"
  [ -s "$WORK/out" ] && case_err "lbreport $args: wrote to standard output"
done <<'EOF_CASES'
|name one report file
A.NBR B.NBR|name one report file
--format doc A.NBR|--format takes text, html or pdf
--drive-dir . A.NBR|unknown option '--drive-dir'
-o|-o takes a file name
--bogus A.NBR|unknown option '--bogus'
EOF_CASES
case_end

case_begin "refusals: never onto a file the suite reads, nor the report itself; a missing report"
cp "$DRIVES/B/HOUSE.CDE" "$WORK/HOUSE.CDE.kept"
ln -s "$DRIVES/B/HOUSE.CDE" "$WORK/link.txt"
while IFS='|' read -r target message; do
  target=${target//@D/$DRIVES}
  target=${target//@W/$WORK}
  "$BIN/lbreport" -o "$target" "$DRIVES/C/HOUSE.NBR" > /dev/null 2> "$WORK/err"
  expect_eq "$target: status" $? 1
  expect_eq "$target: message" "$(cat "$WORK/err")" "lbreport: cannot write $target: $message"
done <<'EOF_CASES'
@D/B/HOUSE.LBD|the suite reads a file of that name, which lbreport never writes
@D/B/house.cde|the suite reads a file of that name, which lbreport never writes
@D/B/FILEDATE|the suite reads a file of that name, which lbreport never writes
@D/A/jmp|the suite reads a file of that name, which lbreport never writes
@D/A/DISKDRVE|the suite reads a file of that name, which lbreport never writes
@D/B/HOUSE.CTD|the suite reads a file of that name, which lbreport never writes
@W/link.txt|the suite reads a file of that name, which lbreport never writes
@D/C/HOUSE.NBR|it is the report being read
EOF_CASES
cmp -s "$DRIVES/B/HOUSE.CDE" "$WORK/HOUSE.CDE.kept" || case_err "the category file changed"
[ -L "$WORK/link.txt" ] || case_err "the link was replaced"
"$BIN/lbreport" "$DRIVES/C/NOPE.NBR" > /dev/null 2> "$WORK/err"
expect_eq "a missing report: status" $? 1
expect_eq "a missing report: message" "$(cat "$WORK/err")" \
  "lbreport: error 53: cannot read $DRIVES/C/NOPE.NBR: No such file or directory"
# An output replaced as a name: a link standing there keeps what it leads to.
printf 'mine\n' > "$WORK/mine.txt"
ln -s "$WORK/mine.txt" "$WORK/out-link.txt"
"$BIN/lbreport" -o "$WORK/out-link.txt" "$DRIVES/C/HOUSE.NBR"
expect_eq "a link at the output: its file" "$(cat "$WORK/mine.txt")" "mine"
[ -L "$WORK/out-link.txt" ] && case_err "the link at the output was written through"
expect_check "a link at the output: replaced by the text" text "$DRIVES/C/HOUSE.NBR" "$WORK/out-link.txt"
case_end

lb_finish
