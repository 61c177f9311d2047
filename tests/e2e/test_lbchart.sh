#!/usr/bin/env bash
# lbchart: the demo chart and small charts as SVG and HTML, well formed, their bars true to the
# totals files' amounts on a round axis (or at the rows of the screen chart's steps), worked out
# from the files, the texts of the files and the command line escaped, the tables with checks and
# deposits apart and their totals; the pages laid out by a headless browser at two window sizes
# with no text over another and every bar as high as its amount; the command line, failures, and
# outputs written whole.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/chart_lib.sh"
lb_init lbchart "${1:-}"
CHECK="python3 $LB_E2E_DIR/chart_image_check.py"

lb_program_disk B
lb_drives B C

expect_check() {  # DESC CHECK_ARGS...: chart_image_check.py holds
  local desc=$1 out
  shift
  out=$($CHECK "$@" 2>&1) || case_err "$desc: $(printf '%s' "$out" | head -8 | tr '\n' ';')"
}

# The text of the first element of the file matching an ElementTree path (namespaces: svg, h).
xml_text() {  # FILE PATH
  python3 - "$1" "$2" <<'EOF_PY'
import sys, xml.etree.ElementTree as ET
ns = {"svg": "http://www.w3.org/2000/svg", "h": "http://www.w3.org/1999/xhtml"}
e = ET.parse(sys.argv[1]).getroot().find(sys.argv[2], ns)
print("" if e is None else "".join(e.itertext()))
EOF_PY
}

# ---- command line -----------------------------------------------------------------------------

case_begin "--help and --version on standard output with status 0; bad usage is one line and status 1"
"$BIN/lbchart" --help > "$WORK/out" 2> "$WORK/err"
expect_eq "--help status" $? 0
grep -q "^usage: lbchart" "$WORK/out" || case_err "--help: no usage line"
"$BIN/lbchart" --version > "$WORK/out"
expect_eq "--version" "$(cat "$WORK/out")" "lbchart (checkbook reports) $("$BIN/LBGRAPH" --version | awk '{ print $NF }')"
while IFS='|' read -r args message; do
  read -ra argv <<< "$args"
  "$BIN/lbchart" "${argv[@]}" > "$WORK/out" 2> "$WORK/err"
  status=$?
  expect_eq "lbchart $args: status" "$status" 1
  expect_eq "lbchart $args: message" "$(cat "$WORK/err")" "lbchart: $message (try lbchart --help)"
  [ -s "$WORK/out" ] && case_err "lbchart $args: wrote to standard output"
done <<'EOF_CASES'
|name the category file and at least one totals file
HOUSE|name the category file and at least one totals file
--frame HOUSE B:HOUSE|unknown option '--frame'
HOUSE8CH B:HOUSE|"HOUSE8CH" is not a category file name [D:]NAME (a drive A to L, 1 to 7 characters)
HOUSE M:HOUSE|"M:HOUSE" is not a totals file name [D:]NAME (a drive A to L, 1 to 8 characters)
HOUSE B:HO.USE|"B:HO.USE" is not a totals file name [D:]NAME (a drive A to L, 1 to 8 characters)
--support-drive Q HOUSE B:HOUSE|--support-drive takes a drive A to L
--heading 12345678901234567890123456789012345678901 HOUSE B:HOUSE|--heading takes at most 40 characters
--svg - --html - HOUSE B:HOUSE|only one of --svg and --html can be "-"
--scale log HOUSE B:HOUSE|--scale takes linear or steps
EOF_CASES
case_end

# ---- the demo chart ---------------------------------------------------------------------------

lb_demo_disks "$WORK/demo"
DEMO_CTD=$WORK/demo/B/HOUSE.CTD

case_begin "the demo chart: SVG and HTML well formed, every bar as high as its amount, the names whole"
LBDRIVES=$WORK/demo "$BIN/lbchart" --heading "HOUSEHOLD 2026" --legend "Red: checks, blue: deposits" \
  --creation-line "DEMO" --svg "$WORK/demo.svg" --html "$WORK/demo.html" HOUSE B:HOUSE 2> "$WORK/err"
