#!/usr/bin/env bash
# make run on a fresh clone says what it does as it goes: installing what is missing, building,
# making the demo disks, each before it happens; with the disks there it makes none. CMake and
# apt-get are stand-ins here (the build is the one already made), so the words are seen alone.
source "$(dirname "$0")/lib.sh"
lb_init make_run_words "${1:-}"
ROOT=$(cd "$LB_E2E_DIR/../.." && pwd)
MAKE=$(command -v make) || { echo "SKIP $TEST_NAME: make is not installed"; exit 0; }

# A PATH of the few commands make run uses, cmake missing until the stand-in apt-get installs
# it; "id" says root, so that the prerequisites install rather than name the packages.
TOOLS=$WORK/tools
mkdir -p "$TOOLS" "$WORK/build/bin"
for tool in sh nproc g++ cat chmod; do ln -s "$(command -v "$tool")" "$TOOLS/$tool"; done
cat > "$TOOLS/id" <<'EOF'
#!/bin/sh
echo 0
EOF
cat > "$TOOLS/apt-get" <<EOF
#!/bin/sh
echo "apt-get \$*" >> "$WORK/log"
case "\$*" in *install*cmake*) printf '#!/bin/sh\necho "cmake \$*" >> "$WORK/log"\n' > "$TOOLS/cmake"; chmod +x "$TOOLS/cmake" ;; esac
EOF
chmod +x "$TOOLS/id" "$TOOLS/apt-get"
cp "$BIN/lbdemo" "$BIN/LBMENU" "$WORK/build/bin/"

make_run() {  # the output of make run, X its one key
  printf 'X' | env PATH="$TOOLS" "$MAKE" -C "$ROOT" run BUILD="$WORK/build" DEMO="$WORK/demo" 2>&1 |
    grep -v '^make: ' > "$WORK/out"
}

case_begin "a fresh clone: installing, building, the demo disks, each said in turn"
make_run
expect_eq "what make run says" "$(sed -n '1,3p' "$WORK/out")" \
  "installing cmake for the build (apt-get, a few minutes)
building the programs in $WORK/build (about a minute the first time)
making the demo disks in $WORK/demo"
grep -q 'apt-get install .*cmake' "$WORK/log" || case_err "cmake was not installed: $(cat "$WORK/log")"
grep -q '^cmake --build' "$WORK/log" || case_err "nothing was built: $(cat "$WORK/log")"
[ -f "$WORK/demo/B/HOUSE.LBD" ] || case_err "no demo disks"
case_end

case_begin "the second run: nothing to install, the disks kept"
make_run
expect_eq "what make run says" "$(head -1 "$WORK/out")" "building the programs in $WORK/build (about a minute the first time)"
grep -q 'demo disks' "$WORK/out" && case_err "the demo disks were made again: $(cat "$WORK/out")"
case_end

lb_finish
