# Shared helpers of the end-to-end scripts; sourced, never run.
#
#   lb_init NAME BIN_DIR        temp work dir $WORK (removed on exit), $BIN, $DRIVES, $SCREEN
#   lb_drives LETTER...         make drive directories under $DRIVES
#   lb_program_disk SUPPORT     A:DISKDRVE naming the support drive, a 256-byte A:JMP
#   lb_one_check_disks LETTER.. that program disk and drive B with a register of one check
#   lb_demo_disks [DIR]         lbdemo's demo disks under $DRIVES (or DIR), or the test fails
#   lb_run KEYS PROGRAM [ARG..] keys (backslash escapes as printf %b) on stdin, with LBDRIVES and
#                               LBSCREEN set; $RUN_STATUS, stdout in $WORK/stdout. Every register
#                               (*.LBD on any drive) must have the same bytes afterwards.
#   lb_registers_digest         one line per register under $DRIVES: its digest and path
#   lb_start_catching GLOB CMD  CMD under strace, its syncs held, until a file GLOB appears
#   lb_hard_links TARGET NAME.. hard links at DRIVE/NAMEs to the register or to outside files
#   case_begin NAME / case_end  one PASS or FAIL line per case; expect_* record failures
#   expect_stderr TEXT          standard error of the last run is the one line TEXT
#   lb_finish                   exit status: 1 if any case failed
#   snapshot FILE N             the N-th screen (1-based; -1 the last) of an LBSCREEN file
#   at COL TEXT                 TEXT placed at column COL (COL-1 blanks in front)
#   screen ROW TEXT ...         a 25-line screen holding TEXT at ROW, the rest blank
set -u

SCREEN_ROWS=25
LB_E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Fixture files (registers, category files, ACCTLST, SPCDESC, FILEDATE): see make_register.py.
lb_make() { python3 "$LB_E2E_DIR/make_register.py" "$@"; }

lb_init() {
  TEST_NAME=$1
  BIN=$(cd "${2:?usage: $0 BIN_DIR}" && pwd) || { echo "FAIL $TEST_NAME: no bin dir $2"; exit 1; }
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/lb-e2e.XXXXXX")
  trap 'lb_cleanup' EXIT
  DRIVES=$WORK/drives
  SCREEN=$WORK/screen
  FAILS=0
  mkdir -p "$DRIVES"
}

LB_CLEANUP_HOOKS=()
lb_cleanup() {
  local hook
  for hook in "${LB_CLEANUP_HOOKS[@]+"${LB_CLEANUP_HOOKS[@]}"}"; do eval "$hook"; done
  [ -n "${WORK:-}" ] && { chmod -R u+rwX "$WORK" 2>/dev/null; rm -rf "$WORK"; }
}

lb_drives() {
  local letter
  for letter in "$@"; do mkdir -p "$DRIVES/$letter"; done
}

lb_program_disk() {
  lb_drives A
  printf '%s\r\n' "$1" > "$DRIVES/A/DISKDRVE"
  head -c 256 /dev/zero > "$DRIVES/A/JMP"
}

# The one-check disks of the dialogue tests: the program disk naming B and, on B, the register
# HOUSE (check 1101 to GROCER, $12.50, category 1), its category file (FOOD) and FILEDATE with
# HOUSE's period 1-1-82 to 12-31-82; the other drives named are made empty.
lb_one_check_disks() {  # [LETTER...]
  lb_program_disk B
  lb_drives B "$@"
  printf '1101\t82-02-15\tGROCER\tFOOD\t12.5\t1\t0\n9999999\t99-99-99\t||||||||\t\t0\t1\t0\n' |
    lb_make register "$DRIVES/B/HOUSE.LBD"
  printf 'FOOD\n' | lb_make categories "$DRIVES/B/HOUSE.CDE"
  printf ' 3\t1-1-82\t12-31-82\nZERO\nB:HOUSE\t1-1-82\t12-31-82\n' | lb_make filedate "$DRIVES/B/FILEDATE"
}

# The totals file of that register as its category report writes it.
lb_one_check_totals() {  # FILE
  printf ' 1\r\n 12.5\r\n 72\r\n 73\r\n1-1-82\r\n12-31-82\r\nX\r\n' > "$1"
}

