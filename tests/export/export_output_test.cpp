// An export file appears whole on commit, or not at all, and a link at its name is replaced.
#include "export/export_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "export/export_failure.h"
#include "support/temp_drives.h"

namespace fs = std::filesystem;

namespace lb::exporting {
namespace {

// Drives ExportOutput through toFile, write and commit in a real directory and judges it by the
// bytes and the number of entries left there. Text given to write reaches the final name only
// through commit; destroying the object without one leaves the old file. Each test gets a fresh
// TempDrives from the fixture.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the next
// line can read the file.
void put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class ExportOutputFile : public ::testing::Test {
 protected:
  fs::path dir() const { return temp.dir('B'); }
  std::size_t filesInDir() const {
    // Counts whatever lies in the directory, so a working file left behind would raise the number.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir()), fs::directory_iterator()));
  }
  TempDrives temp;
};

TEST_F(ExportOutputFile, CommitReplacesTheFileWhole) {
  put(dir() / "out.journal", "old");
  {
    ExportOutput output = ExportOutput::toFile(dir() / "out.journal");
    output.write("new ");
    EXPECT_EQ(contents(dir() / "out.journal"), "old");  // nothing shows before the commit
    output.write("text");
    output.commit();
  }
  EXPECT_EQ(contents(dir() / "out.journal"), "new text");
  EXPECT_EQ(filesInDir(), 1u);
}

TEST_F(ExportOutputFile, AnOutputDroppedUnfinishedLeavesTheOldFile) {
  put(dir() / "out.journal", "old");
  {
    ExportOutput output = ExportOutput::toFile(dir() / "out.journal");
    output.write("half of it");
  }
  EXPECT_EQ(contents(dir() / "out.journal"), "old");
  EXPECT_EQ(filesInDir(), 1u);
}

TEST_F(ExportOutputFile, ALinkIsReplacedNotFollowed) {
  put(dir() / "target", "someone else's file");
  fs::create_symlink(dir() / "target", dir() / "out.qif");
  ExportOutput output = ExportOutput::toFile(dir() / "out.qif");
  output.write("export");
  output.commit();
  // fs::is_symlink looks at the name itself; reading the contents through it could not tell a link
  // from a file.
  EXPECT_FALSE(fs::is_symlink(dir() / "out.qif"));
  EXPECT_EQ(contents(dir() / "out.qif"), "export");
  EXPECT_EQ(contents(dir() / "target"), "someone else's file");
}

TEST_F(ExportOutputFile, ADirectoryOrAMissingOneIsRefused) {
  EXPECT_THROW(ExportOutput::toFile(dir()), ExportFailure);
  EXPECT_THROW(ExportOutput::toFile(dir() / "no" / "out.csv"), ExportFailure);
  EXPECT_EQ(filesInDir(), 0u);
}

}  // namespace
}  // namespace lb::exporting
