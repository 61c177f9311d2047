#!/usr/bin/env bash
# LBGRAPH charts compared byte for byte with chart files written out by hand: one file with 12
# categories, three files, 71 categories, a chart without bars, charts whose largest magnitude
# lies in each segment of the scale, entries without a column, a chart without entries, and the
# period of a chart made after another.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/chart_lib.sh"
lb_init lbgraph_chart "${1:-}"

lb_program_disk B
lb_drives B C D

# Twelve categories, then the "|" entry that ends them.
printf '%s\n' FOOD RENT CAR GAS PHONE DOCTOR CLOTHES GIFTS TRAVEL BOOKS TAXES X '|' |
  lb_make categories "$DRIVES/B/HOUSE.CDE"
# One category.
printf '%s\n' ONE '|' | lb_make categories "$DRIVES/B/SOLO.CDE"
# Seventy-one categories: "CAT 1" to "CAT 71".
printf '' | lb_make categories "$DRIVES/B/FULL.CDE"

expect_chart() {  # DESC CRT_PATH EXPECTED_FILE
  expect_status 0
  expect_bytes "$1" "$2" "$3"
}

# ---- one file, 12 categories ------------------------------------------------------------------

case_begin "one file of 12 categories: marks, leaders, bars, labels"
totals_file "$DRIVES/B/HOUSE.CTD" " 1 " " 4500 " " 2 " " 4501 " " 3 " "-120.5 " " 5 " " 300 " " 12 " " 0 " \
  -- "1-1-26" "12-31-26"
lb_run "$(chart_keys HOUSE HOUSE:B:*:- C Title "Made by me" "Legend here")X" "$BIN/LBGRAPH"
W=67
{
  crt "$(printf '%38s' '')Title" "$(printf '%38s' '')FOR 1-1-26 TO 12-31-26"
  empty 10000 9000 8000 7000 6000
  row 5000 "$(cells $W '2:- - -#')"    # 4,501: the row of 5,000, with its leader
  row 4000 "$(cells $W '1:#' '7:*')"   # 4,500: half a step below 5,000
  rows "$(cells $W '1:*' '7:*')" 3000 $LEVELS_2000 1000 950 900 850 800 750 700 650 600 550 500 450 400 350
  row 300 "$(cells $W '1:*- - -*- - - - - - - - -#')"
  rows "$(cells $W '1:*' '7:*' '25:*')" 250 200 150
  row 100 "$(cells $W '1:*- - -*- - -#' '25:*')"   # the deposit of 120.50
  rows "$(cells $W '1:*' '7:*' '13:-' '25:*')" 90 80 70 60 50 40 30 20 10
  bottom "$(cells $W '1:*' '7:*' '13:-' '25:*')"   # category 12's 0 has no bar
  labels $W "$(spread 6 'F!C!P!C!T!T!')" "$(spread 6 'O!A!H!L!R!A!')" "$(spread 6 'D!R!E!S!L!S!')" \
    "$(spread 6 ' ! ! ! ! ! !')" "$(spread 6 ' R G D G B X')" "$(spread 6 ' E A O I O  ')" \
    "$(spread 6 ' T S R S S X')"
  crt " " "    Legend here" "        Made by me"
} > "$WORK/expected"
expect_chart "HOUSE.CRT" "$DRIVES/C/HOUSE.CRT" "$WORK/expected"
case_end

# ---- three files: no leaders, "#" where bars meet ---------------------------------------------