# lbdemo's demo disks under DIR (default $DRIVES): A the program disk, B the register HOUSE with
# its category, support and totals files, C empty. Without them the test fails at once.
lb_demo_disks() {  # [DIR]
  local dir=${1:-$DRIVES}
  "$BIN/lbdemo" disks "$dir" > /dev/null && [ -f "$dir/B/HOUSE.LBD" ] ||
    { echo "FAIL $TEST_NAME: lbdemo could not make the demo disks"; exit 1; }
}

# Copies of the named executables in a directory of their own, so that a program can be run
# with only some of its companions beside it. Prints the directory.
lb_bin_with() {
  local dir=$WORK/bin.$RANDOM$RANDOM name
  mkdir -p "$dir"
  for name in "$@"; do cp "$BIN/$name" "$dir/"; done
  echo "$dir"
}

lb_registers_digest() {
  find -L "$DRIVES" -type f -iname '*.lbd' -print0 2>/dev/null | sort -z | xargs -0r sha256sum
}

lb_run() {
  local keys=$1 before after
  shift
  rm -f "$SCREEN"
  before=$(lb_registers_digest)
  printf '%b' "$keys" | timeout 20 env LBDRIVES="$DRIVES" LBSCREEN="$SCREEN" "$@" \
    > "$WORK/stdout" 2> "$WORK/stderr"
  RUN_STATUS=$?
  if [ "$RUN_STATUS" -eq 124 ]; then
    echo "    (timed out: $*)" >&2
  fi
  after=$(lb_registers_digest)
  [ "$before" = "$after" ] || case_err "a register changed: $(diff <(echo "$before") <(echo "$after") | head -4 | tr '\n' ' ')"
}

# Whether a directory can be write-protected for one run: by its mode for a user, by a
# read-only bind mount in a mount namespace of the run's own for root, whom modes do not stop.
lb_can_write_protect() {
  [ "$(id -u)" -ne 0 ] || unshare -m true 2> /dev/null
}

# lb_run with DIR write-protected for the run (where lb_can_write_protect holds).
lb_run_write_protected() {  # DIR KEYS PROGRAM [ARG...]
  local dir=$1 keys=$2
  shift 2
  if [ "$(id -u)" -ne 0 ]; then
    chmod a-w "$dir"
    lb_run "$keys" "$@"
    chmod u+w "$dir"
  else
    lb_run "$keys" unshare -m sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@"' \
      sh "$dir" "$@"
  fi
}

# ---- cases ----------------------------------------------------------------------------------

case_begin() {
  CASE_NAME=$1
  CASE_LOG=""
}

case_err() {
  CASE_LOG+="    $*"$'\n'
}

case_end() {
  if [ -z "$CASE_LOG" ]; then
    echo "PASS $TEST_NAME: $CASE_NAME"
  else
    echo "FAIL $TEST_NAME: $CASE_NAME"
    printf '%s' "$CASE_LOG"
    FAILS=$((FAILS + 1))
  fi
}

lb_finish() {
  if [ "$FAILS" -gt 0 ]; then
    echo "$TEST_NAME: $FAILS case(s) failed"
    exit 1
  fi
  echo "$TEST_NAME: all cases passed"
  exit 0
}

expect_eq() {  # DESC ACTUAL EXPECTED
  [ "$2" = "$3" ] || case_err "$1: expected [$3], got [$2]"
}

expect_status() {  # EXPECTED
  [ "$RUN_STATUS" = "$1" ] || case_err "exit status: expected $1, got $RUN_STATUS$(
    [ -s "$WORK/stderr" ] && printf ' (stderr: %s)' "$(head -c 300 "$WORK/stderr")")"
}

# Standard error of the last run is exactly the one line TEXT (a failure line), or empty
# when TEXT is "".
expect_stderr() {  # TEXT
  local got
  got=$(cat "$WORK/stderr")
  [ "$got" = "$1" ] || case_err "standard error: expected [$1], got [$got]"
  [ -z "$1" ] || [ "$(wc -l < "$WORK/stderr")" -eq 1 ] ||
    case_err "standard error: expected one line, got $(wc -l < "$WORK/stderr")"
}

expect_exists() {  # DESC PATH
  [ -e "$2" ] || case_err "$1: $2 does not exist"
}

expect_absent() {  # DESC PATH
  [ ! -e "$2" ] || case_err "$1: $2 exists"
}