expect_eq "status" $? 0
expect_eq "standard error" "$(cat "$WORK/err")" ""
expect_check "well formed" wellformed "$WORK/demo.svg" "$WORK/demo.html"
expect_check "the SVG's bars" linear "$WORK/demo.svg" "$DEMO_CTD"
expect_check "the page's bars" linear "$WORK/demo.html" "$DEMO_CTD"
period=$(tr -d '\r' < "$DEMO_CTD" | awk 'p == 1 { d[++n] = $0 } $0 == "73" { p = 1 } END { print "FOR " d[1] " TO " d[2] }')
expect_eq "heading" "$(xml_text "$WORK/demo.svg" "svg:text[@class='heading']")" "HOUSEHOLD 2026"
expect_eq "period as stored and in ISO form" "$(xml_text "$WORK/demo.svg" "svg:text[@class='period']")" \
  "$period (2026-01-01 to 2026-12-31)"
expect_eq "a name, whole" "$(xml_text "$WORK/demo.svg" ".//svg:text[@class='label'][@data-category='14']")" "GROCERIES"
expect_eq "a long name, whole" "$(xml_text "$WORK/demo.svg" ".//svg:text[@class='label'][@data-category='13']")" \
  "INTERNET AND CABLE TV"
expect_eq "the key names the file and its period" "$(xml_text "$WORK/demo.svg" ".//svg:text[@class='key-file']")" \
  "B:HOUSE.CTD $period (2026-01-01 to 2026-12-31)"
expect_eq "the page's table: a row" "$(xml_text "$WORK/demo.html" ".//h:tr[h:td='14']/h:td[3]")" '$3,388.87'
# The total row: the checks and the deposits of the file, summed here to the cent.
totals=$(tr -d '\r' < "$DEMO_CTD" | awk 'NR % 2 == 1 { c = $1 } NR % 2 == 0 && c != 72 { if ($1 > 0) k += $1 * 100;
  else d -= $1 * 100 } c == 72 { exit } END { printf "%d %d", k + 0.5, d + 0.5 }')
read -r checks deposits <<< "$totals"
expect_eq "the total row" "$(xml_text "$WORK/demo.html" ".//h:tfoot/h:tr/h:td[1]")|$(xml_text "$WORK/demo.html" \
  ".//h:tfoot/h:tr/h:td[2]")" "$(python3 -c 'import sys; print("|".join("${:,.2f}".format(int(c) / 100)
  for c in sys.argv[1:]))' "$checks" "$deposits")"
[ "$(head -c 38 "$WORK/demo.svg")" = '<?xml version="1.0" encoding="UTF-8"?>' ] || case_err "no XML declaration"
case_end

case_begin "--scale steps: the screen chart's rows, said under the legend"
LBDRIVES=$WORK/demo "$BIN/lbchart" --scale steps --legend "STEPS" --html "$WORK/steps.html" --svg "$WORK/steps.svg" \
  HOUSE B:HOUSE 2> "$WORK/err"
expect_eq "status" $? 0
expect_check "well formed" wellformed "$WORK/steps.svg" "$WORK/steps.html"
expect_check "the bars at their rows" rows "$WORK/steps.svg" "$DEMO_CTD"
expect_eq "the note" "$(xml_text "$WORK/steps.svg" ".//svg:text[@class='scale-note']")" \
  "Bars on the screen chart's steps: by 10 to 100, by 50 to 1,000, by 100 to 2,000, by 1,000 to 10,000, ..."
expect_eq "no note on the linear scale" "$(xml_text "$WORK/demo.svg" ".//svg:text[@class='scale-note']")" ""
case_end

# ---- small charts worked out by hand ----------------------------------------------------------

# Labels with the markup characters and a byte of code page 437 (0x82, e acute); category 5
# without a name.
printf '%s\r\n%s\r\n\r\n' 'A<&>B' "NAME 1" "QUOTE\"'S" "NAME 2" $'CAF\x82' "NAME 3" GIFTS "NAME 4" RENT "   " \
  '|' '' > "$DRIVES/B/HOUSE.CDE"
APPLE=$'\U0001F34E'  # a character beyond U+FFFF
# 4,501 goes to the row of 5,000, 4,500 (half a step below) to 4,000, 2.50 gets no bar, 2.51 the
# row of 5, a deposit its magnitude; categories 0 and 9 have no column.
totals_file "$DRIVES/B/JAN.CTD" " 1 " " 4501 " " 2 " " 4500 " " 3 " " 2.5 " " 4 " " 2.51 " " 0 " " 50 " \
  -- "1-1-26" "1-31-26"
