// A tool's output file appears whole on commit, or not at all, and a link at its name is replaced.
#include "shared/tool/tool_output.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "shared/tool/tool_failure.h"
#include "support/failing_file_calls.h"
#include "support/temp_drives.h"

namespace fs = std::filesystem;

namespace lb::tool {
namespace {

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class ToolOutputFile : public ::testing::Test {
 protected:
  fs::path dir() const { return temp.dir('B'); }
  OutputGuard guard() { return OutputGuard(temp.drives(), "lbexport"); }
  std::size_t filesInDir() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir()), fs::directory_iterator()));
  }
  TempDrives temp;
};

TEST_F(ToolOutputFile, CommitReplacesTheFileWhole) {
  put(dir() / "out.journal", "old");
  {
    ToolOutput output = ToolOutput::toFile(dir() / "out.journal", guard());
    output.write("new ");
    EXPECT_EQ(contents(dir() / "out.journal"), "old");  // nothing shows before the commit
    output.write("text");
    output.commit();
  }
  EXPECT_EQ(contents(dir() / "out.journal"), "new text");
  EXPECT_EQ(filesInDir(), 1u);
}

TEST_F(ToolOutputFile, AnOutputDroppedUnfinishedLeavesTheOldFile) {
  put(dir() / "out.journal", "old");
  {
    ToolOutput output = ToolOutput::toFile(dir() / "out.journal", guard());
    output.write("half of it");
  }
  EXPECT_EQ(contents(dir() / "out.journal"), "old");
  EXPECT_EQ(filesInDir(), 1u);
}

TEST_F(ToolOutputFile, ALinkIsReplacedNotFollowed) {
  put(dir() / "target", "someone else's file");
  fs::create_symlink(dir() / "target", dir() / "out.qif");
  ToolOutput output = ToolOutput::toFile(dir() / "out.qif", guard());
  output.write("export");
  output.commit();
  EXPECT_FALSE(fs::is_symlink(dir() / "out.qif"));
  EXPECT_EQ(contents(dir() / "out.qif"), "export");
  EXPECT_EQ(contents(dir() / "target"), "someone else's file");
}

TEST_F(ToolOutputFile, ADirectoryOrAMissingOneIsRefused) {
  EXPECT_THROW(ToolOutput::toFile(dir(), guard()), ToolFailure);
  EXPECT_THROW(ToolOutput::toFile(dir() / "no" / "out.csv", guard()), ToolFailure);
  EXPECT_EQ(filesInDir(), 0u);
}

// Each call that writes, syncs, closes or renames the file, or opens or syncs its
// directory, failing with the errors a disk gives: the export fails, and the old file
// stands whole with no temporary file beside it, but after a failed directory sync,
// which comes once the new file is in place.
TEST_F(ToolOutputFile, EveryFailingFileCallFailsTheExportAndKeepsTheOldFile) {
  for (const ReplacingFault& c : kReplacingFaults) {
    SCOPED_TRACE(c.what);
    put(dir() / "out.journal", "old");
    FailingFileCalls calls;
    calls.failAt(c.call, 1, c.error);
    EXPECT_THROW(
        {
          ToolOutput output = ToolOutput::toFile(dir() / "out.journal", guard(), calls);
          output.write("new");
          output.commit();
        },
        ToolFailure);
    EXPECT_EQ(contents(dir() / "out.journal"), c.newInPlace ? "new" : "old");
    EXPECT_EQ(filesInDir(), 1u);
  }
}

// A FIFO at the name is written to as a stream and stays a FIFO.
TEST_F(ToolOutputFile, AFifoIsWrittenAsAStreamAndNeverReplaced) {
  const fs::path fifo = dir() / "out.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  {
    ToolOutput output = ToolOutput::toFile(fifo, guard());
    output.write("through the pipe");
    output.commit();
  }
  char got[64] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 16);
  ::close(reader);
  EXPECT_EQ(std::string(got), "through the pipe");
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(filesInDir(), 1u);
}

// Where every link is replaced (lbdemo), a link to a FIFO is a name like any other: the FIFO
// gets nothing and the link becomes the file; /dev/stdout is still a stream.
TEST_F(ToolOutputFile, WhereEveryLinkIsReplacedNothingIsWrittenThroughOne) {
  const fs::path fifo = dir() / "out.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(fifo, dir() / "journal.txt");
  OutputGuard guard(temp.drives(), "lbdemo");
  guard.replacesEveryLink();
  {
    ToolOutput output = ToolOutput::toFile(dir() / "journal.txt", guard);
    output.write("records");
    output.commit();
  }
  EXPECT_FALSE(fs::is_symlink(dir() / "journal.txt"));
  EXPECT_EQ(contents(dir() / "journal.txt"), "records");
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_NO_THROW(ToolOutput::toFile("/dev/stdout", guard).commit());
  EXPECT_TRUE(fs::is_symlink("/dev/stdout"));
}

}  // namespace
}  // namespace lb::tool