case_begin "three files: marks and bars without leaders"
totals_file "$DRIVES/B/JAN.CTD" " 1 " " 9000 " " 3 " " 2000 " -- "1-1-26" "1-31-26"
totals_file "$DRIVES/C/FEB.CTD" " 1 " " 3000 " " 3 " "-700 " -- "2-1-26" "2-28-26"
totals_file "$DRIVES/D/MAR.CTD" " 1 " "-6000 " " 2 " " 1000 " -- "3-1-26" "3-31-26"
lb_run "$(chart_keys HOUSE JAN:B:a:A FEB:C:b:B MAR:D:c:C D "" "" "")X" "$BIN/LBGRAPH"
{
  crt "$(printf '%40s' '') " "$(printf '%40s' '')FOR 1-1-26 TO 3-31-26"
  empty 10000
  row 9000 "$(cells $W '1:#')"
  rows "$(cells $W '1:a')" 8000 7000
  row 6000 "$(cells $W '1:#')"         # the deposit of 6,000 in the bar of 9,000
  rows "$(cells $W '1:C')" 5000 4000
  row 3000 "$(cells $W '1:#')"
  row 2000 "$(cells $W '1:b' '13:#')"
  rows "$(cells $W '1:b' '13:a')" 1900 1800 1700 1600 1500 1400 1300 1200 1100
  row 1000 "$(cells $W '1:b' '7:#' '13:a')"
  rows "$(cells $W '1:b' '7:c' '13:a')" 950 900 850 800 750
  row 700 "$(cells $W '1:b' '7:c' '13:#')"
  rows "$(cells $W '1:b' '7:c' '13:B')" 650 600 550 500 450 400 350 300 250 200 150 $LEVELS_100
  bottom "$(cells $W '1:b' '7:c' '13:B')"
  labels $W "$(spread 6 'F!C!P!C!T!T!')" "$(spread 6 'O!A!H!L!R!A!')" "$(spread 6 'D!R!E!S!L!S!')" \
    "$(spread 6 ' ! ! ! ! ! !')" "$(spread 6 ' R G D G B X')" "$(spread 6 ' E A O I O  ')" \
    "$(spread 6 ' T S R S S X')"
  crt " " "    " "         "
} > "$WORK/expected"
expect_chart "MAR.CRT, named after the last file" "$DRIVES/D/MAR.CRT" "$WORK/expected"
case_end

# ---- 71 categories ----------------------------------------------------------------------------

case_begin "71 categories: one column each, every line 80 columns on the screen"
totals_file "$DRIVES/B/FULL.CTD" " 71 " " 1200 " " 1 " " 150 " " 36 " "-2.6 " -- "1-1-26" "6-30-26"
lb_run "$(chart_keys FULL FULL:B:+:= C "SEVENTY-ONE" "" "")X" "$BIN/LBGRAPH"
W=71
leader=$(for ((x = 2; x <= 70; x += 2)); do printf ' -'; done)   # columns 2, 4, ..., 70
dots=$(for ((x = 3; x <= 35; x += 2)); do printf ' -'; done)     # columns 3, 5, ..., 35
{
  crt "$(printf '%35s' '')SEVENTY-ONE" "$(printf '%35s' '')FOR 1-1-26 TO 6-30-26"
  empty $LEVELS_10000 2000 1900 1800 1700 1600 1500 1400 1300
  row 1200 "$(cells $W "1:$leader#")"
  rows "$(cells $W '71:+')" 1100 1000 950 900 850 800 750 700 650 600 550 500 450 400 350 300 250 200
  row 150 "$(cells $W '1:#' '71:+')"
  rows "$(cells $W '1:+' '71:+')" $LEVELS_100
  bottom "$(cells $W "1:+$dots#" '71:+')"   # 2.60 is above half the last step
  odd_even() {  # the label cell of odd and of even categories
    local s="" k
    for ((k = 1; k <= 71; k++)); do if ((k % 2)); then s+=$1; else s+=$2; fi; done
    printf '%s' "$s"
  }
  digits() {  # the last character of "CAT k" for odd (upper, 1) or even (lower, 0) k, else OTHER
    local s="" k
    for ((k = 1; k <= 71; k++)); do
      if (((k % 2) == $1)); then s+=${k: -1}; else s+=$2; fi
    done
    printf '%s' "$s"
  }
  labels $W "$(odd_even C '!')" "$(odd_even A '!')" "$(digits 1 '!')" "$(odd_even ' ' '!')" \
    "$(odd_even ' ' C)" "$(odd_even ' ' A)" "$(digits 0 ' ')"
  crt " " "    " "         "
} > "$WORK/expected"
expect_chart "FULL.CRT" "$DRIVES/C/FULL.CRT" "$WORK/expected"
# On the screen a line of 80 columns takes one row: the bottom row stands right above the labels.
last=$(snapshot "$SCREEN" -2)
expect_row "bottom row on the screen" "$last" 14 "     5|.+$dots#$(printf '%34s' '')+"
expect_row "first label row" "$last" 15 "        $(odd_even C '!')"
case_end

