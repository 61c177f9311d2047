// Text files written on the host drives: replaced, complete after close, never half lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drives.h"
#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

TEST(TextOutputTest, WritesExactlyTheBytesGiven) {
  TempDrives temp;
  auto out = temp.drives().createText(DosPath::parse("B:HOUSE.NBR"));
  out->write("              CHECK REPORT\r\n");
  out->write(" \r\n");
  out->write(std::string("\0\xff\x1a", 3));
  out->close();
  EXPECT_EQ(temp.readFile('B', "HOUSE.NBR"), std::string("              CHECK REPORT\r\n \r\n\0\xff\x1a", 34));
}

TEST(TextOutputTest, ReplacesAnExistingFileUnderItsOwnName) {
  TempDrives temp;
  temp.writeFile('B', "house.nbr", std::string(10000, 'x'));
  auto out = temp.drives().createText(DosPath::parse("B:HOUSE.NBR"));
  out->write("NEW\r\n");
  out->close();
  EXPECT_EQ(temp.fileNames('B'), std::vector<std::string>{"house.nbr"});
  EXPECT_EQ(temp.readFile('B', "house.nbr"), "NEW\r\n");
}

TEST(TextOutputTest, ANewFileGetsTheUpperCaseName) {
  TempDrives temp;
  temp.drives().createText(DosPath::parse("c:chart.crt"))->close();
  EXPECT_EQ(temp.fileNames('C'), std::vector<std::string>{"CHART.CRT"});
  EXPECT_EQ(temp.readFile('C', "CHART.CRT"), "");
}

// The new bytes appear under the name only at close(), whole: until then a reader (a
// chart program, an editor) sees the old file, however much has been written.
TEST(TextOutputTest, TheOldFileStandsUntilTheNewOneIsClosed) {
  TempDrives temp;
  temp.writeFile('B', "HOUSE.DTE", "OLD\r\n");
  auto out = temp.drives().createText(DosPath::parse("B:HOUSE.DTE"));
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    std::string line = "LINE " + std::to_string(i) + "\r\n";
    out->write(line);
    expected += line;
  }
  EXPECT_EQ(temp.readFile('B', "HOUSE.DTE"), "OLD\r\n");
  out->close();
  EXPECT_EQ(temp.readFile('B', "HOUSE.DTE"), expected);
  EXPECT_EQ(temp.fileNames('B'), std::vector<std::string>{"HOUSE.DTE"});
}

// An output dropped without close() (a run that goes down) leaves the old file whole
// and no temporary file; a work file keeps what was written to it.
TEST(TextOutputTest, DroppingAnUnclosedFileLeavesTheOldOne) {
  TempDrives temp;
  temp.writeFile('B', "BROKEN.CAT", "OLD REPORT\r\n");
  {
    auto out = temp.drives().createText(DosPath::parse("B:BROKEN.CAT"));
    out->write("FIRST\r\n");
  }
  EXPECT_EQ(temp.fileNames('B'), std::vector<std::string>{"BROKEN.CAT"});
  EXPECT_EQ(temp.readFile('B', "BROKEN.CAT"), "OLD REPORT\r\n");
  {
    auto work = temp.drives().createWorkText(DosPath::parse("B:ZZYXTYTW.VEV"));
    work->write("SWAP");
  }
  EXPECT_EQ(temp.readFile('B', "ZZYXTYTW.VEV"), "SWAP");
}

TEST(TextOutputTest, AClosedFileIsABadFileNumberAndClosesOnce) {
  TempDrives temp;
  auto out = temp.drives().createText(DosPath::parse("B:X"));
  out->close();
  EXPECT_NO_THROW(out->close());
  EXPECT_LB_ERROR(out->write("late"), ErrorNumber::BadFileNumber);
  EXPECT_EQ(temp.readFile('B', "X"), "");
}

TEST(TextOutputTest, ALargeWriteArrivesWhole) {
  TempDrives temp;
  std::string big;
  for (int i = 0; i < 300000; ++i) big.push_back(static_cast<char>(i * 7));
  auto out = temp.drives().createText(DosPath::parse("B:BIG"));
  out->write(big);
  out->close();
  EXPECT_EQ(temp.readFile('B', "BIG"), big);
}

}  // namespace
}  // namespace lb
