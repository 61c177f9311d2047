#!/usr/bin/env bash
# Benchmark: the sort engine, whole reports by check number, by amount, by payee name, by
# group, by category and by date, and lbexport's three forms on a full register, against reading the register
# once and against ledger on the same checks as a journal; a whole chart of three category
# totals files.
#
#   bash bench/run.sh [BUILD_DIR]
#   LB_BENCH_BASELINE=COMMIT bash bench/run.sh   # also LBSERIAL as built from COMMIT
#
# Without BUILD_DIR it builds build-bench in Release first. Results: a table on standard
# output and, when hyperfine is there, its JSON files in BUILD_DIR/bench.
set -u -o pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
records=32766
runs=20

note() { echo "bench: $*" >&2; }

# Release build of what the bench runs; the compiler's output goes to BUILD/bench-build.log.
build_release() {
  local build="$1" log="$1/bench-build.log"
  mkdir -p "$build"
  if ! { cmake -S "$root" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$build" --target lbdemo SORT.EXE -j "$(nproc)"; } > "$log" 2>&1; then
    tail -n 20 "$log" >&2
    return 1
  fi
  local program
  for program in LBSERIAL LBSUMS LBPAYEE LBKINDS LBCHRON lbexport LBGRAPH; do
    cmake --build "$build" --target "$program" -j "$(nproc)" >> "$log" 2>&1 ||
      note "$program does not build yet; its runs are skipped"
  done
}

# LBSERIAL and its SORT.EXE as built from another commit, in BUILD/baseline, from the
# commit's files exported (the repository is not touched). Prints the bin directory.
build_baseline() {
  local commit="$1" dir="$2/baseline"
  rm -rf "$dir" && mkdir -p "$dir/src"
  git -C "$root" archive "$commit" | tar -x -C "$dir/src" || return 1
  { cmake -S "$dir/src" -B "$dir/build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$dir/build" --target LBSERIAL SORT.EXE -j "$(nproc)"; } > "$dir/build.log" 2>&1 ||
    { tail -n 20 "$dir/build.log" >&2; return 1; }
  echo "$dir/build/bin"
}

# hyperfine, ledger and GNU time, installed when missing and possible.
install_tools() {
  local missing=()
  command -v hyperfine > /dev/null || missing+=(hyperfine)
  command -v ledger > /dev/null || missing+=(ledger)
  [ -x /usr/bin/time ] || missing+=(time)
  ((${#missing[@]})) || return 0
  note "needs ${missing[*]} (hyperfine times the runs, ledger is the comparison, time measures memory)"
  if [ "$(id -u)" -ne 0 ] || ! command -v apt-get > /dev/null; then
    note "not root: not installing them (sudo apt-get install ${missing[*]}); going on without them"
    return 0
  fi
  note "installing ${missing[*]} with apt-get before anything else"
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -qq "${missing[@]}" > /dev/null 2>&1 ||
    { apt-get update -qq > /dev/null 2>&1 && apt-get install -y -qq "${missing[@]}" > /dev/null 2>&1; } ||
    note "could not install ${missing[*]} (offline?); going on without them"
}

# The drive tree: A the program disk, B the full register with its support files, C empty.
make_tree() {
  local tree="$1"
  "$bin/lbdemo" disks "$tree" > /dev/null || return 1
  rm -f "$tree/B/HOUSE.LBD" "$tree/B/HOUSE.CDE"
  "$bin/lbdemo" register "$tree/B/BIG.LBD" "$records" > /dev/null || return 1
  "$bin/lbdemo" disks "$work/house" > /dev/null || return 1
  cp "$work/house/B/HOUSE.CDE" "$tree/B/BIG.CDE"
  # FILEDATE: record 1 " 3", record 2 blank, record 3 the period of B:BIG.
  printf '%-10s%-8s%-8s' " 3" "1-01-26" "12-31-26" > "$tree/B/FILEDATE"
  printf '%26s' "" >> "$tree/B/FILEDATE"
  printf '%-10s%-8s%-8s' "B:BIG" "1-01-26" "12-31-26" >> "$tree/B/FILEDATE"
  # Three category totals files of 48 entries each for the 71 categories of BIG.CDE.
  local file k
  for file in T1 T2 T3; do
    for ((k = 1; k <= 48; k++)); do
      printf ' %d \r\n %d.%02d \r\n' "$k" $(((k * 137 + ${#file} * 31) % 9000 - 1500)) $((k % 100))
    done > "$tree/B/$file.CTD"
    printf '72\r\n73\r\n1-01-26\r\n12-31-26\r\nX\r\n' >> "$tree/B/$file.CTD"
  done
  printf '%s\r\n' '2\A\C\B\BIG.LBD\C\NEWSORT\0\53\N\N\C\1\8\A\D\17\19\A\A\0\N\D\1\8\D\L\1\0' \
    > "$tree/A/\$\$\$\$\$\$\$\$.PRM"
}

# Median wall time in ms of a bash command: hyperfine when there, else a timed loop.
# The quickest run's time goes to $work/min, for the row that shows the median.
median_ms() {
  local name="$1" command="$2"
  echo "-" > "$work/min"
  if command -v hyperfine > /dev/null; then
    local json="$results/$name.json"
    hyperfine --shell=bash --warmup 3 --min-runs 10 --style basic --export-json "$json" \
      "$command" > /dev/null 2>&1 || return 1
    local seconds quickest
    seconds="$(sed -n 's/.*"median": *\([0-9.eE+-]*\).*/\1/p' "$json" | head -1)"
    quickest="$(sed -n 's/.*"min": *\([0-9.eE+-]*\).*/\1/p' "$json" | head -1)"
    awk -v s="$quickest" 'BEGIN { printf "%.2f\n", s * 1000 }' > "$work/min"
    awk -v s="$seconds" 'BEGIN { printf "%.2f", s * 1000 }'
    return 0
  fi
  local i start end times=()
  bash -c "$command" > /dev/null 2>&1
  for ((i = 0; i < runs; i++)); do
    start="$(date +%s%N)"
    bash -c "$command" > /dev/null 2>&1
    end="$(date +%s%N)"
    times+=($((end - start)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk 'NR == 1 { printf "%.2f\n", $1 / 1e6 }' > "$work/min"
  printf '%s\n' "${times[@]}" | sort -n |
    awk '{ t[NR] = $1 } END { m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
                            printf "%.2f", m / 1e6 }'
}

# Peak resident memory in KB of a bash command's own program (GNU time), or "-".
peak_kb() {
  local command="$1"
  [ -x /usr/bin/time ] || { echo "-"; return; }
  rm -f "$work/peak"
  bash -c "$command" > /dev/null 2>&1 # the command runs its program under /usr/bin/time
  tail -n 1 "$work/peak" 2> /dev/null || echo "-"
}

# A measure, its median, the quickest run of the median just measured, its peak memory.
row() { printf '%-34s %12s %10s %10s\n' "$1" "$2" "$(cat "$work/min" 2> /dev/null || echo -)" "$3"; }

# What the bench needs is said, and installed, before it builds or runs anything.
install_tools
build="${1:-}"
if [ -z "$build" ]; then
  build="$root/build-bench"
  note "building the programs in Release in $build"
  build_release "$build" || { note "build failed"; exit 1; }
fi
bin="$build/bin"
[ -x "$bin/lbdemo" ] && [ -x "$bin/SORT.EXE" ] || { note "no lbdemo or SORT.EXE in $bin"; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
results="$build/bench"
mkdir -p "$results"
tree="$work/tree"
make_tree "$tree" || { note "could not make the drive tree"; exit 1; }

q() { printf '%q' "$1"; }
timed="/usr/bin/time -f %M -o $(q "$work/peak")"
sort_cmd="LBDRIVES=$(q "$tree") $(q "$bin/SORT.EXE")"
floor_cmd="cat $(q "$tree/B/BIG.LBD") > /dev/null"
serial_keys="printf '\\rBIG\\rBBIG\\rCX'"
serial_cmd="$serial_keys | LBDRIVES=$(q "$tree") $(q "$bin/LBSERIAL")"
serial_timed="$serial_keys | LBDRIVES=$(q "$tree") $timed $(q "$bin/LBSERIAL")"
# LBKINDS: category file, register, drive, report drive C, disk, X.
kinds_keys="printf '\\rBIG\\rBIG\\rBCDX'"
kinds_cmd="$kinds_keys | LBDRIVES=$(q "$tree") $(q "$bin/LBKINDS")"
kinds_timed="$kinds_keys | LBDRIVES=$(q "$tree") $timed $(q "$bin/LBKINDS")"
chart_keys="printf '\\rBIG\\rT1\\rB*-YT2\\rB+=YT3\\rBxoNCEXPENSES 2026\\rBENCH\\rLEGEND\\rX'"
chart_cmd="$chart_keys | LBDRIVES=$(q "$tree") $(q "$bin/LBGRAPH")"
chart_timed="$chart_keys | LBDRIVES=$(q "$tree") $timed $(q "$bin/LBGRAPH")"
journal="$work/BIG.journal"
ledger_cmd="ledger -f $(q "$journal") register > /dev/null"
ledger_balance_cmd="ledger -f $(q "$journal") balance > /dev/null"
ledger_by_account_cmd="ledger -f $(q "$journal") register -S account > /dev/null"

echo "register: $records checks and deposits and the end marker ($(wc -c < "$tree/B/BIG.LBD") bytes)"
printf '%-34s %12s %10s %10s\n' "measure" "median ms" "min ms" "peak KB"
echo "load average: $(cut -d ' ' -f 1-3 /proc/loadavg)"

# (1) The sort engine alone: it must list every record, the end marker last.
if bash -c "$sort_cmd" > /dev/null 2>&1 && [ "$(wc -l < "$tree/C/NEWSORT")" -eq $((records + 1)) ]; then
  row "SORT.EXE alone" "$(median_ms sort "$sort_cmd")" "$(peak_kb "LBDRIVES=$(q "$tree") $timed $(q "$bin/SORT.EXE")")"
else
  note "SORT.EXE failed or NEWSORT is incomplete; skipped"
fi

# (2) Reading the register once: the floor.
row "read BIG.LBD once (floor)" "$(median_ms floor "$floor_cmd")" "-"

# (3) A whole scripted check-number report: exit status 0 and C:BIG.NBR written.
serial_ms=""
if [ ! -x "$bin/LBSERIAL" ]; then
  note "no $bin/LBSERIAL yet; the report run is skipped"
elif bash -c "$serial_cmd" > /dev/null 2>&1 && [ -f "$tree/C/BIG.NBR" ]; then
  serial_ms="$(median_ms lbserial "$serial_cmd")"
  row "LBSERIAL whole report" "$serial_ms" "$(peak_kb "$serial_timed")"
else
  note "LBSERIAL did not end with status 0 and C:BIG.NBR; skipped"
fi

# (3a) The same report by LBSERIAL as built from the baseline commit, in the same run,
# and this tree's LBSERIAL once more after it.
if [ -n "${LB_BENCH_BASELINE:-}" ] && [ -n "$serial_ms" ]; then
  if baseline_bin="$(build_baseline "$LB_BENCH_BASELINE" "$build")"; then
    baseline_cmd="$serial_keys | LBDRIVES=$(q "$tree") $(q "$baseline_bin/LBSERIAL")"
    baseline_timed="$serial_keys | LBDRIVES=$(q "$tree") $timed $(q "$baseline_bin/LBSERIAL")"
    cp "$tree/C/BIG.NBR" "$work/BIG.NBR.new"
    if bash -c "$baseline_cmd" > /dev/null 2>&1 && cmp -s "$tree/C/BIG.NBR" "$work/BIG.NBR.new"; then
      baseline_ms="$(median_ms lbserial_baseline "$baseline_cmd")"
      row "LBSERIAL at $(git -C "$root" rev-parse --short "$LB_BENCH_BASELINE")" "$baseline_ms" \
        "$(peak_kb "$baseline_timed")"
      row "LBSERIAL (this tree, again)" "$(median_ms lbserial_again "$serial_cmd")" "-"
    else
      note "LBSERIAL at $LB_BENCH_BASELINE failed or wrote a different C:BIG.NBR; skipped"
    fi
  else
    note "could not build LBSERIAL at $LB_BENCH_BASELINE; skipped"
  fi
fi

# (3b) A whole scripted category report: exit status 0, C:BIG.CAT and B:BIG.CTD written.
kinds_ms=""
if [ ! -x "$bin/LBKINDS" ]; then
  note "no $bin/LBKINDS yet; the category report run is skipped"
elif rm -f "$tree/B/BIG.CTD" && bash -c "$kinds_cmd" > /dev/null 2>&1 && [ -f "$tree/C/BIG.CAT" ] &&
  [ "$(tail -n 1 "$tree/B/BIG.CTD")" = $'X\r' ]; then
  kinds_ms="$(median_ms lbkinds "$kinds_cmd")"
  row "LBKINDS whole report" "$kinds_ms" "$(peak_kb "$kinds_timed")"
else
  note "LBKINDS did not end with status 0, C:BIG.CAT and a whole B:BIG.CTD; skipped"
fi

# (4) lbexport in each form, to a file: exit status 0 and the file written.
for format in ledger qif csv; do
  out="$work/BIG.$format"
  export_cmd="LBDRIVES=$(q "$tree") $(q "$bin/lbexport") --format $format B:BIG -o $(q "$out") 2> /dev/null"
  export_timed="LBDRIVES=$(q "$tree") $timed $(q "$bin/lbexport") --format $format B:BIG -o $(q "$out")"
  if [ ! -x "$bin/lbexport" ]; then
    note "no $bin/lbexport; its runs are skipped"
    break
  elif bash -c "$export_cmd" && [ -s "$out" ]; then
    row "lbexport --format $format" "$(median_ms "lbexport-$format" "$export_cmd")" "$(peak_kb "$export_timed")"
  else
    note "lbexport --format $format failed; skipped"
  fi
done

# A whole scripted chart of three totals files (71 categories): status 0 and C:T3.CRT.
if [ ! -x "$bin/LBGRAPH" ]; then
  note "no $bin/LBGRAPH yet; the chart run is skipped"
elif bash -c "$chart_cmd" > /dev/null 2>&1 && [ -f "$tree/C/T3.CRT" ]; then
  row "LBGRAPH whole chart (3 files)" "$(median_ms lbgraph "$chart_cmd")" "$(peak_kb "$chart_timed")"
else
  note "LBGRAPH did not end with status 0 and C:T3.CRT; skipped"
fi

# (5) ledger on the same checks as lbexport's journal.
ledger_ms=""
ledger_balance_ms=""
ledger_by_account_ms=""
if ! command -v ledger > /dev/null; then
  note "no ledger; its run is skipped"
elif [ -x "$bin/lbexport" ] &&
  LBDRIVES="$tree" "$bin/lbexport" B:BIG -o "$journal" 2> /dev/null && bash -c "$ledger_cmd"; then
  ledger_ms="$(median_ms ledger "$ledger_cmd")"
  row "ledger register (same checks)" "$ledger_ms" "$(peak_kb "$timed ledger -f $(q "$journal") register")"
  ledger_balance_ms="$(median_ms ledger_balance "$ledger_balance_cmd")"
  row "ledger balance" "$ledger_balance_ms" "$(peak_kb "$timed ledger -f $(q "$journal") balance")"
  ledger_by_account_ms="$(median_ms ledger_by_account "$ledger_by_account_cmd")"
  row "ledger register -S account" "$ledger_by_account_ms" \
    "$(peak_kb "$timed ledger -f $(q "$journal") register -S account")"
else
  note "ledger refused the journal; skipped"
fi

if [ -n "$serial_ms" ] && [ -n "$ledger_ms" ]; then
  awk -v l="$ledger_ms" -v s="$serial_ms" 'BEGIN { printf "ratio ledger / LBSERIAL: %.1f\n", l / s }'
fi

# (6) Whole scripted reports by payee name and by group (exit status 0 and the report file
# written), and ledger's register sorted by payee on the same journal.
payee_sorted_ms=""
if command -v ledger > /dev/null && [ -f "$journal" ]; then
  payee_sorted_cmd="ledger -f $(q "$journal") register -S payee > /dev/null"
  if bash -c "$payee_sorted_cmd"; then
    payee_sorted_ms="$(median_ms ledger_by_payee "$payee_sorted_cmd")"
    row "ledger register -S payee" "$payee_sorted_ms" \
      "$(peak_kb "$timed ledger -f $(q "$journal") register -S payee")"
  fi
fi
for kind in N G; do
  ext=NME label="LBPAYEE by payee name"
  [ "$kind" = G ] && ext=GRP label="LBPAYEE by group"
  if [ ! -x "$bin/LBPAYEE" ]; then
    note "no $bin/LBPAYEE yet; its runs are skipped"
    break
  fi
  payee_keys="printf '\\rBIG\\rBBIG\\rC${kind}DX'"
  payee_cmd="$payee_keys | LBDRIVES=$(q "$tree") $(q "$bin/LBPAYEE")"
  payee_timed="$payee_keys | LBDRIVES=$(q "$tree") $timed $(q "$bin/LBPAYEE")"
  rm -f "$tree/C/BIG.$ext"
  if bash -c "$payee_cmd" > /dev/null 2>&1 && [ -f "$tree/C/BIG.$ext" ]; then
    payee_ms="$(median_ms "lbpayee_$ext" "$payee_cmd")"
    row "$label whole report" "$payee_ms" "$(peak_kb "$payee_timed")"
    [ -n "$payee_sorted_ms" ] && awk -v l="$payee_sorted_ms" -v s="$payee_ms" -v k="$label" \
      'BEGIN { printf "ratio ledger -S payee / %s: %.1f\n", k, l / s }'
  else
    note "$label did not end with status 0 and C:BIG.$ext; skipped"
  fi
done

# The category report against ledger's balance and its register sorted by account.
for pair in "balance:$ledger_balance_ms" "register -S account:$ledger_by_account_ms"; do
  [ -n "${pair#*:}" ] && [ -n "$kinds_ms" ] && awk -v l="${pair#*:}" -v s="$kinds_ms" -v w="${pair%%:*}" \
    'BEGIN { printf "ratio ledger %s / LBKINDS: %.1f\n", w, l / s }'
done

# (7) A whole scripted date report with a beginning balance (exit status 0 and C:BIG.DTE
# written), against ledger's plain register on the same journal, measured above.
if [ ! -x "$bin/LBCHRON" ]; then
  note "no $bin/LBCHRON yet; its run is skipped"
else
  chron_keys="printf '\\rBIG\\rBBIG\\rCD1500\\rX'"
  chron_cmd="$chron_keys | LBDRIVES=$(q "$tree") $(q "$bin/LBCHRON")"
  chron_timed="$chron_keys | LBDRIVES=$(q "$tree") $timed $(q "$bin/LBCHRON")"
  rm -f "$tree/C/BIG.DTE"
  if bash -c "$chron_cmd" > /dev/null 2>&1 && [ -f "$tree/C/BIG.DTE" ]; then
    chron_ms="$(median_ms lbchron "$chron_cmd")"
    row "LBCHRON whole report" "$chron_ms" "$(peak_kb "$chron_timed")"
    [ -n "$ledger_ms" ] && awk -v l="$ledger_ms" -v s="$chron_ms" \
      'BEGIN { printf "ratio ledger register / LBCHRON: %.1f\n", l / s }'
  else
    note "LBCHRON did not end with status 0 and C:BIG.DTE; skipped"
  fi
fi

# (8) A whole scripted amount report (exit status 0 and C:BIG.AMD written), and ledger's
# register sorted by amount on the same journal.
amount_sorted_ms=""
if [ -n "$ledger_ms" ]; then
  amount_sorted_cmd="ledger -f $(q "$journal") register -S amount > /dev/null"
  if bash -c "$amount_sorted_cmd"; then
    amount_sorted_ms="$(median_ms ledger_by_amount "$amount_sorted_cmd")"
    row "ledger register -S amount" "$amount_sorted_ms" \
      "$(peak_kb "$timed ledger -f $(q "$journal") register -S amount")"
  fi
fi
if [ ! -x "$bin/LBSUMS" ]; then
  note "no $bin/LBSUMS yet; its run is skipped"
else
  sums_keys="printf '\\rBIG\\rBBIG\\rCX'"
  sums_cmd="$sums_keys | LBDRIVES=$(q "$tree") $(q "$bin/LBSUMS")"
  sums_timed="$sums_keys | LBDRIVES=$(q "$tree") $timed $(q "$bin/LBSUMS")"
  rm -f "$tree/C/BIG.AMD"
  if bash -c "$sums_cmd" > /dev/null 2>&1 && [ -f "$tree/C/BIG.AMD" ]; then
    sums_ms="$(median_ms lbsums "$sums_cmd")"
    row "LBSUMS whole report" "$sums_ms" "$(peak_kb "$sums_timed")"
    [ -n "$amount_sorted_ms" ] && awk -v l="$amount_sorted_ms" -v s="$sums_ms" \
      'BEGIN { printf "ratio ledger -S amount / LBSUMS: %.1f\n", l / s }'
    [ -n "$ledger_ms" ] && awk -v l="$ledger_ms" -v s="$sums_ms" \
      'BEGIN { printf "ratio ledger register / LBSUMS: %.1f\n", l / s }'
  else
    note "LBSUMS did not end with status 0 and C:BIG.AMD; skipped"
  fi
fi

command -v hyperfine > /dev/null && echo "hyperfine results: $results" ||
  echo "timed by a loop of $runs runs (bash start-up included)"