totals_file "$DRIVES/C/FEB.CTD" " 1 " "-120.5 " " 5 " " 0 " " 9 " " 7 " -- "2-1-26" "2-28-26"

case_begin "two files: heights from the amounts, side by side in two shades, texts escaped, one table each"
"$BIN/lbchart" --drive-dir "$DRIVES" --heading '<b>&amp; "R&D"' --legend "L<1> $APPLE" \
  --html "$WORK/small.html" --svg "$WORK/small.svg" house B:JAN c:feb.ctd 2> "$WORK/err"
expect_eq "status" $? 0
expect_check "well formed" wellformed "$WORK/small.svg" "$WORK/small.html"
expect_check "bars" linear "$WORK/small.svg" "$DRIVES/B/JAN.CTD" "$DRIVES/C/FEB.CTD"
expect_eq "heading as given" "$(xml_text "$WORK/small.svg" "svg:text[@class='heading']")" '<b>&amp; "R&D"'
expect_eq "legend as given, U+1F34E whole" "$(xml_text "$WORK/small.svg" ".//svg:text[@class='legend']")" \
  "L<1> $APPLE"
expect_eq "period: the first file's start, the last one's end" \
  "$(xml_text "$WORK/small.svg" "svg:text[@class='period']")" "FOR 1-1-26 TO 2-28-26 (2026-01-01 to 2026-02-28)"
expect_eq "names" "$(xml_text "$WORK/small.svg" ".//svg:text[@class='label'][@data-category='1']")" 'NAME 1'
expect_eq "a label where the name is blank" "$(xml_text "$WORK/small.svg" ".//svg:text[@class='label'][@data-category='5']")" "RENT"
expect_eq "label 1 on hover" "$(xml_text "$WORK/small.svg" ".//svg:g[@data-category='1']/svg:title")" \
  'A<&>B: NAME 1'
expect_eq "label 3 in UTF-8" "$(xml_text "$WORK/small.svg" ".//svg:g[@data-category='3']/svg:title")" \
  "CAFé: NAME 3"
python3 - "$WORK/small.svg" > "$WORK/shades" <<'EOF_PY'
import sys, xml.etree.ElementTree as ET
s = "{http://www.w3.org/2000/svg}"
root = ET.parse(sys.argv[1]).getroot()
for r in root.iter(s + "rect"):
    if "bar" in (r.get("class") or ""):
        print(r.get("data-file"), r.get("data-category"), r.get("fill"))
for t in root.iter(s + "text"):
    if t.get("class") == "key-file":
        print(t.get("data-file"), t.text)
EOF_PY
cat > "$WORK/shades.expected" <<'EOF_SHADES'
1 1 #c0392b
2 1 #7fb2e0
1 4 #c0392b
1 3 #c0392b
1 2 #c0392b
1 B:JAN.CTD FOR 1-1-26 TO 1-31-26 (2026-01-01 to 2026-01-31)
2 C:FEB.CTD FOR 2-1-26 TO 2-28-26 (2026-02-01 to 2026-02-28)
EOF_SHADES
sort "$WORK/shades" > "$WORK/shades.sorted"
sort "$WORK/shades.expected" > "$WORK/shades.expected.sorted"
expect_bytes "one shade per file, the key's files" "$WORK/shades.sorted" "$WORK/shades.expected.sorted"
python3 - "$WORK/small.html" > "$WORK/tables" <<'EOF_PY'
import sys, xml.etree.ElementTree as ET
h = "{http://www.w3.org/1999/xhtml}"
for table in ET.parse(sys.argv[1]).getroot().iter(h + "table"):
    print(table.find(h + "caption").text)
    for part in ("thead", "tbody", "tfoot"):
        for tr in table.find(h + part):
            print(tr.get("class"), "|".join("".join(td.itertext()) for td in tr))
