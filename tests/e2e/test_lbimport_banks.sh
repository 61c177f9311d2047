#!/usr/bin/env bash
# lbimport on bank files as banks write them, with no column options: a table of CSV files
# whose LBSERIAL totals are the sums worked out here, what was found said in one block, the
# refusals of a bank's CSV with their lines and options, OFX 1 and 2 files checked field by
# field and against ofxdump, and a Windows-1252 file.
source "$(dirname "$0")/lib.sh"
lb_init lbimport_banks "${1:-}"
TOTALS="python3 $LB_E2E_DIR/report_totals.py"

lf() { printf '%s\n' "$@"; }

# lbimport into the new tree $WORK/tree.N; $RUN_STATUS, standard error in $WORK/stderr.
TREES=0
import_new() {
  TREES=$((TREES + 1))
  TREE=$WORK/tree.$TREES
  timeout 20 "$BIN/lbimport" --new-tree "$TREE" "$@" > "$WORK/stdout" 2> "$WORK/stderr" < /dev/null
  RUN_STATUS=$?
}
exported() {  # FIELDS: of B:BANK in $TREE
  "$BIN/lbexport" --format csv --drive-dir "$TREE" B:BANK 2> /dev/null | cut -d, -f"$1" | tr -d '\r'
}
# LBSERIAL's totals on B:BANK of $TREE, as report_totals.py reads them.
serial_totals() {
  local saved=$DRIVES
  DRIVES=$TREE
  lb_run "\rBANK\rBBANK\rCX" "$BIN/LBSERIAL"
  DRIVES=$saved
  [ "$RUN_STATUS" = 0 ] || case_err "LBSERIAL: status $RUN_STATUS"
  $TOTALS report "$TREE/C/BANK.NBR" | tr '\n' ' '
}
expect_said() {  # LINE: one line of standard error, whole
  grep -qxF -- "$1" "$WORK/stderr" || case_err "standard error has no line [$1]: $(cat "$WORK/stderr")"
}

# ---- a table of bank files ---------------------------------------------------------------------
# Each: its name, the block lines it must show, its checks and deposits in cents (summed here),
# and the balance before its first transaction.

lf 'Date,Description,Check or Slip #,Debit,Credit,Balance' \
  '01/02/2025,OPENING DEPOSIT,,,"1,000.00",1000.00' \
  '01/03/2025,CITY WATER,1001,48.20,,951.80' \
  '01/15/2025,HOMETOWN RENTALS,1002,"1,200.00",,-248.20' \
  '01/20/2025,PAYROLL,,,2500.00,2251.80' > "$WORK/us_checking.csv"
printf '\xef\xbb\xbf' > "$WORK/giro.csv"
printf '%s\r\n' 'Kontonummer;DE12 3456 7890;' '' \
  'Buchungstag;Valuta;Auftraggeber/Empfänger;Verwendungszweck;Betrag (EUR);Saldo' \
  '03.02.2025;03.02.2025;Stadtwerke;Abschlag;-1.234,56;8.765,44' \
  '14.02.2025;14.02.2025;Arbeitgeber GmbH;Gehalt;2.500,00;11.265,44' \
  '20.02.2025;21.02.2025;Bäckerei Müller;Brot;-4,50 €;11.260,94' >> "$WORK/giro.csv"
lf 'Transaction Date,Posted Date,Description,Category,Amount' \
  '2025-03-01,2025-03-02,COFFEE SHOP,Dining,-4.75' \
  '2025-03-05,2025-03-06,BOOKSTORE,Shopping,-23.10' \
  '2025-03-10,2025-03-10,PAYMENT THANK YOU,Payment,150.00' > "$WORK/card.csv"
printf '%s\t%s\t%s\t%s\n' Date Payee Amount Memo '12/30/2024' GROCER '-56.78' weekly '12/31/2024' INTEREST 0.12 '' \
  > "$WORK/tabs.tsv"
lf 'Date,Description,Amount,Running Bal.' \
  '03/28/2025,GAS STATION,-40.00,960.00' \
  '03/15/2025,REFUND,25.00,1000.00' \
  '03/14/2025,PHARMACY,-15.00,975.00' > "$WORK/newest.csv"