# Starts COMMAND (stdin as given to this call) in the background under strace with every
# fsync held for a second, and waits until a file matching GLOB appears: $CAUGHT is then the
# traced program's process id (empty when no such file appeared), $TRACER strace's. Only
# where strace can trace (lb_can_trace).
lb_can_trace() { command -v strace > /dev/null && strace -f -o /dev/null true 2> /dev/null; }
lb_start_catching() {  # GLOB COMMAND...
  local glob=$1
  shift
  env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -o /dev/null -e trace=fsync -e inject=fsync:delay_enter=1000000 "$@" <&0 > /dev/null 2>&1 &
  TRACER=$!
  CAUGHT=""
  for _ in $(seq 200); do
    compgen -G "$glob" > /dev/null && break
    sleep 0.05
  done
  compgen -G "$glob" > /dev/null && CAUGHT=$(pgrep -P "$TRACER" | head -1)
}

# Each DRIVE/NAME made a hard link to the register B/HOUSE.LBD (TARGET register) or to a file
# of its own, $WORK/outside/hard.NAME, holding "outside file for NAME" (TARGET outside).
lb_hard_links() {  # TARGET DRIVE/NAME...
  local target=$1 name
  shift
  mkdir -p "$WORK/outside"
  for name in "$@"; do
    rm -f "$DRIVES/$name"
    if [ "$target" = register ]; then
      ln "$DRIVES/B/HOUSE.LBD" "$DRIVES/$name"
    else
      printf 'outside file for %s\n' "${name#*/}" > "$WORK/outside/hard.${name#*/}"
      ln "$WORK/outside/hard.${name#*/}" "$DRIVES/$name"
    fi
  done
}