# ---- no bars: every magnitude 2.50 or less, and no entries at all ------------------------------

empty_chart() {  # HEADING_INDENT HEADING PERIOD WIDTH LABEL_ROWS...
  local indent=$1 heading=$2 period=$3 width=$4
  shift 4
  crt "$(printf '%*s' "$indent" '')$heading" "$(printf '%*s' "$indent" '')$period"
  empty $LEVELS_10000 $LEVELS_2000 $LEVELS_1000 $LEVELS_100 5
  labels "$width" "$@"
  crt " " "    " "         "
}
solo_labels=("O" "N" "E" " " " " " " " ")

case_begin "every magnitude 2.50 or less: only empty rows, no dotted row"
totals_file "$DRIVES/B/SMALL.CTD" " 1 " " 2.5 " " 1 " "-1 " -- "7-1-26" "7-31-26"
lb_run "$(chart_keys SOLO SMALL:B:*:- C "" "" "")X" "$BIN/LBGRAPH"
empty_chart 40 " " "FOR 7-1-26 TO 7-31-26" 1 "${solo_labels[@]}" > "$WORK/expected"
expect_chart "SMALL.CRT" "$DRIVES/C/SMALL.CRT" "$WORK/expected"
case_end

case_begin "a chart without entries: files that hold only their trailer"
totals_file "$DRIVES/B/NONE.CTD" -- "8-1-26" "8-31-26"
totals_file "$DRIVES/C/NONE2.CTD" -- "9-1-26" "9-30-26"
lb_run "$(chart_keys SOLO NONE:B:*:- NONE2:C:*:- C "" "" "")X" "$BIN/LBGRAPH"
empty_chart 40 " " "FOR 9-1-26 TO 9-30-26" 1 "${solo_labels[@]}" > "$WORK/expected"
expect_chart "NONE2.CRT" "$DRIVES/C/NONE2.CRT" "$WORK/expected"
case_end

# ---- the scale's segments ----------------------------------------------------------------------

# One entry in the one-column chart; its mark falls in the row named, the bar runs down from it.
case_begin "the largest magnitude picks the top of the scale"
segment_chart() {  # AMOUNT MARK_LEVEL LEVEL...(from the top, down to 10,000 excluded)
  local amount=$1 mark=$2 level marked=""
  shift 2
  totals_file "$DRIVES/B/SEG.CTD" " 1 " " $amount " -- "S" "E"
  lb_run "$(chart_keys SOLO SEG:B:*:- C "" "" "")X" "$BIN/LBGRAPH"
  {
    crt "$(printf '%40s' '') " "$(printf '%40s' '')FOR S TO E"
    for level in "$@" $LEVELS_10000 $LEVELS_2000 $LEVELS_1000 $LEVELS_100; do
      if [ "$level" = "$mark" ]; then
        row "$level" "#"
        marked=1
      elif [ -n "$marked" ]; then
        row "$level" "*"
      else
        empty "$level"
      fi
    done
    bottom "*"
    labels 1 "${solo_labels[@]}"
    crt " " "    " "         "
  } > "$WORK/expected"
  expect_chart "top for $amount" "$DRIVES/C/SEG.CRT" "$WORK/expected"
}
segment_chart 10000 10000
segment_chart 10000.01 10000 20000 18000 16000 14000 12000
segment_chart 15000 14000 20000 18000 16000 14000 12000      # half a step below 16,000
segment_chart 50000 50000 100000 90000 80000 70000 60000 50000 40000 30000 20000 18000 16000 14000 12000
segment_chart 150000 140000 200000 180000 160000 140000 120000 \
  100000 90000 80000 70000 60000 50000 40000 30000 20000 18000 16000 14000 12000
