// Staged files: a failure at any write, sync or the first rename leaves every name as it was and no temporary file;
// one after it says what is in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "import/commit/staged_files.h"
#include "shared/tool/tool_failure.h"
#include "support/failing_file_calls.h"
#include "support/temp_drives.h"

namespace lb::importing {
namespace {

namespace fs = std::filesystem;

// Runs an import of three files onto a temporary drive that already holds ACCTLST, makes a chosen
// file call fail, and checks what is left. importWith stages and commits through the FileCalls it
// is given, so a test arms its fault with failAt first and looks at the drive afterwards. Faults
// up to the first rename must change nothing; later ones must report which names are in place.
// Because fileNames is compared as a whole list, a leftover temporary file fails a check just as a
// missing file does.
class StagedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { temp.writeFile('B', "ACCTLST", "old accounts"); }

  fs::path dir() const { return temp.dir('B'); }
  // The staging order decides what a fault number hits: rename 1 is ACCTLST, rename 2 is NEW.CDE,
  // and NEW.LBD comes last. files is local, so when a call throws it is destroyed before the
  // caller looks at the drive.
  void importWith(FileCalls& calls) {
    StagedFiles files(calls);
    files.stage(dir() / "ACCTLST", "new accounts", "B:ACCTLST");
    files.stage(dir() / "NEW.CDE", "categories", "B:NEW.CDE", true);
    files.stage(dir() / "NEW.LBD", "register", "B:NEW.LBD", true);
    files.commitAll();
  }

  TempDrives temp;
};

TEST_F(StagedFilesTest, AllInPlaceWhenEveryCallSucceeds) {
  FailingFileCalls calls;
  importWith(calls);
  EXPECT_EQ(temp.fileNames('B'), (std::vector<std::string>{"ACCTLST", "NEW.CDE", "NEW.LBD"}));
  EXPECT_EQ(temp.readFile('B', "ACCTLST"), "new accounts");
  EXPECT_EQ(temp.readFile('B', "NEW.LBD"), "register");
}

struct Fault {
  const char* name;
  FileCall call;
  // Counted from 1 among calls of the same kind: Open with 3 is the third create, whatever writes
  // or syncs came between.
  int n;
  int error;
};

TEST_F(StagedFilesTest, AFailureBeforeTheFirstRenameLeavesEveryNameAsItWas) {
  const Fault faults[] = {
      {"first create, read-only", FileCall::Open, 1, EROFS},
      {"third create", FileCall::Open, 3, EACCES},
      {"first write, full", FileCall::Write, 1, ENOSPC},
      {"last write, full", FileCall::Write, 3, ENOSPC},
      {"second sync", FileCall::Sync, 2, EIO},
      {"last sync", FileCall::Sync, 3, EIO},
      {"first rename", FileCall::Rename, 1, EROFS},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    // A new object for each fault, so no count carries over. The drive is not reset: each round
    // relies on the one before having left just ACCTLST with its old text.
    FailingFileCalls calls;
    calls.failAt(f.call, f.n, f.error);
    EXPECT_THROW(importWith(calls), tool::ToolFailure);
    EXPECT_EQ(temp.fileNames('B'), (std::vector<std::string>{"ACCTLST"}));
    EXPECT_EQ(temp.readFile('B', "ACCTLST"), "old accounts");
  }
}

TEST_F(StagedFilesTest, TheFailureNamesTheFileAndTheReason) {
  FailingFileCalls calls;
  // The name ties the fault to one file: NEW.LBD is staged third, yet call number 1 is the one
  // that fails.
  calls.failAt(FileCall::Write, 1, ENOSPC, FailingFileCalls::Mode::Once, "NEW.LBD");
  try {
    importWith(calls);
    FAIL() << "no failure";
  } catch (const tool::ToolFailure& e) {
    // The message gives the final name, not that of a temporary file, and what() has no "error 57:
    // " in front; failureLine adds that.
    EXPECT_EQ(std::string(e.what()), "cannot write " + (dir() / "NEW.LBD").string() + ": No space left on device");
  }
}

// A failure after the first rename says what stands, with the status that a rerun
// completes the import: the directories are synced before the register's rename (the
// register is then not in place) and after it (the register is, unconfirmed).
TEST_F(StagedFilesTest, AFailureAfterTheFirstRenameSaysWhatIsInPlace) {
  // A failed directory sync names the directory, while a failed rename names the file.
  const std::string failed = "error 57: cannot write " + dir().string() + ": Input/output error; ";
  const struct {
    const char* what;
    FileCall call;
    int n;
    std::string line;
    std::vector<std::string> names;
  } cases[] = {
      {"the second rename",
       FileCall::Rename,
       2,
       "error 57: cannot write " + (dir() / "NEW.CDE").string() +
           ": Input/output error; B:ACCTLST is in place, B:NEW.LBD is not: no report sees the import yet, and the "
           "same command run again completes it",
       {"ACCTLST"}},
      {"the sync before the register",
       FileCall::SyncDirectory,
       1,
       failed + "B:ACCTLST and B:NEW.CDE are in place, B:NEW.LBD is not: no report sees the import yet, and the "
                "same command run again completes it",
       {"ACCTLST", "NEW.CDE"}},
      {"the sync after the register",
       FileCall::SyncDirectory,
       2,
       failed + "B:NEW.LBD and the files with it are in place, but the drive did not confirm they are on the disk",
       {"ACCTLST", "NEW.CDE", "NEW.LBD"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The round before has already renamed the new ACCTLST into place, so the old one is put back
    // first.
    temp.writeFile('B', "ACCTLST", "old accounts");
    FailingFileCalls calls;
    calls.failAt(c.call, c.n, EIO);
    try {
      importWith(calls);
      FAIL() << "no failure";
    } catch (const tool::ToolFailure& e) {
      EXPECT_EQ(tool::failureLine(e, temp.drives()), c.line);
      EXPECT_EQ(e.status(), kPartlyInPlaceStatus);
    }
    EXPECT_EQ(temp.fileNames('B'), c.names);
    // Both names are staged as new files, and one left from the round before would be in the way
    // of the next commit. fs::remove just returns false where the file never arrived.
    for (const char* name : {"NEW.CDE", "NEW.LBD"}) fs::remove(dir() / name);
  }
}

TEST_F(StagedFilesTest, ARegisterMadeMeanwhileStays) {
  // Another program makes the register after the import looked for it, before the renames.
  {
    // The inner scope destroys files before the names are checked, so the list also shows that no
    // temporary file outlives it.
    StagedFiles files;
    files.stage(dir() / "ACCTLST", "new accounts", "B:ACCTLST");
    files.stage(dir() / "NEW.LBD", "register", "B:NEW.LBD", true);
    temp.writeFile('B', "NEW.LBD", "someone else's register");
    EXPECT_THROW(files.commitAll(), tool::ToolFailure);
  }
  EXPECT_EQ(temp.readFile('B', "NEW.LBD"), "someone else's register");
  EXPECT_EQ(temp.fileNames('B'), (std::vector<std::string>{"ACCTLST", "NEW.LBD"}));
}

}  // namespace
}  // namespace lb::importing
