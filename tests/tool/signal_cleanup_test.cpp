// A signal that ends a tool takes every temporary file it is writing along, and ends it as the signal would.
#include "shared/tool/signal_cleanup.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <stdexcept>
#include <vector>

#include "shared/tool/kept_file.h"
#include "support/temp_drives.h"

namespace lb::tool {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  return names;
}

// In a child: a file put in place, then two outputs half written in B and one in C, then
// the signal.
[[noreturn]] void writeThenRaise(const TempDrives& temp, int signal) {
  ::signal(signal, SIG_DFL);
  removeTemporariesOnSignals();
  KeptFile done(temp.dir('B'), "DONE");
  if (done.create() != 0 || done.commit() != 0) std::exit(3);
  KeptFile one(temp.dir('B'), "ONE.SVG");
  KeptFile two(temp.dir('B'), "TWO.HTML");
  KeptFile three(temp.dir('C'), "NEW.LBD");
  for (KeptFile* file : {&one, &two, &three}) {
    if (file->create() != 0 || file->write("half", 4) != 0) std::exit(3);
  }
  ::raise(signal);
  std::exit(4);
}

// Whatever the signal, the status is the signal's and only the finished file stays.
TEST(SignalCleanup, EverySignalThatEndsTheToolRemovesEveryTemporary) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGQUIT}) {
    SCOPED_TRACE(signal);
    TempDrives temp;
    EXPECT_EXIT(writeThenRaise(temp, signal), ::testing::KilledBySignal(signal), "");
    EXPECT_EQ(namesIn(temp.dir('B')), std::vector<std::string>{"DONE"});
    EXPECT_TRUE(namesIn(temp.dir('C')).empty());
  }
}

// In a child: a tree made as lbimport makes one (the outer directory armed first), a file
// half written in one of its directories, and beside it a directory that holds a file of
// someone else's; then the signal.
[[noreturn]] void makeTreeThenRaise(const TempDrives& temp, int signal) {
  ::signal(signal, SIG_DFL);
  removeTemporariesOnSignals();
  const fs::path tree = temp.dir('B') / "TREE";
  std::list<RemovalSlot> made;
  for (const fs::path& dir : {tree, tree / "A", tree / "B", temp.dir('C') / "KEPT"}) {
    made.emplace_back().armDirectory(dir);
    if (!fs::create_directory(dir)) std::exit(3);
  }
  KeptFile file(tree / "B", "NEW.LBD");
  if (file.create() != 0 || file.write("half", 4) != 0) std::exit(3);
  if (!std::ofstream(temp.dir('C') / "KEPT" / "OTHER")) std::exit(3);
  ::raise(signal);
  std::exit(4);
}

TEST(SignalCleanup, DirectoriesMadeAreRemovedAfterTheirFilesWhenEmpty) {
  TempDrives temp;
  EXPECT_EXIT(makeTreeThenRaise(temp, SIGINT), ::testing::KilledBySignal(SIGINT), "");
  EXPECT_TRUE(namesIn(temp.dir('B')).empty());
  EXPECT_EQ(namesIn(temp.dir('C') / "KEPT"), std::vector<std::string>{"OTHER"});
}

TEST(SignalCleanup, APlaceIsHeldOnlyWhileItsFileMayExist) {
  std::list<RemovalSlot> slots;
  for (std::size_t i = 0; i < kMostTemporaries; ++i) slots.emplace_back();
  EXPECT_THROW(RemovalSlot(), std::logic_error);
  slots.pop_back();
  EXPECT_NO_THROW(RemovalSlot());
}

}  // namespace
}  // namespace lb::tool