while IFS='|' read -r file checks deposits opening found; do
  case_begin "a bank's file with no options: $file"
  import_new B:BANK "$WORK/$file"
  expect_status 0
  cp "$WORK/stderr" "$WORK/import.stderr"
  read -r -a check_cents <<< "$checks"
  read -r -a deposit_cents <<< "$deposits"
  c=0 d=0
  for n in "${check_cents[@]}"; do c=$((c + n)); done
  for n in "${deposit_cents[@]}"; do d=$((d + n)); done
  expect_eq "LBSERIAL's totals" "$(serial_totals)" "checks $c deposits $d net $((c - d)) "
  cp "$WORK/import.stderr" "$WORK/stderr"
  expect_said "lbimport: $WORK/$file: read as a bank's CSV; an option given by hand overrides what was found:"
  IFS='^' read -r -a lines <<< "$found"
  for line in "${lines[@]}"; do expect_said "lbimport: $WORK/$file:   $line"; done
  [ "$opening" = - ] ||
    expect_said "lbimport: $WORK/$file: the balance before the first transaction $opening; LBCHRON asks for it as its beginning balance"
  case_end
done <<'EOF_BANKS'
us_checking.csv|4820 120000|100000 250000|(line 2) is 0.00|separator     ","  (--separator)^check number  column 3 "Check or Slip #"  (--check)^debit         column 4 "Debit"  (--debit)^credit        column 5 "Credit"  (--credit)^date form     %m/%d/%Y  (--date-format)^order         oldest first
giro.csv|123456 450|250000|(line 4) is 10000.00|separator     ";"  (--separator)^header        line 3  (--no-header)^date          column 1 "Buchungstag"  (--date)^payee         column 3 "Auftraggeber/Empfänger"  (--payee)^memo          column 4 "Verwendungszweck"  (--memo)^amount        column 5 "Betrag (EUR)"  (--amount)^balance       column 6 "Saldo"  (--balance)^date form     %d.%m.%Y  (--date-format)^decimals      comma, thousands "." or blank  (--decimal-point)^currency      €
card.csv|475 2310|15000|-|date          column 1 "Transaction Date"  (--date)^payee         column 3 "Description"  (--payee)^category      column 4 "Category"  (--category)^amount        column 5 "Amount"  (--amount)^date form     %Y-%m-%d  (--date-format)
tabs.tsv|5678|12|-|separator     tab  (--separator)^memo          column 4 "Memo"  (--memo)^date form     %m/%d/%Y  (--date-format)
newest.csv|4000 1500|2500|(line 4) is 990.00|balance       column 4 "Running Bal."  (--balance)^order         newest first
EOF_BANKS

case_begin "the files' fields: check numbers kept, the others numbered; day-first dates; a memo; UTF-8 payees"
import_new B:BANK "$WORK/us_checking.csv"
expect_eq "the US records" "$(exported 7,9,10,12)" "$(lf check_number,iso_date,payee,amount \
  '900001,2025-01-02,OPENING DEPOSIT,-1000.00' '1001,2025-01-03,CITY WATER,48.20' \
  '1002,2025-01-15,HOMETOWN RENTALS,1200.00' '900002,2025-01-20,PAYROLL,-2500.00')"
import_new B:BANK "$WORK/giro.csv"
expect_eq "the German records" "$(exported 9,10,12,16)" "$(lf iso_date,payee,amount,description \
  2025-02-03,Stadtwerke,1234.56,Abschlag '2025-02-14,Arbeitgeber GmbH,-2500.00,Gehalt' \
  '2025-02-20,Bäckerei Müller,4.50,Brot')"
case_end

# Without a balance column nothing is said of one.
case_begin "no balance column: no opening balance said"
import_new B:BANK "$WORK/card.csv"
grep -q "balance before" "$WORK/stderr" && case_err "a balance said: $(cat "$WORK/stderr")"
case_end

# ---- what a hand-given option changes -------------------------------------------------------------

case_begin "an option given by hand wins, and the block says it was given"
import_new --date "Posted Date" --date-format %Y-%m-%d B:BANK "$WORK/card.csv"
expect_status 0
expect_said "lbimport: $WORK/card.csv:   date          column 2 \"Posted Date\"  (given)"
expect_said "lbimport: $WORK/card.csv:   date form     %Y-%m-%d  (given)"
expect_eq "the dates posted" "$(exported 9)" "$(lf iso_date 2025-03-02 2025-03-06 2025-03-10)"
case_end

# ---- refusals of a bank's CSV: the line, what to do, status 1, no tree ---------------------------