EOF_PY
cat > "$WORK/tables.expected" <<'EOF_TABLES'
B:JAN.CTD FOR 1-1-26 TO 1-31-26 (2026-01-01 to 2026-01-31)
None Category|Name|Checks|Deposits
check 1|NAME 1|$4,501.00|
check 2|NAME 2|$4,500.00|
check 3|NAME 3|$2.50|
check 4|NAME 4|$2.51|
check 0||$50.00|
total Total|$9,056.01|$0.00
C:FEB.CTD FOR 2-1-26 TO 2-28-26 (2026-02-01 to 2026-02-28)
None Category|Name|Checks|Deposits
deposit 1|NAME 1||$120.50
deposit 5|RENT||$0.00
check 9||$7.00|
total Total|$7.00|$120.50
EOF_TABLES
expect_bytes "the tables" "$WORK/tables" "$WORK/tables.expected"
# Category 1 holds both files' bars side by side: JAN's to the left of FEB's.
python3 - "$WORK/small.svg" > "$WORK/side" <<'EOF_PY'
import sys, xml.etree.ElementTree as ET
s = "{http://www.w3.org/2000/svg}"
bars = {(r.get("data-file"), r.get("data-category")): r for r in ET.parse(sys.argv[1]).getroot().iter(s + "rect")
        if "bar" in (r.get("class") or "")}
a, b = bars[("1", "1")], bars[("2", "1")]
print(float(a.get("x")) + float(a.get("width")) <= float(b.get("x")))
EOF_PY
expect_eq "side by side" "$(cat "$WORK/side")" "True"
case_end

case_begin "without --svg and --html the SVG goes to standard output"
"$BIN/lbchart" --drive-dir "$DRIVES" HOUSE B:JAN > "$WORK/stdout.svg" 2> "$WORK/err"
expect_eq "status" $? 0
expect_check "well formed" wellformed "$WORK/stdout.svg"
expect_check "bars" linear "$WORK/stdout.svg" "$DRIVES/B/JAN.CTD"
"$BIN/lbchart" --drive-dir "$DRIVES" --scale steps HOUSE B:JAN C:FEB > "$WORK/small-steps.svg" 2> "$WORK/err"
expect_check "steps: bars at their rows" rows "$WORK/small-steps.svg" "$DRIVES/B/JAN.CTD" "$DRIVES/C/FEB.CTD"
case_end

# ---- in a real browser ------------------------------------------------------------------------

