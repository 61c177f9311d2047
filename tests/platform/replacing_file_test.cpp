// Files put in place whole: links replaced as names, the old file standing through every
// failure, two-phase use, and leftover temporary files of ended programs removed.
#include "platform/replacing_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/failing_file_calls.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

namespace fs = std::filesystem;

int writeText(ReplacingFile& file, const std::string& text) { return file.write(text.data(), text.size()); }

// The number of a program that has ended: no process has it now.
pid_t endedProcess() {
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  return ended;
}

TEST(ReplacingFile, ALinkAtTheNameIsReplacedAndWhatItLedToKeepsItsBytes) {
  TempDrives temp;
  temp.writeFile('B', "HOUSE.LBD", "REGISTER");
  temp.writeFile('A', "OUTSIDE", "OUTSIDE");
  fs::create_hard_link(temp.path('B', "HOUSE.LBD"), temp.path('C', "HOUSE.NBR"));
  fs::create_symlink(temp.path('A', "OUTSIDE"), temp.path('C', "HOUSE.CAT"));
  for (const char* name : {"HOUSE.NBR", "HOUSE.CAT"}) {
    ReplacingFile file(temp.dir('C'), name);
    ASSERT_EQ(file.create(), 0);
    ASSERT_EQ(writeText(file, "REPORT"), 0);
    ASSERT_EQ(file.commit(), 0);
    EXPECT_FALSE(fs::is_symlink(temp.path('C', name)));
    EXPECT_EQ(temp.readFile('C', name), "REPORT");
  }
  EXPECT_EQ(temp.readFile('B', "HOUSE.LBD"), "REGISTER");
  EXPECT_EQ(temp.readFile('A', "OUTSIDE"), "OUTSIDE");
  EXPECT_EQ(temp.fileNames('C'), (std::vector<std::string>{"HOUSE.CAT", "HOUSE.NBR"}));
}

TEST(ReplacingFile, AnAbandonedFileLeavesTheOldOneAndNoTemporaryFile) {
  TempDrives temp;
  temp.writeFile('C', "HOUSE.NBR", "OLD");
  {
    ReplacingFile file(temp.dir('C'), "HOUSE.NBR");
    ASSERT_EQ(file.create(), 0);
    ASSERT_EQ(writeText(file, "NEW"), 0);
    EXPECT_TRUE(isTemporaryName(file.temporaryPath().filename().string()));
    EXPECT_EQ(temp.fileNames('C').size(), 2u);
  }  // dropped: abandoned
  EXPECT_EQ(temp.fileNames('C'), std::vector<std::string>{"HOUSE.NBR"});
  EXPECT_EQ(temp.readFile('C', "HOUSE.NBR"), "OLD");
}

// An import writes several files and puts them in place only when all are written.
TEST(ReplacingFile, SeveralFilesAreFinishedFirstAndRenamedAfter) {
  TempDrives temp;
  temp.writeFile('B', "HOUSE.LBD", "OLD REGISTER");
  ReplacingFile records(temp.dir('B'), "HOUSE.LBD");
  ReplacingFile categories(temp.dir('B'), "HOUSE.CDE");
  ASSERT_EQ(records.create(), 0);
  ASSERT_EQ(categories.create(), 0);
  ASSERT_EQ(writeText(records, "NEW REGISTER"), 0);
  ASSERT_EQ(writeText(categories, "CATEGORIES"), 0);
  ASSERT_EQ(records.finishWriting(), 0);
  ASSERT_EQ(categories.finishWriting(), 0);
  EXPECT_EQ(temp.readFile('B', "HOUSE.LBD"), "OLD REGISTER");
  EXPECT_FALSE(temp.hasFile('B', "HOUSE.CDE"));
  ASSERT_EQ(records.renameIntoPlace(), 0);
  ASSERT_EQ(categories.renameIntoPlace(), 0);
  ASSERT_EQ(syncDirectory(temp.dir('B')), 0);
  EXPECT_EQ(temp.readFile('B', "HOUSE.LBD"), "NEW REGISTER");
  EXPECT_EQ(temp.readFile('B', "HOUSE.CDE"), "CATEGORIES");
  EXPECT_EQ(temp.fileNames('B'), (std::vector<std::string>{"HOUSE.CDE", "HOUSE.LBD"}));
}

// Every failing call on the way: the commit says so, and the old file stands whole with
// no temporary file beside it. Only a failed sync of the directory comes after the
// rename: the new file is in place, and the failure is still said.
TEST(ReplacingFile, EveryFailureOnTheWayIsSaidAndTheOldFileStands) {
  for (const ReplacingFault& c : kReplacingFaults) {
    SCOPED_TRACE(c.what);
    FailingFileCalls calls;
    TempDrives temp(calls);
    temp.writeFile('C', "HOUSE.NBR", "OLD REPORT");
    ReplacingFile file(temp.dir('C'), "HOUSE.NBR", calls);
    ASSERT_EQ(file.create(), 0);
    calls.failAt(c.call, 1, c.error);
    int err = writeText(file, "NEW REPORT");
    if (err == 0) err = file.commit();
    EXPECT_EQ(err, c.error);
    file.abandon();  // what an error path does with a file that failed to write
    EXPECT_EQ(temp.readFile('C', "HOUSE.NBR"), c.newInPlace ? "NEW REPORT" : "OLD REPORT");
    EXPECT_EQ(temp.fileNames('C'), std::vector<std::string>{"HOUSE.NBR"});
  }
}

