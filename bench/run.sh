#!/usr/bin/env bash
# Benchmark: the sort engine, whole reports by check number, by amount, by payee name, by
# group, by category and by date, lbexport's three forms and lbimport of lbexport's CSV on a
# full register, against reading the register
# once and against ledger on the same checks as a journal; a whole chart of three category
# totals files.
#
#   bash bench/run.sh [BUILD_DIR]
#   LB_BENCH_BASELINE=COMMIT bash bench/run.sh   # also SORT.EXE and every report as built
#                                                # from COMMIT, each beside this tree's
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
  for program in LBSERIAL LBSUMS LBPAYEE LBKINDS LBCHRON lbexport lbimport LBGRAPH; do
    cmake --build "$build" --target "$program" -j "$(nproc)" >> "$log" 2>&1 ||
      note "$program does not build yet; its runs are skipped"
  done
}

# The report programs and their SORT.EXE as built from another commit, in BUILD/baseline, from the
# commit's files exported (the repository is not touched). Prints the bin directory.
build_baseline() {
  local commit="$1" dir="$2/baseline"
  rm -rf "$dir" && mkdir -p "$dir/src"
  git -C "$root" archive "$commit" | tar -x -C "$dir/src" || return 1
  { cmake -S "$dir/src" -B "$dir/build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$dir/build" --target LBSERIAL LBSUMS LBCHRON LBPAYEE LBKINDS SORT.EXE -j "$(nproc)"; } > "$dir/build.log" 2>&1 ||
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
  write_sort_request "$tree"
}

# The sort request that SORT.EXE alone runs (the reports write their own over it).
write_sort_request() {
  printf '%s\r\n' '2\A\C\B\BIG.LBD\C\NEWSORT\0\53\N\N\C\1\8\A\D\17\19\A\A\0\N\D\1\8\D\L\1\0' \
    > "$1/A/\$\$\$\$\$\$\$\$.PRM"
}

