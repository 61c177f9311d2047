#!/bin/sh
# clang-tidy over the whole tree with the checks of .clang-tidy: every source file of the
# programs, the tools, the tests and the fuzz targets, each compiled as clang compiles it
# (a configured, unbuilt folder gives the compile commands). Fails on any finding; the
# full output stays in $TIDY_BUILD/tidy.log.
#
#   sh scripts/tidy.sh
set -eu
cd "$(dirname "$0")/.."

sh scripts/prerequisites.sh tidy
TIDY_BUILD=${TIDY_BUILD:-build-tidy}
JOBS=${JOBS:-$(nproc)}
cmake -S . -B "$TIDY_BUILD" -G "Unix Makefiles" -Wno-dev -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLB_TESTS=ON -DLB_FUZZ=ON > /dev/null

log="$TIDY_BUILD/tidy.log"
status=0
run-clang-tidy -p "$TIDY_BUILD" -j "$JOBS" -quiet > "$log" 2>&1 || status=$?
# Only the findings, without the terminal's colours, each once (a header is met by many files).
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/.*: (warning|error): ' | sort -u || true
files=$(grep -c "^clang-tidy" "$log" || true)
if [ "$status" -ne 0 ]; then
  echo "clang-tidy: findings above in $files files (all of it in $log)" >&2
  exit 1
fi
echo "clang-tidy: $files files clean"
