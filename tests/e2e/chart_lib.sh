# Helpers of the LBGRAPH end-to-end scripts; sourced after lib.sh, never run.
#
#   chart_keys CDE TOTALS... CHART HEADING CREATION LEGEND
#                       the keys of one whole chart from the chart menu's Enter: each TOTALS is
#                       NAME:DRIVE:CHECK:DEPOSIT ("Y" between files, "N" after the last)
#   totals_file PATH [CODE AMOUNT]... [-- START END]
#                       a totals file: one pair per category, then the trailer when "--" is given
#   crt LINE...          lines ended by CR LF
#   cells WIDTH COL:TEXT...      WIDTH blanks with each TEXT placed from its column
#   spread SPACING TEXT          the characters of TEXT one SPACING apart from column 1
#   row LEVEL CELLS      a chart row: the level in six columns, "|", a blank, the cells, a blank
#   rows CELLS LEVEL...  the same row for each level
#   empty LEVEL...       rows before the first mark: the level, "|" and a blank
#   bottom CELLS         the bottom row: "     5|.", each cell followed by a backspace and a
#                        dot, a blank
#   labels WIDTH ROW1 ... ROW7   the seven label rows, each 8 blanks, the cells and a blank

# The levels of the scale that every chart ends with, from 10,000 down to 10.
LEVELS_10000="10000 9000 8000 7000 6000 5000 4000 3000"
LEVELS_2000="2000 1900 1800 1700 1600 1500 1400 1300 1200 1100"
LEVELS_1000="1000 950 900 850 800 750 700 650 600 550 500 450 400 350 300 250 200 150"
LEVELS_100="100 90 80 70 60 50 40 30 20 10"

chart_keys() {
  local cde=$1 keys
  shift
  keys="\r$cde\r"
  local n=$(($# - 4)) i spec name drive check deposit
  for ((i = 1; i <= n; i++)); do
    spec=$1
    shift
    IFS=: read -r name drive check deposit <<<"$spec"
    keys+="$name\r$drive$check$deposit"
    if ((i < n)); then keys+="Y"; else keys+="N"; fi
  done
  keys+="$1$2\r$3\r$4\r"
  printf '%s' "$keys"
}

totals_file() {
  local path=$1
  shift
  : > "$path"
  while [ $# -gt 0 ]; do
    if [ "$1" = "--" ]; then
      printf '72\r\n73\r\n%s\r\n%s\r\nX\r\n' "$2" "$3" >> "$path"
      return
    fi
    printf '%s\r\n%s\r\n' "$1" "$2" >> "$path"
    shift 2
  done
}

crt() { printf '%s\r\n' "$@"; }

cells() {
  local width=$1 s p col text
  shift
  s=$(printf '%*s' "$width" '')
  for p in "$@"; do
    col=${p%%:*}
    text=${p#*:}
    s="${s:0:col-1}$text${s:col-1+${#text}}"
  done
  printf '%s' "$s"
}

spread() {
  local spacing=$1 text=$2 s="" i
  for ((i = 0; i < ${#text}; i++)); do
    s+="${text:i:1}"
    ((i < ${#text} - 1)) && s+=$(printf '%*s' $((spacing - 1)) '')
  done
  printf '%s' "$s"
}

row() { printf '%6s| %s \r\n' "$1" "$2"; }

rows() {
  local cells=$1 level
  shift
  for level in "$@"; do row "$level" "$cells"; done
}

empty() {
  local level
  for level in "$@"; do printf '%6s| \r\n' "$level"; done
}

bottom() {
  local i
  printf '     5|.'
  for ((i = 0; i < ${#1}; i++)); do printf '%s\b.' "${1:i:1}"; done
  printf ' \r\n'
}

labels() {
  local width=$1 r
  shift
  for r in "$@"; do printf '        %s \r\n' "$(cells "$width" "1:$r")"; done
}
