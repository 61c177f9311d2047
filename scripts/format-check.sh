#!/bin/sh
# Every tracked C++ file as .clang-format lays it out; names each file that differs.
#
#   sh scripts/format-check.sh
set -eu
cd "$(dirname "$0")/.."

sh scripts/prerequisites.sh format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "clang-format: $(git ls-files '*.cpp' '*.h' | wc -l) files as .clang-format lays them out"