# The median in ms of the run times (in seconds, one a line) on standard input, and the
# quickest into $work/min.
median_of() {
  sort -n | awk -v min="$work/min" '{ t[NR] = $1 * 1000 }
    END { printf "%.2f\n", t[1] > min
          m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.2f", m }'
}

# One timed run of a bash command: its wall time in seconds.
timed_run() {
  local start end
  sync
  start=$EPOCHREALTIME
  eval "$1" > /dev/null 2>&1
  end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}

# Median wall time in ms of a bash command: hyperfine when there, else a timed loop.
# The quickest run's time goes to $work/min, for the row that shows the median.
# Each run starts with nothing left for the disk to write (sync, untimed), as a run
# does after the seconds between two reports: a program that leaves its files unsynced
# would otherwise have their writing land in the runs after it, its own or another's.
median_ms() {
  local name="$1" command="$2"
  echo "-" > "$work/min"
  if command -v hyperfine > /dev/null; then
    local json="$results/$name.json"
    hyperfine --shell=bash --warmup 3 --min-runs 10 --prepare sync --style basic --export-json "$json" \
      "$command" > /dev/null 2>&1 || return 1
    local seconds quickest
    seconds="$(sed -n 's/.*"median": *\([0-9.eE+-]*\).*/\1/p' "$json" | head -1)"
    quickest="$(sed -n 's/.*"min": *\([0-9.eE+-]*\).*/\1/p' "$json" | head -1)"
    awk -v s="$quickest" 'BEGIN { printf "%.2f\n", s * 1000 }' > "$work/min"
    awk -v s="$seconds" 'BEGIN { printf "%.2f", s * 1000 }'
    return 0
  fi
  local i
  bash -c "$command" > /dev/null 2>&1
  for ((i = 0; i < runs; i++)); do timed_run "bash -c $(q "$command")"; done | median_of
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
# LBKINDS: category file, register, drive, report drive C, disk, X.
kinds_keys="printf '\\rBIG\\rBIG\\rBCDX'"
chart_keys="printf '\\rBIG\\rT1\\rB*-YT2\\rB+=YT3\\rBxoNCEXPENSES 2026\\rBENCH\\rLEGEND\\rX'"
chart_cmd="$chart_keys | LBDRIVES=$(q "$tree") $(q "$bin/LBGRAPH")"
chart_timed="$chart_keys | LBDRIVES=$(q "$tree") $timed $(q "$bin/LBGRAPH")"
journal="$work/BIG.journal"

# Rows go to fd 3 (standard output) also from inside the functions whose output is a median.
exec 3>&1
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

# A whole scripted report: PROGRAM with KEYS on the tree must end with status 0 and leave
# CHECK (a test of the files it wrote); then its median and peak make a row. Prints the
# median, or nothing when the run was skipped.
#
#   report_ms LABEL NAME PROGRAM KEYS CHECK
report_ms() {
  local label="$1" name="$2" program="$3" keys="$4" check="$5" cmd ms
  if [ ! -x "$bin/$program" ]; then
    note "no $bin/$program yet; $label is skipped"
    return 0
  fi
  cmd="$keys | LBDRIVES=$(q "$tree") $(q "$bin/$program")"
  if bash -c "$cmd" > /dev/null 2>&1 && eval "$check"; then
    ms="$(median_ms "$name" "$cmd")"
    row "$label" "$ms" "$(peak_kb "$keys | LBDRIVES=$(q "$tree") $timed $(q "$bin/$program")")" >&3
    echo "$ms"
  else
    note "$label did not end with status 0 and its files; skipped"
  fi
}

# ledger with ARGS on the journal of the same checks: its median and peak make a row.
# Prints the median, or nothing when ledger or the journal is missing.
ledger_ms() {
  local label="$1" name="$2" args="$3" cmd ms
  command -v ledger > /dev/null && [ -f "$journal" ] || return 0
  cmd="ledger -f $(q "$journal") $args > /dev/null"
  bash -c "$cmd" || return 0
  ms="$(median_ms "$name" "$cmd")"
  row "$label" "$ms" "$(peak_kb "$timed ledger -f $(q "$journal") $args")" >&3
  echo "$ms"
}

# "ratio A / B: N" when both medians are there.
ratio() {
  [ -n "$2" ] && [ -n "$4" ] && awk -v a="$2" -v b="$4" -v na="$1" -v nb="$3" \
    'BEGIN { printf "ratio %s / %s: %.2f\n", na, nb, a / b }' >&3
  return 0
}

# (3) Whole scripted reports, each with its report file (LBKINDS also with a whole
# B:BIG.CTD).
serial_ms="$(report_ms "LBSERIAL whole report" lbserial LBSERIAL "$serial_keys" \
  '[ -f "$tree/C/BIG.NBR" ]')"

rm -f "$tree/B/BIG.CTD"
kinds_ms="$(report_ms "LBKINDS whole report" lbkinds LBKINDS "$kinds_keys" \
  '[ -f "$tree/C/BIG.CAT" ] && [ "$(tail -n 1 "$tree/B/BIG.CTD")" = $'"'"'X\r'"'"' ]')"

# (4) lbexport in each form, to a file: exit status 0 and the file written.
for format in ledger qif csv; do
  out="$work/BIG.$format"
  export_cmd="LBDRIVES=$(q "$tree") $(q "$bin/lbexport") --format $format B:BIG -o $(q "$out") 2> /dev/null"
  export_timed="LBDRIVES=$(q "$tree") $timed $(q "$bin/lbexport") --format $format B:BIG -o $(q "$out")"
  if [ ! -x "$bin/lbexport" ]; then
    note "no $bin/lbexport; its runs are skipped"
    break
  elif bash -c "$export_cmd" && [ -s "$out" ]; then
    export_ms="$(median_ms "lbexport-$format" "$export_cmd")"
    [ "$format" = csv ] && export_csv_ms=$export_ms
    row "lbexport --format $format" "$export_ms" "$(peak_kb "$export_timed")"
  else
    note "lbexport --format $format failed; skipped"
  fi
done

# (4a) lbimport of that CSV (every record of the register) into a new tree, against lbexport
# writing it: status 0 and the register of as many records, its end marker after them.
csv="$work/BIG.csv"
imported="$work/imported"
import_cmd="rm -rf $(q "$imported") && $(q "$bin/lbimport") --new-tree $(q "$imported") B:BIG $(q "$csv") 2> /dev/null"
if [ ! -x "$bin/lbimport" ] || [ ! -s "$csv" ]; then
  note "no $bin/lbimport or no CSV from lbexport; the import run is skipped"
elif bash -c "$import_cmd" && [ "$(stat -c %s "$imported/B/BIG.LBD")" = "$(stat -c %s "$tree/B/BIG.LBD")" ]; then
  import_ms="$(median_ms lbimport "$import_cmd")"
  row "lbimport of lbexport's CSV" "$import_ms" \
    "$(peak_kb "rm -rf $(q "$imported"); $timed $(q "$bin/lbimport") --new-tree $(q "$imported") B:BIG $(q "$csv")")"
  ratio "lbimport" "$import_ms" "lbexport --format csv" "${export_csv_ms:-}"
else
  note "lbimport did not make a register of every record; skipped"
fi

# (4b) lbimport --append of 100 new rows onto a register of 32,000 records: each run puts the
# register back as it was first (a copy, in the time), so that every run adds the 100.
appended="$work/appended"
if [ -x "$bin/lbimport" ] && rm -rf "$appended" && "$bin/lbdemo" disks "$appended" > /dev/null &&
  "$bin/lbdemo" register "$work/append-base.LBD" 32000 > /dev/null; then
  cp "$appended/B/HOUSE.CDE" "$appended/B/BIG.CDE"
  python3 -c 'print("Date,Description,Amount,Category"); [print(f"03/{d % 28 + 1:02d}/2027,NEW PAYEE {d},-{d}.25,HOME MORTGAGE PAYMENT") for d in range(100)]' > "$work/append.csv"
  restore="cp $(q "$work/append-base.LBD") $(q "$appended/B/BIG.LBD")"
  append_args="--drive-dir $(q "$appended") --format csv --append B:BIG $(q "$work/append.csv")"
  append_cmd="$restore && $(q "$bin/lbimport") $append_args 2> /dev/null"
  if bash -c "$append_cmd" && [ "$(stat -c %s "$appended/B/BIG.LBD")" = "$((32101 * 53))" ]; then
    row "lbimport --append 100 onto 32,000" "$(median_ms lbimport-append "$append_cmd")" \
      "$(peak_kb "$restore; $timed $(q "$bin/lbimport") $append_args")"
  else
    note "lbimport --append did not add the 100 records; skipped"
  fi
else
  note "no $bin/lbimport, or no register for the append; the append run is skipped"
fi

# (4c) lbimport of the same records as a bank's CSV: its layout found from the file against
# the same import with every option given (the ratio is held within 1.2).
bank_csv="$work/BIG-bank.csv"
if [ -x "$bin/lbimport" ] && [ -s "$csv" ] && python3 - "$csv" "$bank_csv" << 'EOF_BANK' 2> /dev/null; then
import csv, sys
rows = csv.DictReader(open(sys.argv[1], encoding="utf-8", newline=""))
with open(sys.argv[2], "w", encoding="utf-8", newline="") as out:
    w = csv.writer(out, lineterminator="\n")
    w.writerow(["Date", "Description", "Check Number", "Amount", "Category", "Memo"])
    for r in rows:
        if r["status"] == "rejected" or not r["iso_date"]:
            continue
        y, m, d = r["iso_date"].split("-")
        amount = -float(r["amount"])
        w.writerow([f"{m}/{d}/{y}", r["payee"].strip(), r["check_number"], f"{amount:.2f}",
                    r["category_name"], r["description"]])
EOF_BANK
  bank_cmd() { echo "rm -rf $(q "$imported") && $(q "$bin/lbimport") $1 --new-tree $(q "$imported") B:BIG $(q "$bank_csv") 2> /dev/null"; }
  given="--format csv --separator , --date Date --payee Description --check 'Check Number' --amount Amount"
  given="$given --category Category --memo Memo --date-format %m/%d/%Y --decimal-point"
  if bash -c "$(bank_cmd "")"; then
    found_ms="$(median_ms lbimport-found "$(bank_cmd "")")"
    row "lbimport of a bank's CSV, found" "$found_ms" "-"
    given_ms="$(median_ms lbimport-given "$(bank_cmd "$given")")"
    row "lbimport of a bank's CSV, given" "$given_ms" "-"
    ratio "lbimport found" "$found_ms" "lbimport given" "$given_ms"
  else
    note "lbimport did not import the bank's CSV; skipped"
  fi
fi

# A whole scripted chart of three totals files (71 categories): status 0 and C:T3.CRT.
if [ ! -x "$bin/LBGRAPH" ]; then
  note "no $bin/LBGRAPH yet; the chart run is skipped"
elif bash -c "$chart_cmd" > /dev/null 2>&1 && [ -f "$tree/C/T3.CRT" ]; then
  row "LBGRAPH whole chart (3 files)" "$(median_ms lbgraph "$chart_cmd")" "$(peak_kb "$chart_timed")"
else
  note "LBGRAPH did not end with status 0 and C:T3.CRT; skipped"
fi

# (5) ledger on the same checks, as lbexport's journal, against the reports.
if ! command -v ledger > /dev/null; then
  note "no ledger; its runs are skipped"
elif ! { [ -x "$bin/lbexport" ] && LBDRIVES="$tree" "$bin/lbexport" B:BIG -o "$journal" 2> /dev/null; }; then
  note "no journal from lbexport; ledger's runs are skipped"
fi
ledger_register_ms="$(ledger_ms "ledger register (same checks)" ledger register)"
ledger_balance_ms="$(ledger_ms "ledger balance" ledger_balance balance)"
ledger_by_account_ms="$(ledger_ms "ledger register -S account" ledger_by_account "register -S account")"
ratio "ledger" "$ledger_register_ms" "LBSERIAL" "$serial_ms"
ratio "ledger balance" "$ledger_balance_ms" "LBKINDS" "$kinds_ms"
ratio "ledger register -S account" "$ledger_by_account_ms" "LBKINDS" "$kinds_ms"

# (6) Reports by payee name and by group, against ledger's register sorted by payee.
ledger_by_payee_ms="$(ledger_ms "ledger register -S payee" ledger_by_payee "register -S payee")"
for kind in N G; do
  ext=NME label="LBPAYEE by payee name"
  [ "$kind" = G ] && ext=GRP label="LBPAYEE by group"
  rm -f "$tree/C/BIG.$ext"
  payee_ms="$(report_ms "$label whole report" "lbpayee_$ext" LBPAYEE \
    "printf '\\rBIG\\rBBIG\\rC${kind}DX'" "[ -f \"\$tree/C/BIG.$ext\" ]")"
  ratio "ledger -S payee" "$ledger_by_payee_ms" "$label" "$payee_ms"
done

# (7) A date report with a beginning balance, against ledger's plain register.
rm -f "$tree/C/BIG.DTE"
chron_ms="$(report_ms "LBCHRON whole report" lbchron LBCHRON "printf '\\rBIG\\rBBIG\\rCD1500\\rX'" \
  '[ -f "$tree/C/BIG.DTE" ]')"
ratio "ledger register" "$ledger_register_ms" "LBCHRON" "$chron_ms"

# (8) An amount report, against ledger's register sorted by amount.
ledger_by_amount_ms="$(ledger_ms "ledger register -S amount" ledger_by_amount "register -S amount")"
rm -f "$tree/C/BIG.AMD"
sums_ms="$(report_ms "LBSUMS whole report" lbsums LBSUMS "$serial_keys" '[ -f "$tree/C/BIG.AMD" ]')"
ratio "ledger -S amount" "$ledger_by_amount_ms" "LBSUMS" "$sums_ms"
ratio "ledger register" "$ledger_register_ms" "LBSUMS" "$sums_ms"

# (9) Paired with a baseline commit: SORT.EXE alone and each whole report as built from
# COMMIT and from this tree on the same tree, in turn (the commit's, this tree's, the
# commit's, ...) for paired_rounds rounds after three rounds not counted, each run after
# a sync (untimed), with both medians and their ratio: the wall time and the cpu (user +
# sys of the program and of the sort engine it waits for, as the system counts them).
# Running them in turn, not one block after the other, keeps a drift of the machine
# (other load, the disk's state) from falling on one side.
paired_rounds=60
sort_request='2\A\C\B\BIG.LBD\C\NEWSORT\0\53\N\N\C\1\8\A\D\17\19\A\A\0\N\D\1\8\D\L\1\0'

# cpu_runs.py's two lines (wall ms, cpu ms) for KEYS and the two programs, as rows.
paired() {
  local label="$1" program="$2" keys="$3" request="" base this
  [ "$program" = SORT.EXE ] && request="=$sort_request"
  { read -r base_wall base_cpu && read -r this_wall this_cpu; } < <(python3 "$root/bench/cpu_runs.py" "$tree" \
    "$paired_rounds" "$keys" "$baseline_bin/$program$request" "$bin/$program$request") || {
    note "$label: the paired runs failed; skipped"
    return 0
  }
  echo "-" > "$work/min"
  row "$label at $base_name (wall)" "$base_wall" "$(peak_kb "printf '$keys' | LBDRIVES=$(q "$tree") $timed $(q "$baseline_bin/$program")")"
  row "$label (this tree, wall)" "$this_wall" "$(peak_kb "printf '$keys' | LBDRIVES=$(q "$tree") $timed $(q "$bin/$program")")"
  row "$label at $base_name (cpu)" "$base_cpu" "-"
  row "$label (this tree, cpu)" "$this_cpu" "-"
  ratio "$label this tree" "$this_wall" "at $base_name (wall)" "$base_wall"
  ratio "$label this tree" "$this_cpu" "at $base_name (cpu)" "$base_cpu"
}
if [ -n "${LB_BENCH_BASELINE:-}" ] && ! command -v python3 > /dev/null; then
  note "no python3: the paired rows are skipped"
elif [ -n "${LB_BENCH_BASELINE:-}" ]; then
  if baseline_bin="$(build_baseline "$LB_BENCH_BASELINE" "$build")"; then
    base_name="$(git -C "$root" rev-parse --short "$LB_BENCH_BASELINE")"
    echo "paired with $base_name (load average: $(cut -d ' ' -f 1-3 /proc/loadavg))"
    write_sort_request "$tree"
    paired "SORT.EXE alone" SORT.EXE ""
    paired "LBSERIAL" LBSERIAL '\rBIG\rBBIG\rCX'
    paired "LBSUMS" LBSUMS '\rBIG\rBBIG\rCX'
    paired "LBCHRON" LBCHRON '\rBIG\rBBIG\rCD1500\rX'
    paired "LBPAYEE by name" LBPAYEE '\rBIG\rBBIG\rCNDX'
    paired "LBPAYEE by group" LBPAYEE '\rBIG\rBBIG\rCGDX'
    paired "LBKINDS" LBKINDS '\rBIG\rBIG\rBCDX'
  else
    note "could not build the report programs at $LB_BENCH_BASELINE; the paired rows are skipped"
  fi
fi

# (10) The pieces of this tree's LBSERIAL run, in cpu: the run on a register of one check
# (the start, the dialogue, the sort engine's start and the files: everything up to the
# report's first lines), the engine alone on the full register and on the one check, and
# the time each further record costs the whole run (the full run less the one-check run,
# over the records between them).
if command -v python3 > /dev/null; then
  small="$work/small"
  "$bin/lbdemo" disks "$small" > /dev/null && rm -f "$small/B/HOUSE.LBD" "$small/B/HOUSE.CDE" &&
    "$bin/lbdemo" register "$small/B/BIG.LBD" 1 > /dev/null && cp "$tree/B/BIG.CDE" "$tree/B/FILEDATE" "$small/B/" &&
    write_sort_request "$small" || note "could not make the one-check tree"
  pieces() {  # TREE KEYS PROGRAM: its median cpu in ms
    python3 "$root/bench/cpu_runs.py" "$1" 30 "$2" "$3" | cut -d ' ' -f 2
  }
  full_cpu="$(pieces "$tree" '\rBIG\rBBIG\rCX' "$bin/LBSERIAL")"
  fixed_cpu="$(pieces "$small" '\rBIG\rBBIG\rCX' "$bin/LBSERIAL")"
  engine_cpu="$(pieces "$tree" "" "$bin/SORT.EXE=$sort_request")"
  engine_fixed_cpu="$(pieces "$small" "" "$bin/SORT.EXE=$sort_request")"
  echo "-" > "$work/min"
  row "LBSERIAL cpu, whole report" "$full_cpu" "-"
  row "LBSERIAL cpu, one-check register" "$fixed_cpu" "-"
  row "SORT.EXE cpu, whole register" "$engine_cpu" "-"
  row "SORT.EXE cpu, one-check register" "$engine_fixed_cpu" "-"
  awk -v a="$full_cpu" -v b="$fixed_cpu" -v n="$records" 'BEGIN { printf "LBSERIAL cpu per further record: %.3f us\n", (a - b) * 1000 / (n - 1) }'
  awk -v a="$engine_cpu" -v b="$engine_fixed_cpu" -v n="$records" 'BEGIN { printf "SORT.EXE cpu per further record: %.3f us\n", (a - b) * 1000 / (n - 1) }'
fi