# The page drawn by headless Chromium into a PNG at the SVG's own size.
browser_png() {  # HTML PNG WIDTH HEIGHT
  local profile=$WORK/profile-$RANDOM sandbox=()
  mkdir -p "$profile"
  [ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
  timeout 60 chromium --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$profile" "${sandbox[@]}" --hide-scrollbars \
    --force-device-scale-factor=1 --window-size="$3,$4" --screenshot="$2" "file://$1" > "$WORK/browser.log" 2>&1
}

svg_size() {  # SVG: "WIDTH HEIGHT"
  python3 -c 'import sys, xml.etree.ElementTree as ET; r = ET.parse(sys.argv[1]).getroot()
print(*(int(float(r.get(n)) + 0.999) for n in ("width", "height")))' "$1"
}

# The PNG reader is Debian's (python3-pil), which a python3 of its own may not see.
PIL_PYTHON=""
for py in /usr/bin/python3 python3; do
  if "$py" -c "import PIL" 2> /dev/null; then PIL_PYTHON=$py; break; fi
done
# The page laid out by headless Chromium in a window of the given size, with what the page's
# measuring script found in the DOM it dumps.
browser_layout() {  # HTML DOM WIDTH HEIGHT
  local profile=$WORK/profile-$RANDOM sandbox=()
  mkdir -p "$profile"
  [ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
  $CHECK measuring "$1" "$1.measuring.html" &&
    timeout 60 chromium --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
      --disable-component-update --disable-sync --user-data-dir="$profile" "${sandbox[@]}" --hide-scrollbars \
      --force-device-scale-factor=1 --window-size="$3,$4" --dump-dom "file://$1.measuring.html" > "$2" \
      2> "$WORK/browser.log"
}

if command -v chromium > /dev/null && [ -n "$PIL_PYTHON" ]; then
  case_begin "the pages in a headless browser: every bar in its own shade where it stands"
  for chart in demo small steps; do
    read -r width height < <(svg_size "$WORK/$chart.svg")
    if browser_png "$WORK/$chart.html" "$WORK/$chart.png" "$width" "$height" && [ -s "$WORK/$chart.png" ]; then
      CHECK="$PIL_PYTHON $LB_E2E_DIR/chart_image_check.py" expect_check "$chart colours" colours \
        "$WORK/$chart.html" "$WORK/$chart.png"
    else
      case_err "$chart: no picture from the browser: $(tail -3 "$WORK/browser.log")"
    fi
  done
  case_end

  case_begin "the pages laid out at 1200x900 and 800x600: no text over another, bars true to the amounts"
  for chart in demo small steps; do
    for size in 1200x900 800x600; do
      if browser_layout "$WORK/$chart.html" "$WORK/$chart.$size.dom" "${size%x*}" "${size#*x}"; then
        expect_check "$chart at $size" laid-out "$WORK/$chart.$size.dom"
      else
        case_err "$chart at $size: no layout from the browser: $(tail -3 "$WORK/browser.log")"
      fi
    done
  done
  grep -qF "L&lt;1&gt; $APPLE" "$WORK/small.800x600.dom" || case_err "the legend's U+1F34E not whole in the browser"
  case_end
else
  echo "SKIP $TEST_NAME: the pages in a headless browser (needs chromium and python3-pil)"
fi

# ---- failures ---------------------------------------------------------------------------------

# Files that are not there: one line that names the file (and the error number 53).
case_begin "failures: status 1, one line, the old output as it was, no temporary file left"
mkdir -p "$WORK/outdir"
printf 'old\n' > "$WORK/outdir/old.svg"
while IFS='|' read -r args message; do
  read -ra argv <<< "$args"
  "$BIN/lbchart" --drive-dir "$DRIVES" --svg "$WORK/outdir/old.svg" "${argv[@]}" > /dev/null 2> "$WORK/err"
  expect_eq "$args: status" $? 1
  [ "$(wc -l < "$WORK/err")" -eq 1 ] && grep -qF "$message" "$WORK/err" && grep -q "^lbchart: " "$WORK/err" ||
    case_err "$args: not one line naming [$message]: $(cat "$WORK/err")"
  expect_eq "$args: the old file" "$(cat "$WORK/outdir/old.svg")" "old"
  expect_eq "$args: nothing beside it" "$(ls -A "$WORK/outdir")" "old.svg"
done <<'EOF_CASES'
HOUSE B:NOPE|B:NOPE.CTD
NOPE B:JAN|B:NOPE.CDE
C:HOUSE B:JAN|C:HOUSE.CDE
EOF_CASES
# The page cannot be written: the picture, complete already, does not replace the old one either.
"$BIN/lbchart" --drive-dir "$DRIVES" --svg "$WORK/outdir/old.svg" --html "$WORK/nodir/page.html" HOUSE B:JAN \
  > /dev/null 2> "$WORK/err"
expect_eq "a page that cannot be written: status" $? 1
grep -qF "cannot write $WORK/nodir/page.html" "$WORK/err" || case_err "a page that cannot be written: $(cat "$WORK/err")"
expect_eq "a page that cannot be written: the old picture" "$(cat "$WORK/outdir/old.svg")" "old"
expect_eq "a page that cannot be written: nothing beside it" "$(ls -A "$WORK/outdir")" "old.svg"
"$BIN/lbchart" --drive-dir "$DRIVES" --svg "$DRIVES/B/JAN.CTD" HOUSE B:JAN > /dev/null 2> "$WORK/err"
expect_eq "a totals file as the output: status" $? 1
expect_eq "a totals file as the output: message" "$(cat "$WORK/err")" \
  "lbchart: cannot write $DRIVES/B/JAN.CTD: it is B:JAN.CTD, which lbchart only reads"
grep -q "^72" "$DRIVES/B/JAN.CTD" || case_err "the totals file was replaced"
case_end

# ---- more entries than a chart holds ----------------------------------------------------------

case_begin "more than 144 entries: status 1, nothing written"
args=()
for ((k = 1; k <= 72; k++)); do args+=(" 1 " " $k "); done
totals_file "$DRIVES/B/BIG1.CTD" "${args[@]}" -- "1-1-26" "1-31-26"
totals_file "$DRIVES/B/BIG2.CTD" "${args[@]}" " 2 " " 5 " -- "2-1-26" "2-28-26"
"$BIN/lbchart" --drive-dir "$DRIVES" --svg "$WORK/big.svg" HOUSE B:BIG1 B:BIG2 > /dev/null 2> "$WORK/err"
expect_eq "status" $? 1
grep -q "^lbchart: the totals files hold more entries than the 144 a chart holds" "$WORK/err" ||
  case_err "message: $(cat "$WORK/err")"
expect_absent "no SVG" "$WORK/big.svg"
case_end

lb_finish