while IFS='~' read -r what content words options; do
  case_begin "refused: $what"
  printf '%b' "$content" > "$WORK/in.csv"
  read -r -a argv <<< "$options"
  import_new "${argv[@]}" B:BANK "$WORK/in.csv"
  expect_status 1
  expect_eq "the last line said" "$(tail -n 1 "$WORK/stderr")" "lbimport: $WORK/in.csv:$words"
  [ -e "$TREE" ] && case_err "a tree was left: $(ls -A "$TREE")"
  case_end
done <<'EOF_REFUSED'
a row with more fields than the header~Date,Description,Amount\n01/22/2025,SHOP,-1,234.56\n~2: the row has 4 fields and the header 3: a separator in a field that is not in quotes (such as a thousands comma in an amount); quote that field or drop the mark, or leave the row out with --skip-bad~
no payee column~Date,Amount,Ref\n01/22/2025,-1.00,x\n~1: no payee column found: name it with --payee COL (the header row has "Date", "Amount", "Ref")~
no amount column~Date,Description\n01/22/2025,SHOP\n~1: no amount column found: name it with --amount COL, or --debit COL and --credit COL (the header row has "Date", "Description")~
dates that read day first and month first~Date,Description,Amount\n01/02/2025,A,-1.00\n03/04/2025,B,-2.00\n~2: the dates read as %m/%d/%Y and as %d/%m/%Y (no day after the 12th): choose one with --date-format %m/%d/%Y or --date-format %d/%m/%Y~
a column named that is not there~Date,Description,Amount\n01/22/2025,A,-1.00\n~1: no column "Nom" in the header row (it has "Date", "Description", "Amount"): name another with --payee~--payee Nom
a date of another form than the rest~Date,Description,Amount\n01/22/2025,A,-1.00\n2025-01-23,B,-1.00\n01/24/2025,C,-1.00\n~3: date "2025-01-23" is not a date of the form %m/%d/%Y (read it with --date-format %Y-%m-%d)~
an amount with the other decimal mark~Date,Description,Amount\n01/22/2025,A,-1.00\n01/23/2025,B,"-2,50"\n01/24/2025,C,-3.00\n~3: amount "-2,50" is not an amount to the cent with a decimal point (read it with --decimal-comma)~
EOF_REFUSED

case_begin "--skip-bad: the row with more fields left out and listed, the others imported"
lf 'Date,Description,Amount' '01/22/2025,SHOP,-1,234.56' '01/23/2025,GROCER,-12.00' > "$WORK/in.csv"
import_new --skip-bad B:BANK "$WORK/in.csv"
expect_status 0
expect_said "lbimport: $WORK/in.csv:2: left out: the row has 4 fields and the header 3: a separator in a field that is not in quotes (such as a thousands comma in an amount); quote that field or drop the mark, or leave the row out with --skip-bad"
expect_eq "the record kept" "$(exported 10,12)" "$(lf payee,amount GROCER,12.00)"
case_end

case_begin "two date forms: the option chooses"
lf 'Date,Description,Amount' '01/02/2025,A,-1.00' '03/04/2025,B,-2.00' > "$WORK/in.csv"
import_new --date-format %d/%m/%Y B:BANK "$WORK/in.csv"
expect_status 0
expect_eq "day first" "$(exported 9)" "$(lf iso_date 2025-02-01 2025-04-03)"
case_end

# ---- encodings ---------------------------------------------------------------------------------

case_begin "a Windows-1252 file: refused without --encoding, its umlauts kept with it"
printf 'Buchungstag;Empf\xe4nger;Betrag\r\n05.02.2025;B\xe4ckerei M\xfcller;-4,50\r\n' > "$WORK/cp1252.csv"
import_new B:BANK "$WORK/cp1252.csv"
expect_status 1
expect_stderr "lbimport: $WORK/cp1252.csv:1: this line is not UTF-8; name the file's character set with --encoding cp1252|latin1|cp437"
import_new --encoding cp1252 B:BANK "$WORK/cp1252.csv"
expect_status 0
expect_eq "the payee" "$(exported 10,12)" "$(lf payee,amount 'Bäckerei Müller,4.50')"
grep -q "code page 437" "$WORK/stderr" && case_err "a character said lost: $(cat "$WORK/stderr")"
case_end