# The level 1,000,000 is wider than "######" and shows in its "%" form.
segment_chart 250000 200000 %1000000 900000 800000 700000 600000 500000 400000 300000 200000 150000 \
  100000 90000 80000 70000 60000 50000 40000 30000 20000 18000 16000 14000 12000
case_end

# ---- entries without a column ------------------------------------------------------------------

case_begin "entries whose category has no column draw nothing and write nowhere"
# Category 0 (what a record of code 0 gives), 13 (another category file's), garbage (0),
# a number far too large for any column and a negative zero.
totals_file "$DRIVES/B/ODD.CTD" " 0 " " 9000 " " 13 " "-8000 " "JUNK" " 7000 " " 2 " " 500 " \
  " 1E400 " " 5 " " -0 " " 3 " -- "1-1-26" "12-31-26"
lb_run "$(chart_keys HOUSE ODD:B:*:- C "" "" "")X" "$BIN/LBGRAPH"
W=67
{
  crt "$(printf '%40s' '') " "$(printf '%40s' '')FOR 1-1-26 TO 12-31-26"
  empty 10000
  rows "$(cells $W)" 9000 8000 7000 6000 5000 4000 3000 $LEVELS_2000 \
    1000 950 900 850 800 750 700 650 600 550
  row 500 "$(cells $W '2:- - -#')"
  rows "$(cells $W '7:*')" 450 400 350 300 250 200 150 $LEVELS_100
  bottom "$(cells $W '7:*')"
  labels $W "$(spread 6 'F!C!P!C!T!T!')" "$(spread 6 'O!A!H!L!R!A!')" "$(spread 6 'D!R!E!S!L!S!')" \
    "$(spread 6 ' ! ! ! ! ! !')" "$(spread 6 ' R G D G B X')" "$(spread 6 ' E A O I O  ')" \
    "$(spread 6 ' T S R S S X')"
  crt " " "    " "         "
} > "$WORK/expected"
expect_chart "ODD.CRT" "$DRIVES/C/ODD.CRT" "$WORK/expected"
case_end

# ---- the period of a second chart --------------------------------------------------------------

case_begin "a chart after another names no period of the one before"
totals_file "$DRIVES/B/DATED.CTD" " 1 " " 100 " -- "1-1-26" "12-31-26"
totals_file "$DRIVES/B/BROKEN.CTD" " 1 " " 100 " " 1 " " 200 "   # broken off: no trailer
lb_run "$(chart_keys SOLO DATED:B:*:- C "" "" "")$(chart_keys SOLO BROKEN:B:*:- D "" "" "")X" "$BIN/LBGRAPH"
expect_status 0
expect_eq "period line of the second chart" "$(sed -n 2p "$DRIVES/D/BROKEN.CRT")" "$(printf '%40s' '')FOR  TO "$'\r'
expect_eq "period line of the first chart" "$(sed -n 2p "$DRIVES/C/DATED.CRT")" \
  "$(printf '%40s' '')FOR 1-1-26 TO 12-31-26"$'\r'
# The pair before the end of a trailerless file is dropped: the 100 alone is drawn.
expect_eq "the row of 100" "$(grep -a '^   100|' "$DRIVES/D/BROKEN.CRT")" "   100| # "$'\r'
case_end

# ---- two files on three categories --------------------------------------------------------------

