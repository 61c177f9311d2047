// Text files written on the host drives: replaced, complete after close, never half lost.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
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

// Lines are gathered in memory and reach the file in large pieces: a long report never
// holds more than the piece it is filling back from the file for long (the pieces before
// it are on their way, written by a thread of the output's own), and close() writes the
// rest.
TEST(TextOutputTest, LongReportsReachTheFileInPiecesBeforeClose) {
  TempDrives temp;
  auto out = temp.drives().createText(DosPath::parse("B:HOUSE.DTE"));
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    std::string line = "LINE " + std::to_string(i) + "\r\n";
    out->write(line);
    expected += line;
  }
  std::string before = temp.readFile('B', "HOUSE.DTE");
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (before.size() <= expected.size() - 64 * 1024 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    before = temp.readFile('B', "HOUSE.DTE");
  }
  EXPECT_GT(before.size(), expected.size() - 64 * 1024);
  EXPECT_EQ(before, expected.substr(0, before.size()));
  out->close();
  EXPECT_EQ(temp.readFile('B', "HOUSE.DTE"), expected);
}

TEST(TextOutputTest, DestroyingAnUnclosedFileKeepsWhatWasWritten) {
  TempDrives temp;
  {
    auto out = temp.drives().createText(DosPath::parse("B:BROKEN.CAT"));
    out->write("FIRST\r\n");
    out->write("SECOND\r\n");
  }
  EXPECT_EQ(temp.readFile('B', "BROKEN.CAT"), "FIRST\r\nSECOND\r\n");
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