case_begin "cp437 and latin1 read as their own code pages"
printf 'Date,Description,Amount\r\n01/22/2025,CAF\x82,-1.00\r\n' > "$WORK/cp437.csv"
import_new --encoding cp437 B:BANK "$WORK/cp437.csv"
expect_eq "cp437's 0x82" "$(exported 10)" "$(lf payee 'CAFé')"
printf 'Date,Description,Amount\r\n01/22/2025,CAF\xc9,-1.00\r\n' > "$WORK/latin1.csv"
import_new --encoding latin1 B:BANK "$WORK/latin1.csv"
expect_eq "Latin-1's 0xC9" "$(exported 10)" "$(lf payee 'CAFÉ')"
case_end

# ---- OFX ---------------------------------------------------------------------------------------

{
  printf '%s\r\n' OFXHEADER:100 DATA:OFXSGML VERSION:102 SECURITY:NONE ENCODING:USASCII CHARSET:1252 \
    COMPRESSION:NONE OLDFILEUID:NONE NEWFILEUID:NONE ''
  cat << 'EOF_OFX1'
<OFX>
<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20250131120000<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>
<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>
<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>123456789<ACCTID>00012345<ACCTTYPE>CHECKING</BANKACCTFROM>
<BANKTRANLIST><DTSTART>20250101<DTEND>20250131
<STMTTRN><TRNTYPE>CHECK<DTPOSTED>20250105120000[-5:EST]<TRNAMT>-123.45<FITID>A1<CHECKNUM>1001<NAME>HOMETOWN RENTALS</STMTTRN>
<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20250110<TRNAMT>2000.00<FITID>A2<NAME>PAYROLL<MEMO>January</STMTTRN>
<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20250117<TRNAMT>-48.20<FITID>A3<REFNUM>4417<NAME>CITY WATER</STMTTRN>
<STMTTRN><TRNTYPE>CHECK<DTPOSTED>20250128<TRNAMT>-1,5<FITID>A4<CHECKNUM>1002<NAME>CORNER STORE</STMTTRN>
</BANKTRANLIST><LEDGERBAL><BALAMT>1826.85<DTASOF>20250131</LEDGERBAL></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>
EOF_OFX1
} > "$WORK/checking.ofx"
cat > "$WORK/card.qfx" << 'EOF_OFX2'
<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<?OFX OFXHEADER="200" VERSION="211" SECURITY="NONE" OLDFILEUID="NONE" NEWFILEUID="NONE"?>
<OFX>
<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0</CODE><SEVERITY>INFO</SEVERITY></STATUS><DTSERVER>20250301</DTSERVER><LANGUAGE>ENG</LANGUAGE></SONRS></SIGNONMSGSRSV1>
<CREDITCARDMSGSRSV1><CCSTMTTRNRS><TRNUID>1</TRNUID><STATUS><CODE>0</CODE><SEVERITY>INFO</SEVERITY></STATUS>
<CCSTMTRS><CURDEF>USD</CURDEF><CCACCTFROM><ACCTID>4111222233334444</ACCTID></CCACCTFROM>
<BANKTRANLIST><DTSTART>20250201</DTSTART><DTEND>20250228</DTEND>
<STMTTRN><TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>20250203</DTPOSTED><TRNAMT>-4.75</TRNAMT><FITID>C1</FITID><NAME>COFFEE SHOP</NAME></STMTTRN>
<STMTTRN><TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>20250214</DTPOSTED><TRNAMT>-23.10</TRNAMT><FITID>C2</FITID><NAME>BOOKSTORE</NAME><MEMO>Gift</MEMO></STMTTRN>
<STMTTRN><TRNTYPE>CREDIT</TRNTYPE><DTPOSTED>20250225</DTPOSTED><TRNAMT>150.00</TRNAMT><FITID>C3</FITID><NAME>PAYMENT THANK YOU</NAME></STMTTRN>
</BANKTRANLIST><LEDGERBAL><BALAMT>-120.00</BALAMT><DTASOF>20250228</DTASOF></LEDGERBAL></CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1>
</OFX>
EOF_OFX2

# ofxdump's amounts and days, in the register's sign (a check above 0): "YYYY-MM-DD AMOUNT".
ofxdump_days() {
  TZ=UTC ofxdump "$1" 2> /dev/null | python3 -c '
import sys, time
when = None
for line in sys.stdin:
    line = line.strip()
    if line.startswith("Date posted:"):
        when = time.strptime(line.split(":", 1)[1].strip().rsplit(" ", 1)[0], "%a %b %d %H:%M:%S %Y")
    elif line.startswith("Total money amount:"):
        amount = -float(line.split(":", 1)[1])
        print(time.strftime("%Y-%m-%d", when), "%.2f" % amount)
'
}

