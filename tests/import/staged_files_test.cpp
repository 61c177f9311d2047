// Staged files: a failure at any write, sync or the first rename leaves every name as it was and no temporary file.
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

class StagedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { temp.writeFile('B', "ACCTLST", "old accounts"); }

  fs::path dir() const { return temp.dir('B'); }
  void importWith(FileCalls& calls) {
    StagedFiles files(calls);
    files.stage(dir() / "ACCTLST", "new accounts");
    files.stage(dir() / "NEW.CDE", "categories");
    files.stage(dir() / "NEW.LBD", "register");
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
    FailingFileCalls calls;
    calls.failAt(f.call, f.n, f.error);
    EXPECT_THROW(importWith(calls), tool::ToolFailure);
    EXPECT_EQ(temp.fileNames('B'), (std::vector<std::string>{"ACCTLST"}));
    EXPECT_EQ(temp.readFile('B', "ACCTLST"), "old accounts");
  }
}

TEST_F(StagedFilesTest, TheFailureNamesTheFileAndTheReason) {
  FailingFileCalls calls;
  calls.failAt(FileCall::Write, 1, ENOSPC, FailingFileCalls::Mode::Once, "NEW.LBD");
  try {
    importWith(calls);
    FAIL() << "no failure";
  } catch (const tool::ToolFailure& e) {
    EXPECT_EQ(std::string(e.what()), "cannot write " + (dir() / "NEW.LBD").string() + ": No space left on device");
  }
}

// The directory is synced after the renames: the files stand at their names, no
// temporary file beside them, and the failure is still said, naming the directory.
TEST_F(StagedFilesTest, AFailedDirectorySyncAfterTheRenamesIsSaid) {
  FailingFileCalls calls;
  calls.failAt(FileCall::SyncDirectory, 1, EIO);
  try {
    importWith(calls);
    FAIL() << "no failure";
  } catch (const tool::ToolFailure& e) {
    EXPECT_EQ(std::string(e.what()), "cannot write " + dir().string() + ": Input/output error");
  }
  EXPECT_EQ(temp.fileNames('B'), (std::vector<std::string>{"ACCTLST", "NEW.CDE", "NEW.LBD"}));
}

TEST_F(StagedFilesTest, ARegisterMadeMeanwhileStaysAndNoOtherNameChanges) {
  // Another program makes the register after the import looked for it, before the renames.
  StagedFiles files;
  files.stage(dir() / "ACCTLST", "new accounts");
  files.stage(dir() / "NEW.LBD", "register", true);
  temp.writeFile('B', "NEW.LBD", "someone else's register");
  EXPECT_THROW(files.commitAll(), tool::ToolFailure);
  EXPECT_EQ(temp.readFile('B', "NEW.LBD"), "someone else's register");
  EXPECT_EQ(temp.readFile('B', "ACCTLST"), "old accounts");
}

}  // namespace
}  // namespace lb::importing
