// A whole import on drives whose file calls fail: a failed read of the input or of a support file is said in the shared
// failure line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "import/import_run.h"
#include "shared/tool/tool_main.h"
#include "support/failing_file_calls.h"
#include "support/temp_drives.h"

namespace lb::importing {
namespace {

class ImportRunTest : public ::testing::Test {
 protected:
  ImportRunTest() : temp(calls) {
    temp.writeFile('A', "DISKDRVE", "B\r\n");
    temp.writeFile('B', "ACCTLST", "CKCHECKING            ");
    temp.writeFile('C', "in.csv", "Date,Description,Amount\n01/02/2026,GROCER,-12.50\n");
    options.format = InputFormat::BankCsv;
    options.layout = bankCsvLayout();
    options.byHand.dateFormat = true;  // as --date-format %m/%d/%Y gives it
    options.driveDir = temp.root().string();
    options.registerName = "NEW";
    options.input = temp.path('C', "in.csv").string();
  }

  // The status and what lbimport says, as its main's tail says it.
  std::pair<int, std::string> run() {
    std::ostringstream out, err;
    const int status = tool::runToolWork(
        "lbimport", temp.drives(),
        [&] {
          runImport(options, out, err, calls);
          return 0;
        },
        err);
    // The block of what was found of the bank's CSV is left out: its own tests are elsewhere.
    std::istringstream lines(err.str());
    std::string said;
    for (std::string line; std::getline(lines, line);) {
      if (line.find(": read as a bank's CSV; ") == std::string::npos && line.find(":   ") == std::string::npos) {
        said += line + "\n";
      }
    }
    return {status, said};
  }

  FailingFileCalls calls;
  TempDrives temp;
  ImportOptions options;
};

TEST_F(ImportRunTest, AFailedReadIsSaidInTheSharedFailureLineAndNothingIsWritten) {
  const std::string input = options.input;
  const struct {
    const char* file;
    int error;
    std::string line;
  } cases[] = {
      {"in.csv", EIO, "lbimport: error 57: cannot read " + input + ": Input/output error\n"},
      {"in.csv", EACCES, "lbimport: error 70: cannot read " + input + ": Permission denied\n"},
      {"ACCTLST", EIO,
       "lbimport: error 57: the disk could not read or write a file: B:ACCTLST in " + temp.dir('B').string() + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    calls.failAt(FileCall::Open, 1, c.error, FailingFileCalls::Mode::Once, c.file);
    const auto [status, said] = run();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(said, c.line);
    EXPECT_EQ(temp.fileNames('B'), (std::vector<std::string>{"ACCTLST"}));
    calls.clearFaults();
  }
  // The same import without a fault: the old accounts read, the new one after them.
  const auto [status, said] = run();
  EXPECT_EQ(status, 0) << said;
  EXPECT_EQ(temp.readFile('B', "ACCTLST"), "CKCHECKING            CHChecking            ");
}

}  // namespace
}  // namespace lb::importing
