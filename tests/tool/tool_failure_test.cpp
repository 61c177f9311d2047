// A tool's failure in one line: the report programs' words for an error of the drives, its own for the rest.
#include "shared/tool/tool_failure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <stdexcept>

#include "shared/tool/tool_main.h"
#include "support/temp_drives.h"

namespace lb::tool {
namespace {

// Checks how a failure thrown inside a tool ends up as one line of text and an exit status.
// failureLine words a ToolFailure, onFile lets an LbError pass with a file attached to it, and
// runToolWork runs the work, puts the program name before the line and writes it to the given
// stream. Expected lines hold the directories of the temporary drives, so the drives are built
// before the case tables.
TEST(FailureLine, AnErrorReadsAsInTheReportProgramsARefusalAsItsWords) {
  TempDrives temp("D");
  const std::string d = temp.dir('D').string();
  // The first two rows derive from this one error, so their expected lines differ only by "at step
  // 200".
  const LbError notReady(ErrorNumber::DiskNotReady, "drive D: " + d);
  struct Case {
    const char* what;
    ToolFailure failure;
    std::string line;
  };
  // The ENOSPC row expects the C library's own wording after the tool's text, so it depends on the
  // platform's error messages. Refusals and input lines carry no error number.
  const Case cases[] = {
      {"an error naming its file", ToolFailure(notReady.about(ErrorSubject::file('D', "D:HOUSE.LBD"))),
       "error 71: drive D is not ready: its directory " + d + " is missing (for D:HOUSE.LBD)"},
      {"with the step it has", ToolFailure(notReady.atStep(200).about(ErrorSubject::file('D', "D:HOUSE.LBD"))),
       "error 71 at step 200: drive D is not ready: its directory " + d + " is missing (for D:HOUSE.LBD)"},
      {"a file of the drives",
       ToolFailure(LbError(ErrorNumber::InputPastEnd, "short").about(ErrorSubject::file('B', "B:SHORT.CDE"))),
       "error 62: a file ends before everything in it was read: B:SHORT.CDE in " + temp.dir('B').string()},
      {"a host file in the system's words", hostFileFailure(ENOSPC, "cannot write out.svg"),
       "error 61: cannot write out.svg: No space left on device"},
      {"a refusal", ToolFailure("B:HOUSE.LBD is not a check register"), "B:HOUSE.LBD is not a check register"},
      {"a line of an input", lineFailure("bank.csv", 7, "amount \"x\" is not a number"),
       "bank.csv:7: amount \"x\" is not a number"},
  };
  for (const Case& c : cases) EXPECT_EQ(failureLine(c.failure, temp.drives()), c.line) << c.what;
}

TEST(OnFile, NamesTheFileOfAnErrorThatNamesNothingYet) {
  const DosPath file{'D', "HOUSE.CDE"};
  try {
    onFile(file, [] { throw LbError(ErrorNumber::DiskNotReady, "drive D"); });
    // Without this, an onFile that swallowed the error would pass, because the checks run only in
    // the catch block.
    FAIL() << "no error";
  } catch (const LbError& e) {
    EXPECT_EQ(e.subject().name, "D:HOUSE.CDE");
    EXPECT_EQ(e.subject().drive, 'D');
  }
  try {
    onFile(file, [] { throw LbError(ErrorNumber::FileNotFound, "x").about(ErrorSubject::file('B', "B:ACCTLST")); });
    FAIL() << "no error";
  } catch (const LbError& e) {
    EXPECT_EQ(e.subject().name, "B:ACCTLST");  // a deeper step's own file stays
  }
  // Work that throws nothing has its result handed back unchanged.
  EXPECT_EQ(onFile(file, [] { return 5; }), 5);
}

TEST(RunToolWork, TheWorksStatusOrItsFailureInOneLineAndStatusOne) {
  TempDrives temp("D");
  struct Case {
    const char* what;
    std::function<int()> work;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"done", [] { return 0; }, 0, ""},
      {"a refusal", []() -> int { throw ToolFailure("name one register"); }, 1, "lbtest: name one register\n"},
      {"an error of the drives",
       []() -> int {
         // The inner lambda only throws, so without the explicit int its return type would be
         // deduced as void.
         return onFile(DosPath{'D', "NEW.LBD"}, []() -> int { throw LbError(ErrorNumber::DiskNotReady, "drive D"); });
       },
       1,
       "lbtest: error 71: drive D is not ready: its directory " + temp.dir('D').string() +
           " is missing (for D:NEW.LBD)\n"},
      {"memory ran out", []() -> int { throw std::bad_alloc(); }, 1, "lbtest: error 7: out of memory\n"},
      {"anything else", []() -> int { throw std::runtime_error("odd"); }, 1, "lbtest: odd\n"},
  };
  for (const Case& c : cases) {
    // A fresh stream for each case lets the whole output be compared, down to the final newline
    // and the empty output of successful work.
    std::ostringstream err;
    EXPECT_EQ(runToolWork("lbtest", temp.drives(), c.work, err), c.status) << c.what;
    EXPECT_EQ(err.str(), c.err) << c.what;
  }
}

}  // namespace
}  // namespace lb::tool