case_begin "OFX 1 (SGML), a checking statement: every field, and ofxdump reads the same"
import_new B:BANK "$WORK/checking.ofx"
expect_status 0
expect_eq "the records" "$(exported 6,7,9,10,12,16)" "$(lf account_name,check_number,iso_date,payee,amount,description \
  '00012345,1001,2025-01-05,HOMETOWN RENTALS,123.45,' '00012345,900001,2025-01-10,PAYROLL,-2000.00,January' \
  '00012345,4417,2025-01-17,CITY WATER,48.20,' '00012345,1002,2025-01-28,CORNER STORE,1.50,')"
if command -v ofxdump > /dev/null; then
  expect_eq "against ofxdump" "$(exported 9,12 | tail -n +2 | tr ',' ' ')" "$(ofxdump_days "$WORK/checking.ofx")"
else
  case_err "no ofxdump (Debian's ofx package)"
fi
case_end

case_begin "OFX with --append and --rules: the statement again adds nothing, a later one adds its new transaction with a rule's category"
import_new B:BANK "$WORK/checking.ofx"
timeout 20 "$BIN/lbimport" --drive-dir "$TREE" --append B:BANK "$WORK/checking.ofx" > /dev/null 2> "$WORK/stderr"
expect_eq "the statement again: status" $? 0
expect_eq "the statement again: records" "$(exported 10 | tail -n +2 | wc -l)" 4
sed 's|</BANKTRANLIST>|<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20250130<TRNAMT>-20.00<FITID>A5<NAME>CORNER GAS</STMTTRN></BANKTRANLIST>|' \
  "$WORK/checking.ofx" > "$WORK/later.ofx"
printf '%s\n' '# pattern ; category' 'corner gas ; Auto' > "$WORK/ofx.rules"
timeout 20 "$BIN/lbimport" --drive-dir "$TREE" --append --rules "$WORK/ofx.rules" B:BANK "$WORK/later.ofx" \
  > /dev/null 2> "$WORK/stderr"
expect_eq "a later statement: status" $? 0
expect_eq "a later statement: the new record last" "$(exported 6,9,10,12,14 | tail -n 1)" "00012345,2025-01-30,CORNER GAS,20.00,Auto"
expect_eq "a later statement: records" "$(exported 10 | tail -n +2 | wc -l)" 5
case_end

case_begin "OFX 2 (XML), a card statement as QFX: found without --format, and ofxdump reads the same"
import_new --account Visa B:BANK "$WORK/card.qfx"
expect_status 0
expect_eq "the records" "$(exported 6,9,10,12,16)" "$(lf account_name,iso_date,payee,amount,description \
  'Visa,2025-02-03,COFFEE SHOP,4.75,' Visa,2025-02-14,BOOKSTORE,23.10,Gift 'Visa,2025-02-25,PAYMENT THANK YOU,-150.00,')"
if command -v ofxdump > /dev/null; then
  expect_eq "against ofxdump" "$(exported 9,12 | tail -n +2 | tr ',' ' ')" "$(ofxdump_days "$WORK/card.qfx")"
fi
case_end

case_begin "an OFX file of two accounts: refused listing them, --account chooses one"
python3 - "$WORK/card.qfx" "$WORK/two.qfx" << 'EOF_PY'
import sys
text = open(sys.argv[1]).read()
start = text.index("<CCSTMTTRNRS>")
end = text.index("</CCSTMTTRNRS>") + len("</CCSTMTTRNRS>")
second = text[start:end].replace("4111222233334444", "5500111122223333").replace("COFFEE SHOP", "TAXI")
open(sys.argv[2], "w").write(text[:end] + second + text[end:])
EOF_PY
import_new --format ofx B:BANK "$WORK/two.qfx"
expect_status 1
expect_stderr "lbimport: $WORK/two.qfx: the file holds the accounts 4111222233334444, 5500111122223333; choose one with --account"
import_new --format ofx --account 5500111122223333 B:BANK "$WORK/two.qfx"
expect_status 0
expect_eq "the second account's" "$(exported 6,10 | sed -n 2p)" "5500111122223333,TAXI"
case_end

case_begin "--encoding is refused for OFX, whose header names its own"
import_new --format ofx --encoding cp1252 B:BANK "$WORK/checking.ofx"
expect_status 1
expect_stderr "lbimport: --encoding is not for --format ofx, whose header names its own (try lbimport --help)"
case_end

lb_finish
