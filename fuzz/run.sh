#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a set time, a few at once, each from its seed
# corpus in fuzz/corpus/TARGET (new inputs go to BUILD/fuzz-corpus/TARGET, never into the
# repo). Prints each target's executions, coverage and crashes; fails when any crashed.
#
#   bash fuzz/run.sh BUILD SECONDS PARALLEL
set -u
build=${1:?usage: $0 BUILD SECONDS PARALLEL}
seconds=${2:-60}
parallel=${3:-4}
here=$(cd "$(dirname "$0")" && pwd)
logs=$build/fuzz-logs
mkdir -p "$logs" "$build/fuzz-artifacts"

run_one() {
  local target=$1 name
  name=$(basename "$target")
  mkdir -p "$build/fuzz-corpus/$name"
  "$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz-artifacts/$name-" \
    "$build/fuzz-corpus/$name" "$here/corpus/$name" > "$logs/$name.log" 2>&1
  echo $? > "$logs/$name.status"
}

targets=("$build"/fuzz/*_fuzz)
running=0
for target in "${targets[@]}"; do
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

failed=0
printf '%-22s %12s %8s %8s %s\n' target executions coverage features crashes
for target in "${targets[@]}"; do
  name=$(basename "$target")
  log=$logs/$name.log
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
  crashes=$(ls "$build/fuzz-artifacts" 2>/dev/null | grep -c "^$name-" || true)
  printf '%-22s %12s %8s %8s %s\n' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$crashes"
  if [ "$(cat "$logs/$name.status")" != 0 ] || [ "$crashes" != 0 ]; then
    failed=1
    echo "    $name failed; its log: $log" >&2
  fi
done
exit $failed