expect_hard_links_unwritten() {  # TARGET DRIVE/NAME...: what lb_hard_links linked to is unchanged
  local target=$1 name
  shift
  [ "$(stat -c %h "$DRIVES/B/HOUSE.LBD")" = 1 ] || case_err "$target: a name still shares the register's file"
  [ "$target" = outside ] || return 0
  for name in "$@"; do
    [ "$(cat "$WORK/outside/hard.${name#*/}")" = "outside file for ${name#*/}" ] ||
      case_err "${name#*/}: the file outside was written"
  done
}

expect_no_temporaries() {  # DRIVE...: no temporary file of a file being replaced is left there
  local drive left
  for drive in "$@"; do
    left=$(find "$DRIVES/$drive" -maxdepth 1 -name '.~lb-*' -printf '%f ' 2> /dev/null)
    [ -z "$left" ] || case_err "temporary files left on $drive: $left"
  done
}

# The file holds exactly the bytes of the expected file; on a difference both are shown line by line.
expect_bytes() {  # DESC ACTUAL_FILE EXPECTED_FILE
  if [ ! -f "$2" ]; then
    case_err "$1: $2 was not written"
  elif ! cmp -s "$2" "$3"; then
    case_err "$1: bytes differ ($(cmp "$2" "$3" 2>&1 | head -1))"
    case_err "diff of cat -A, expected (<) against actual (>):"
    local line
    while IFS= read -r line; do case_err "$line"; done < <(diff <(cat -A "$3") <(cat -A "$2") | head -40)
  fi
}

# ---- screens --------------------------------------------------------------------------------

snapshot_count() {
  [ -f "$1" ] || { echo 0; return; }
  grep -c $'^\f$' "$1" || true
}

snapshot() {  # FILE N
  local n=$2
  if [ "$n" -lt 0 ]; then n=$(( $(snapshot_count "$1") + 1 + n )); fi
  awk -v want="$n" 'BEGIN { k = 1 } $0 == "\f" { k++; next } k == want { print }' "$1"
}

# Index of the first snapshot from START (default 1) holding TEXT on one of its lines; empty if none.
snapshot_with() {  # FILE TEXT [START]
  awk -v text="$2" -v start="${3:-1}" '
    BEGIN { k = 1 }
    $0 == "\f" { k++; next }
    k >= start && index($0, text) { print k; exit }' "$1"
}

at() {  # COL TEXT
  printf '%*s%s\n' $(($1 - 1)) '' "$2"
}

screen() {  # ROW TEXT [ROW TEXT ...]: rows not named are blank
  local -a rows=()
  local r
  for ((r = 1; r <= SCREEN_ROWS; r++)); do rows[r]=""; done
  while [ $# -ge 2 ]; do rows[$1]=$2; shift 2; done
  for ((r = 1; r <= SCREEN_ROWS; r++)); do printf '%s\n' "${rows[r]}"; done
}

screen_row() {  # SNAPSHOT_TEXT ROW
  printf '%s\n' "$1" | sed -n "$2p"
}

# The whole snapshot equals the expected screen; a difference is shown row by row.
expect_screen() {  # DESC SNAPSHOT_TEXT EXPECTED_TEXT
  if [ "$2" != "$3" ]; then
    case_err "$1: screen differs, expected (<) against actual (>):"
    local line
    while IFS= read -r line; do case_err "$line"; done < <(diff <(printf '%s\n' "$3" | cat -A) \
      <(printf '%s\n' "$2" | cat -A) | head -40)
  fi
}

expect_row() {  # DESC SNAPSHOT_TEXT ROW TEXT
  local got
  got=$(screen_row "$2" "$3")
  [ "$got" = "$4" ] || case_err "$1: row $3 expected [$4], got [$got]"
}

# The screens of a whole run hold a line that is exactly TEXT.
expect_screens_line() {  # DESC FILE TEXT
  grep -qxF -- "$3" "$2" 2>/dev/null || case_err "$1: no screen of the run holds the line [$3]"
}

expect_no_screens_line() {  # DESC FILE TEXT
  ! grep -qF -- "$3" "$2" 2>/dev/null || case_err "$1: a screen of the run shows [$3]"
}

# ---- LBMENU ---------------------------------------------------------------------------------

# The menu from its "To To Prepare Report, Press" line (on row P) down, plus the rows given
# after P: the report lines follow three blank rows, the M and X lines two more.
lbmenu_screen_from() {  # P [ROW TEXT ...]
  local p=$1
  shift
  screen "$@" \
    "$p" "$(at 15 "       To To Prepare Report, Press")" \
    $((p + 4)) "$(at 15 '$  For Report by DOLLAR ($) Amount')" \
    $((p + 5)) "$(at 15 "D  By DATE")" \
    $((p + 6)) "$(at 15 "E  By EXPENSE Category")" \
    $((p + 7)) "$(at 15 "G  To Create GRAPH")" \
    $((p + 8)) "$(at 15 "N  By NAME Or Cross Reference GROUP")" \
    $((p + 9)) "$(at 15 "#  By Check NUMBER (#)")" \
    $((p + 12)) "$(at 15 "M  To Go To The MAIN Menu")" \
    $((p + 13)) "$(at 15 "X  To EXIT To The Operating System")"
}

# 27 lines in all on a 25-line screen: the text scrolls up by two, so the banner and the first
# blank line are gone and "This Program Allows..." stands on row 10.
lbmenu_screen() {
  lbmenu_screen_from 11 10 "$(at 15 "This Program Allows You To Prepare Reports")"
}

# ---- tmux -----------------------------------------------------------------------------------
# A private tmux server (its own socket), one 80x25 pane running a plain shell; the server is
# killed on exit.

# The test is skipped (status 0) on a machine without tmux.
tmux_require() {
  command -v tmux > /dev/null && return 0
  echo "SKIP $TEST_NAME: tmux is not installed"
  exit 0
}

# The test fails at once (status 1) when the server or its shell does not start.
tmux_start() {  # [COLUMNS ROWS] (default 80 25); lb_init must have run
  TMUX_SOCKET=lbe2e-$$-$RANDOM
  TMUX_SESSION=e2e
  if tmux -L "$TMUX_SOCKET" -f /dev/null new-session -d -x "${1:-80}" -y "${2:-25}" -s "$TMUX_SESSION" \
    "env -u TMUX PS1='$ ' TERM=xterm-256color bash --norc --noprofile"; then
    LB_CLEANUP_HOOKS+=('tmux -L "$TMUX_SOCKET" kill-server 2>/dev/null')
    tmux_wait_for '$' 5 && return 0
  fi
  echo "FAIL $TEST_NAME: tmux did not start"
  exit 1
}

tmux_cmd() { tmux -L "$TMUX_SOCKET" "$@"; }

tmux_resize() {  # COLUMNS ROWS
  tmux_cmd resize-window -t "$TMUX_SESSION" -x "$1" -y "$2"
}

tmux_keys() {  # send-keys arguments (key names such as Enter, or -l TEXT)
  tmux_cmd send-keys -t "$TMUX_SESSION" "$@"
}

tmux_type() {  # a command line typed into the shell, then Enter
  tmux_cmd send-keys -t "$TMUX_SESSION" -l "$1"
  tmux_cmd send-keys -t "$TMUX_SESSION" Enter
}

tmux_screen() { tmux_cmd capture-pane -p -t "$TMUX_SESSION"; }

# Wait until the pane shows TEXT (fixed string), at most SECONDS; false when it never does.
tmux_wait_for() {  # TEXT SECONDS
  local tries=$(($2 * 20))
  while ((tries-- > 0)); do
    tmux_screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  return 1
}

# Wait until a whole line of the pane matches the extended regular expression RE.
tmux_wait_line() {  # RE SECONDS
  local tries=$(($2 * 20))
  while ((tries-- > 0)); do
    tmux_screen | grep -Eqx -- "$1" && return 0
    sleep 0.05
  done
  return 1
}

# One step of a dialogue: send the keys (Enter is the key, anything else typed as text),
# then wait for TEXT on the screen; false, with the screen in the failure, when it never comes.
tmux_step() {  # WHAT TEXT KEY...
  local what=$1 text=$2 key
  shift 2
  for key in "$@"; do
    if [ "$key" = Enter ]; then tmux_keys Enter; else tmux_keys -l "$key"; fi
  done
  tmux_wait_for "$text" 10 && return 0
  case_err "$what: [$text] did not appear; the screen:"$'\n'"$(tmux_screen | sed 's/^/      |/')"
  return 1
}

# From a report's return menu: S back to LBMENU, drawn as it starts, then X ends it.
tmux_back_to_menu_and_exit() {
  tmux_step "S: back to LBMENU" "This Program Allows You To Prepare Reports" S &&
    { sleep 0.2; expect_screen "LBMENU again" "$(tmux_snapshot)" "$(lbmenu_screen)"; } &&
    tmux_step "X ends" "STATUS=" X && tmux_wait_line "STATUS=[0-9]+" 5
}

# The pane shows the status line of a command typed with "; echo STATUS=\$?".
tmux_expect_status() {  # STATUS
  tmux_screen | grep -qx "STATUS=$1" || case_err "status: [$(tmux_screen | grep STATUS=)]"
}

# A command line for the pane's shell: its line mode and echo ("MODE: icanon echo"), then DONE.
TMUX_MODE_PROBE="stty -a | tr ' ;' '\n\n' | grep -x -e icanon -e -icanon -e echo -e -echo | paste -sd' ' | sed 's/^/MODE: /'; echo DONE"

# The shell in the pane answers the probe in line mode with echo; WHEN (" after X") names the
# moment in a failure, "clear" clears the pane before the probe.
tmux_expect_line_mode() {  # [WHEN [clear]]
  local prefix=
  [ "${2:-}" = clear ] && prefix="clear; "
  tmux_type "$prefix$TMUX_MODE_PROBE"
  tmux_wait_line DONE 5 || { case_err "the shell does not answer${1:-}"; return 1; }
  tmux_screen | grep -qx 'MODE: icanon echo' || case_err "terminal mode${1:-}: [$(tmux_screen | grep MODE)]"
}

# Wait until FILE exists, at most 5 seconds; false when it never does.
wait_file() {  # FILE
  local i
  for ((i = 0; i < 100; i++)); do [ -e "$1" ] && return 0; sleep 0.05; done
  return 1
}

# A printer for LBPRINTER ('|sh $WORK/held_printer') that takes the whole report into PRINTED,
# then makes DONE and waits (at most 10 seconds) for RELEASE: the screen can be seen while the
# program waits for its printer to finish.
held_printer() {  # PRINTED DONE RELEASE
  cat > "$WORK/held_printer" <<EOF
cat > "$1"
: > "$2"
i=0
while [ ! -e "$3" ] && [ \$i -lt 200 ]; do sleep 0.05; i=\$((i + 1)); done
EOF
}

# The pane's screen as 25 lines with trailing blanks trimmed, like an LBSCREEN snapshot.
tmux_snapshot() {
  tmux_screen | sed 's/[[:space:]]*$//' | awk '{ print } END { for (i = NR; i < 25; i++) print "" }'
}

# How many snapshots of the file equal the screen TEXT.
snapshots_equal() {  # FILE TEXT
  local count=0 n total
  total=$(snapshot_count "$1")
  for ((n = 1; n <= total; n++)); do
    [ "$(snapshot "$1" $n)" = "$2" ] && count=$((count + 1))
  done
  echo $count
}
