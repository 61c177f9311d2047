#!/bin/sh
# The Debian packages that building (make build, make run), testing (make test), the fuzz
# targets or the code checks (make tidy, make format-check) need: installed when run as
# root, otherwise named with the one apt-get line that installs them.
#
#   sh scripts/prerequisites.sh build|test|fuzz|tidy|format
set -eu

what=${1:-build}
purpose="the build"
[ "$what" = test ] && purpose="the build and the tests"
[ "$what" = fuzz ] && purpose="the fuzz targets"
[ "$what" = tidy ] && purpose="clang-tidy"
[ "$what" = format ] && purpose="the format check"
need=""
have() { command -v "$1" > /dev/null 2>&1; }

have cmake || need="$need cmake"
have g++ || need="$need g++"
# lbimport reads OFX and QFX through libofx
[ -f /usr/include/libofx/libofx.h ] || need="$need libofx-dev"
if [ "$what" = test ]; then
  [ -f /usr/include/gtest/gtest.h ] || need="$need libgtest-dev"
  [ -f /usr/include/gmock/gmock.h ] || need="$need libgmock-dev"
  have tmux || need="$need tmux"
  have python3 || need="$need python3"
  have ledger || need="$need ledger"
  have hledger || need="$need hledger"
  have strace || need="$need strace"
  # the OFX files of the tests read again by libofx's own dump
  have ofxdump || need="$need ofx"
  # lbchart's page drawn by a real browser, and the PNG it makes read back (Debian's Python)
  have chromium || need="$need chromium"
  /usr/bin/python3 -c "import PIL" > /dev/null 2>&1 || need="$need python3-pil"
  # lbreport's PDF is typeset by enscript and Ghostscript's ps2pdf; poppler reads it back
  have enscript || need="$need enscript"
  have ps2pdf || need="$need ghostscript"
  have pdfinfo || need="$need poppler-utils"
  # the README's CUPS recipe, printed through a scheduler of the test's own
  { have cupsd || [ -x /usr/sbin/cupsd ]; } || need="$need cups"
fi
if [ "$what" = fuzz ]; then
  have clang++ || need="$need clang"
  # libFuzzer and the sanitizer runtimes of Debian's clang
  ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a > /dev/null 2>&1 ||
    ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a > /dev/null 2>&1 || need="$need libclang-rt-dev"
fi
if [ "$what" = tidy ]; then
  # clang-tidy reads the tests' and fuzz targets' compile commands, made with clang
  have clang++ || need="$need clang"
  have clang-tidy || need="$need clang-tidy"
  have run-clang-tidy || need="$need clang-tidy"
  [ -f /usr/include/gtest/gtest.h ] || need="$need libgtest-dev"
  [ -f /usr/include/gmock/gmock.h ] || need="$need libgmock-dev"
fi
if [ "$what" = format ]; then
  have git || need="$need git"
  have clang-format || need="$need clang-format"
fi
[ -z "$need" ] && exit 0

if [ "$(id -u)" -eq 0 ] && have apt-get; then
  echo "installing$need for $purpose (apt-get, a few minutes)"
  export DEBIAN_FRONTEND=noninteractive
  if ! { apt-get update -qq > /dev/null &&
    apt-get install -y -qq --no-install-recommends $need > /dev/null; }; then
    echo "could not install$need; as root, run: apt-get install$need" >&2
    exit 1
  fi
  exit 0
fi
echo "$purpose needs the packages$need; install them with:" >&2
echo "    sudo apt-get install$need" >&2
exit 1