case_begin "two files on 3 categories: a shared column, leaders across a bar, the first start and last end"
printf '%s\n' FOOD X RENT '|' | lb_make categories "$DRIVES/B/THREE.CDE"
totals_file "$DRIVES/B/P1.CTD" " 1 " " 10000.01 " " 2 " " 500 " -- "S1" "E1"
totals_file "$DRIVES/B/P 2.CTD" " 1 " " 3000 " " 3 " "-150 " -- "S2" "E2"
# The second name is typed with a run of spaces; the chart file takes its folded form.
lb_run "$(chart_keys THREE P1:b:a:b 'p  2:b:c:d' C "" "" "")X" "$BIN/LBGRAPH"
W=49
L=$(cells 23 '1:- - - - - - - - - - - -')   # a leader over the columns 2 to 24
{
  crt "$(printf '%40s' '') " "$(printf '%40s' '')FOR S1 TO E2"
  empty 20000 18000 16000 14000 12000          # 10,000.01 takes the top 20,000
  row 10000 "$(cells $W '1:#')"
  rows "$(cells $W '1:a')" 9000 8000 7000 6000 5000 4000
  row 3000 "$(cells $W '1:#')"                 # the second file's 3,000 in the same column
  rows "$(cells $W '1:c')" $LEVELS_2000 1000 950 900 850 800 750 700 650 600 550
  row 500 "$(cells $W '1:c' "2:$L" '25:#')"
  rows "$(cells $W '1:c' '25:a')" 450 400 350 300 250 200
  row 150 "$(cells $W '1:c' "2:$L" '25:a' "26:$L" '49:#')"   # the leader passes the bar
  rows "$(cells $W '1:c' '25:a' '49:d')" $LEVELS_100
  bottom "$(cells $W '1:c' '25:a' '49:d')"
  labels $W "$(cells $W 1:F 25:! 49:R)" "$(cells $W 1:O 25:! 49:E)" "$(cells $W 1:D 25:! 49:T)" \
    "$(cells $W 25:!)" "$(cells $W 25:X)" "" "$(cells $W 25:X)"
  crt " " "    " "         "
} > "$WORK/expected"
expect_chart "P 2.CRT" "$DRIVES/C/P 2.CRT" "$WORK/expected"
case_end

# ---- numbers with an exponent -----------------------------------------------------------------

case_begin "totals items with an exponent: amounts and the end marker read whole"
totals_file "$DRIVES/B/EXPO.CTD" " 1 " "1E4" " 1 " "2.5D+3"
printf '7.2E1\r\n73\r\nS\r\nE\r\nX\r\n' >> "$DRIVES/B/EXPO.CTD"
lb_run "$(chart_keys SOLO EXPO:B:a:b C "" "" "")X" "$BIN/LBGRAPH"
{
  crt "$(printf '%40s' '') " "$(printf '%40s' '')FOR S TO E"
  row 10000 "#"
  rows a 9000 8000 7000 6000 5000 4000 3000   # 2,500 is half a step below 3,000
  row 2000 "#"
  rows a 1900 1800 1700 1600 1500 1400 1300 1200 1100 1000 950 900 850 800 750 700 650 600 550 500 \
    450 400 350 300 250 200 150 $LEVELS_100
  bottom a
  labels 1 O N E " " " " " " " "
  crt " " "    " "         "
} > "$WORK/expected"
expect_chart "EXPO.CRT" "$DRIVES/C/EXPO.CRT" "$WORK/expected"
case_end

# ---- a link at the chart file's name ------------------------------------------------------------

case_begin "a chart file name held by a link: the link is replaced, the file it points to is untouched"
totals_file "$DRIVES/B/LINKED.CTD" " 1 " " 100 " -- "S" "E"
printf 'kept\n' > "$WORK/outside"
ln -s "$WORK/outside" "$DRIVES/C/linked.crt"
lb_run "$(chart_keys SOLO LINKED:B:a:b C "" "" "")X" "$BIN/LBGRAPH"
expect_status 0
expect_eq "the link's target" "$(cat "$WORK/outside")" "kept"
chart=$(find "$DRIVES/C" -iname linked.crt)
expect_eq "one regular chart file" "$(find "$DRIVES/C" -iname linked.crt -type f | wc -l) $(echo "$chart" | wc -l)" "1 1"
expect_eq "its period line" "$(sed -n 2p "$chart")" "$(printf '%40s' '')FOR S TO E"$'\r'
case_end

lb_finish
