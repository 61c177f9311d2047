// What an import says when its input is wrong in several places: it reads the input as it
// streams, yet says what a step-by-step reading meets first (the input's bytes and rows,
// then its header, its rows, its transactions, the support files, the register's fields).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "import/import_run.h"
#include "shared/tool/tool_main.h"
#include "support/temp_drives.h"

namespace lb::importing {
namespace {

struct OrderCase {
  const char* what;
  InputFormat format;
  bool skipBad;
  const char* input;
  const char* said;  // what lbimport says, IN standing for the input's path
};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// What the import says but the block of what it found of a bank's CSV, whose own tests are elsewhere.
std::string withoutFoundBlock(const std::string& said) {
  std::istringstream lines(said);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (line.find(": read as a bank's CSV; ") == std::string::npos && line.find(":   ") == std::string::npos) {
      kept += line + "\n";
    }
  }
  return kept;
}

std::string importSays(const OrderCase& c, TempDrives& temp) {
  temp.writeFile('C', "in", c.input);
  ImportOptions o;
  o.format = c.format;
  o.layout = c.format == InputFormat::BankCsv ? bankCsvLayout() : exportCsvLayout();
  o.byHand.dateFormat = true;  // the month-first form, as --date-format %m/%d/%Y gives it
  o.account = "assets:checking";
  o.skipBad = c.skipBad;
  o.driveDir = temp.root().string();
  o.registerName = "NEW";
  o.input = temp.path('C', "in").string();
  std::ostringstream out, err;
  tool::runToolWork(
      "lbimport", temp.drives(),
      [&] {
        runImport(o, out, err);
        return 0;
      },
      err);
  return replaced(withoutFoundBlock(err.str()), o.input, "IN");
}

TEST(ImportOrder, TheEarlierStepIsSaidWhateverLineItIsOn) {
  const OrderCase cases[] = {
      {"a cut quote after a bad amount", InputFormat::BankCsv, false,
       "Date,Description,Amount\n01/02/2026,A,x\n01/03/2026,B,1\n01/04/2026,\"C,1\n",
       "lbimport: IN:4: the file ends inside a quoted field (is it cut short?)\n"},
      {"a bad date after an amount the register cannot hold", InputFormat::BankCsv, false,
       "Date,Description,Amount\n01/02/2026,A,-1000000.00\n13/03/2026,B,1\n",
       "lbimport: IN:3: date \"13/03/2026\" is not a date of the form %m/%d/%Y (read it with --date-format "
       "%d/%m/%Y)\n"},
      {"a short row after a transaction with a bad date", InputFormat::Ledger, false,
       "2026-13-01,,A,Expenses:Food,$,1.00,,\n2026-13-01,,A,Assets:Checking,$,-1.00,,\n2026-01-02,,B,Expenses:Food\n",
       "lbimport: IN:3: a row of 4 fields, not 8 (is the file cut short?)\n"},
      {"rows left out before the records the register cannot hold", InputFormat::BankCsv, true,
       "Date,Description,Amount\n01/02/2026,A,-1000000.00\n13/03/2026,B,1\n01/04/2026,C,2\n01/05/2026,||||||||,2\n"
       "01/06/2026,D\n",
       "lbimport: IN:3: left out: date \"13/03/2026\" is not a date of the form %m/%d/%Y (read it with --date-format "
       "%d/%m/%Y)\n"
       "lbimport: IN:6: left out: the row ends before its amount column (is the file cut short?)\n"
       "lbimport: IN:2: left out: amount 1000000.00 is wider than the reports' amount field (at most 999,999.99)\n"
       "lbimport: IN:5: left out: payee \"||||||||\" begins with \"||||||||\", the register's end marker\n"
       "lbimport: IN: 1 transaction without a check number numbered from 900001: line 4 as 900001\n"
       "lbimport: B:NEW.LBD: 1 record written, categories in B:NEW.CDE\n"},
      {"short rows left out before the transactions", InputFormat::Ledger, true,
       "2026-13-01,,A,Expenses:Food,$,1.00,,\n2026-13-01,,A,Assets:Checking,$,-1.00,,\n2026-01-02,,B,Expenses:Food\n"
       "2026-01-04,101,D,Expenses:Food,$,2.00,,\n2026-01-04,101,D,Assets:Checking,$,-2.00,,\n",
       "lbimport: IN:3: left out: a row of 4 fields, not 8 (is the file cut short?)\n"
       "lbimport: IN:1: left out: date \"2026-13-01\" is not a date\n"
       "lbimport: B:NEW.LBD: 1 record written, categories in B:NEW.CDE\n"},
  };
  for (const OrderCase& c : cases) {
    TempDrives temp;
    temp.writeFile('A', "DISKDRVE", "B\r\n");
    EXPECT_EQ(importSays(c, temp), c.said) << c.what;
  }
}

// The lines after a failing transaction are still read: a line too long is said before a
// transaction that comes before any section.
TEST(ImportOrder, ALineTooLongIsSaidBeforeWhatTheLinesHold) {
  const std::string qif = "D1/5/26\nT-1.00\n^\n" + std::string(70000, 'x') + "\n";
  TempDrives temp;
  temp.writeFile('A', "DISKDRVE", "B\r\n");
  const OrderCase c{"", InputFormat::Qif, false, qif.c_str(), ""};
  EXPECT_EQ(importSays(c, temp), "lbimport: IN:4: a line longer than 64 KiB\n");
}

TEST(ImportOrder, TheInputsOwnFaultComesBeforeASupportFileLbimportDoesNotRewrite) {
  TempDrives temp;
  temp.writeFile('A', "DISKDRVE", "B\r\n");
  temp.writeFile('C', "accounts", "CKCHECKING            ");
  std::filesystem::create_symlink(temp.path('C', "accounts"), temp.path('B', "ACCTLST"));
  const OrderCase bad{"", InputFormat::BankCsv, false, "Date,Description,Amount\n01/02/2026,A,x\n", ""};
  EXPECT_EQ(importSays(bad, temp), "lbimport: IN:2: amount \"x\" is not an amount to the cent\n");
  const OrderCase wide{"", InputFormat::BankCsv, false, "Date,Description,Amount\n01/02/2026,A,-1000000.00\n", ""};
  EXPECT_EQ(importSays(wide, temp), "lbimport: B:ACCTLST is a link or has other names; lbimport does not rewrite it\n");
}

}  // namespace
}  // namespace lb::importing