// A file that must be new, where the file system refuses renameat2: a link and an
// unlink put it in place. Each of those calls failing is said, never taken for a
// success, and leaves the name as it was; renameat2 failing otherwise is said at once.
TEST(ReplacingFile, TheLinkAndUnlinkWhereRenameat2IsRefusedSayEveryFailure) {
  struct Case {
    const char* what;
    int renameError;                  // what renameat2 gives
    std::optional<FileCall> failing;  // then this call fails with `error`
    int error;
    bool nameTaken;  // something stands at the name already
    int result;
    const char* atTheName;  // nullptr: nothing
  };
  const Case cases[] = {
      {"refused, link and unlink", EINVAL, std::nullopt, 0, false, 0, "REGISTER"},
      {"not in the kernel, link and unlink", ENOSYS, std::nullopt, 0, false, 0, "REGISTER"},
      {"refused, the name taken: the link refuses it", EINVAL, std::nullopt, 0, true, EEXIST, "SOMEONE ELSE'S"},
      {"refused, a file system without hard links", EINVAL, FileCall::Link, EPERM, false, EPERM, nullptr},
      {"refused, the unlink fails: the link taken back", EINVAL, FileCall::Unlink, EIO, false, EIO, nullptr},
      {"read-only: no link tried", EROFS, std::nullopt, 0, false, EROFS, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FailingFileCalls calls;
    TempDrives temp;
    if (c.nameTaken) temp.writeFile('B', "NEW.LBD", "SOMEONE ELSE'S");
    ReplacingFile file(temp.dir('B'), "NEW.LBD", calls);
    ASSERT_EQ(file.create(), 0);
    ASSERT_EQ(writeText(file, "REGISTER"), 0);
    ASSERT_EQ(file.finishWriting(), 0);
    calls.failAt(FileCall::Rename, 1, c.renameError);
    if (c.failing) calls.failAt(*c.failing, 1, c.error);
    EXPECT_EQ(file.renameIntoPlace(true), c.result);
    if (c.renameError == EROFS) {
      EXPECT_EQ(calls.calls(FileCall::Link), 0);
    }
    file.abandon();
    if (c.atTheName) {
      EXPECT_EQ(temp.fileNames('B'), std::vector<std::string>{"NEW.LBD"});
      EXPECT_EQ(temp.readFile('B', "NEW.LBD"), c.atTheName);
    } else {
      EXPECT_TRUE(temp.fileNames('B').empty());
    }
  }
}

// The directory's sync through the system's own calls: a name that is not a directory,
// or no name at all, is said. Through the seam: a failing sync is said, a file system
// that cannot sync a directory (EINVAL) is no failure, an interrupted sync is retried.
TEST(SyncDirectory, TheSystemsFailuresAreSaid) {
  TempDrives temp;
  temp.writeFile('C', "HOUSE.NBR", "REPORT");
  EXPECT_EQ(syncDirectory(temp.dir('C')), 0);
  EXPECT_EQ(syncDirectory(temp.path('C', "HOUSE.NBR")), ENOTDIR);
  EXPECT_EQ(syncDirectory(temp.path('C', "GONE")), ENOENT);
  const std::pair<int, int> faults[] = {{EIO, EIO}, {EINVAL, 0}, {EINTR, 0}};
  for (const auto& [error, said] : faults) {
    FailingFileCalls calls;
    calls.failAt(FileCall::SyncDirectory, 1, error);
    EXPECT_EQ(syncDirectory(temp.dir('C'), calls), said) << error;
  }
}

// Every temporary name taken: the tries end, the name's being taken is said, and
// nothing is made.
TEST(ReplacingFile, EveryTemporaryNameTakenEndsTheTries) {
  FailingFileCalls calls;
  TempDrives temp;
  calls.failAt(FileCall::Open, 1, EEXIST, FailingFileCalls::Mode::Persistent);
  ReplacingFile file(temp.dir('C'), "HOUSE.NBR", calls);
  EXPECT_EQ(file.create(), EEXIST);
  EXPECT_GT(calls.calls(FileCall::Open), 1);  // the names after the first were tried
  EXPECT_TRUE(file.temporaryPath().empty());
  EXPECT_TRUE(temp.fileNames('C').empty());
}

TEST(ReplacingFile, ACreationThatFailsCreatesNothing) {
  FailingFileCalls calls;
  TempDrives temp(calls);
  calls.failAt(FileCall::Open, 1, EACCES);
  ReplacingFile file(temp.dir('C'), "HOUSE.NBR", calls);
  EXPECT_EQ(file.create(), EACCES);
  EXPECT_EQ(file.commit(), EBADF);
  EXPECT_TRUE(temp.fileNames('C').empty());
}

// A temporary name that is taken (a leftover of a program whose number came round
// again) is passed over for the next.
TEST(ReplacingFile, ATakenTemporaryNameIsPassedOver) {
  TempDrives temp;
  ReplacingFile first(temp.dir('C'), "HOUSE.NBR");
  ASSERT_EQ(first.create(), 0);
  // ".~lb-PID-N-HOUSE.NBR": the next file of this program would be N + 1.
  const std::string name = first.temporaryPath().filename().string();
  const std::size_t serialAt = name.find('-', 5) + 1;
  const int serial = std::stoi(name.substr(serialAt));
  const std::string next = name.substr(0, serialAt) + std::to_string(serial + 1) + "-HOUSE.NBR";
  temp.writeFile('C', next, "SOMEONE ELSE'S");
  ReplacingFile second(temp.dir('C'), "HOUSE.NBR");
  ASSERT_EQ(second.create(), 0);
  EXPECT_NE(second.temporaryPath().filename().string(), next);
  EXPECT_EQ(temp.readFile('C', next), "SOMEONE ELSE'S");
}

// Temporary files of ended programs go; those of running ones, this one's included,
// stay. A name that only looks like one is left alone.
TEST(ReplacingFile, LeftoversOfEndedProgramsAreRemoved) {
  TempDrives temp;
  const pid_t ended = endedProcess();
  ASSERT_GT(ended, 0);
  const std::string leftover = ".~lb-" + std::to_string(ended) + "-1-HOUSE.NBR";
  const std::string running = ".~lb-1-1-HOUSE.NBR";  // process 1 is always there
  const std::string ownDropped = ".~lb-" + std::to_string(::getpid()) + "-999999-HOUSE.NBR";
  for (const std::string& name : {leftover, running, ownDropped, std::string(".~lb-x-1-HOUSE.NBR")}) {
    temp.writeFile('C', name, "partial");
  }
  ReplacingFile held(temp.dir('C'), "HOUSE.CAT");
  ASSERT_EQ(held.create(), 0);
  removeLeftoverTemporaries(temp.dir('C'));
  EXPECT_FALSE(temp.hasFile('C', leftover));
  EXPECT_FALSE(temp.hasFile('C', ownDropped));
  EXPECT_TRUE(temp.hasFile('C', running));
  EXPECT_TRUE(temp.hasFile('C', ".~lb-x-1-HOUSE.NBR"));
  EXPECT_TRUE(fs::exists(held.temporaryPath()));
  // A file that stays, written on the drive, takes them away from the one listing of
  // its name's case variants, whether its name was there or not.
  for (const char* written : {"C:HOUSE.NBR", "C:NEW.NBR"}) {
    temp.writeFile('C', "HOUSE.NBR", "old");
    temp.writeFile('C', leftover, "partial");
    temp.drives().createText(DosPath::parse(written))->close();
    EXPECT_FALSE(temp.hasFile('C', leftover)) << written;
    EXPECT_TRUE(temp.hasFile('C', running)) << written;
  }
}

// Names that only look like temporary files, even with an ended program's number in
// them, stay; so does a link at an ended program's temporary name, which is neither
// removed nor judged by what it leads to.
TEST(ReplacingFile, WhatOnlyLooksLikeALeftoverStays) {
  TempDrives temp;
  const std::string ended = std::to_string(endedProcess());
  const std::string lookAlikes[] = {
      ".~lb--5-1-X",              // no process number
      ".~lb-" + ended + "--X",    // no serial number
      ".~lb-" + ended + "-4\n5",  // a line break, no name
      ".~lb-" + ended + "-4x-X",  // a serial number that is not one
      ".~lb-" + ended + "-45",    // no dash before a name
  };
  for (const std::string& name : lookAlikes) {
    EXPECT_FALSE(isTemporaryName(name)) << name;
    temp.writeFile('C', name, "KEPT");
  }
  const std::string link = ".~lb-" + ended + "-1-HOUSE.NBR";
  temp.writeFile('A', "OUTSIDE", "OUTSIDE");
  fs::create_symlink(temp.path('A', "OUTSIDE"), temp.path('C', link));
  removeLeftoverTemporaries(temp.dir('C'));
  for (const std::string& name : lookAlikes) EXPECT_TRUE(temp.hasFile('C', name)) << name;
  EXPECT_TRUE(fs::is_symlink(temp.path('C', link)));
  EXPECT_EQ(temp.readFile('A', "OUTSIDE"), "OUTSIDE");
}

}  // namespace
}  // namespace lb
