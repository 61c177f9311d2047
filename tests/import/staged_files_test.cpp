// Staged files: a failure at any write, sync or the first rename leaves every name as it was and no temporary file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "import/import_failure.h"
#include "import/staged_files.h"
#include "support/failing_file_calls.h"

namespace lb::importing {
namespace {

namespace fs = std::filesystem;

class StagedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("staged-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    write("ACCTLST", "old accounts");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const char* name, const std::string& bytes) { std::ofstream(dir_ / name, std::ios::binary) << bytes; }
  std::string read(const char* name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::vector<std::string> names() {
    std::vector<std::string> all;
    for (const auto& e : fs::directory_iterator(dir_)) all.push_back(e.path().filename().string());
    std::sort(all.begin(), all.end());
    return all;
  }
  void importWith(FileCalls& calls) {
    StagedFiles files(calls);
    files.stage(dir_ / "ACCTLST", "new accounts");
    files.stage(dir_ / "NEW.CDE", "categories");
    files.stage(dir_ / "NEW.LBD", "register");
    files.commitAll();
  }

  fs::path dir_;
};

TEST_F(StagedFilesTest, AllInPlaceWhenEveryCallSucceeds) {
  FailingFileCalls calls;
  importWith(calls);
  EXPECT_EQ(names(), (std::vector<std::string>{"ACCTLST", "NEW.CDE", "NEW.LBD"}));
  EXPECT_EQ(read("ACCTLST"), "new accounts");
  EXPECT_EQ(read("NEW.LBD"), "register");
}

struct Fault {
  const char* name;
  FileCall call;
  int n;
  int error;
};

TEST_F(StagedFilesTest, AFailureBeforeTheFirstRenameLeavesEveryNameAsItWas) {
  const Fault faults[] = {
      {"first create, read-only", FileCall::Open, 1, EROFS},  {"third create", FileCall::Open, 3, EACCES},
      {"first write, full", FileCall::Write, 1, ENOSPC},       {"last write, full", FileCall::Write, 3, ENOSPC},
      {"second sync", FileCall::Sync, 2, EIO},                 {"last sync", FileCall::Sync, 3, EIO},
      {"first rename", FileCall::Rename, 1, EROFS},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    FailingFileCalls calls;
    calls.failAt(f.call, f.n, f.error);
    EXPECT_THROW(importWith(calls), ImportFailure);
    EXPECT_EQ(names(), (std::vector<std::string>{"ACCTLST"}));
    EXPECT_EQ(read("ACCTLST"), "old accounts");
  }
}

TEST_F(StagedFilesTest, TheFailureNamesTheFileAndTheReason) {
  FailingFileCalls calls;
  calls.failAt(FileCall::Write, 1, ENOSPC, FailingFileCalls::Mode::Once, "NEW.LBD");
  try {
    importWith(calls);
    FAIL() << "no failure";
  } catch (const ImportFailure& e) {
    EXPECT_EQ(std::string(e.what()), "cannot write " + (dir_ / "NEW.LBD").string() + ": No space left on device");
  }
}

TEST_F(StagedFilesTest, ARegisterMadeMeanwhileStaysAndNoOtherNameChanges) {
  // Another program makes the register after the import looked for it, before the renames.
  StagedFiles files;
  files.stage(dir_ / "ACCTLST", "new accounts");
  files.stage(dir_ / "NEW.LBD", "register", true);
  write("NEW.LBD", "someone else's register");
  EXPECT_THROW(files.commitAll(), ImportFailure);
  EXPECT_EQ(read("NEW.LBD"), "someone else's register");
  EXPECT_EQ(read("ACCTLST"), "old accounts");
}

}  // namespace
}  // namespace lb::importing
