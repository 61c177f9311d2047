// Line files: where a line ends, what belongs to it, and reading past the last one.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

using Lines = std::vector<std::string>;

std::string bytesOf(const char* s, std::size_t n) { return std::string(s, n); }

struct LineCase {
  std::string bytes;
  Lines lines;
};

const std::vector<LineCase>& lineCases() {
  static const std::vector<LineCase> cases = {
      {"", {}},
      {"A", {"A"}},
      {"A\r\n", {"A"}},
      {"A\r\nB", {"A", "B"}},
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\rB\r", {"A", "B"}},  // CR alone ends a line
      {"A\nB\r\n", {"A\nB"}},  // an LF not after a CR belongs to the line
      {"A\nB\n", {"A\nB\n"}},  // LF only: one line, LFs kept
      {"\r\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"\r\r\n", {"", ""}},
      {"A\r\n\n", {"A", "\n"}},  // only one LF after the CR is skipped
      {"\n", {"\n"}},
      {bytesOf("A\0B\r\n", 5), {"AB"}},  // NUL is dropped
      {bytesOf("\0\0\r\n", 4), {""}},
      {bytesOf("A\r\n\0", 4), {"A", ""}},  // a byte after the last CR starts a line
      {bytesOf("A\r\0\n", 4), {"A", "\n"}},
      {" X, \"Y\" \r\n", {" X, \"Y\" "}},  // spaces, commas and quotes belong to the value
      {"\x1a\r\n", {"\x1a"}},              // Ctrl+Z is an ordinary byte
      {"\xb0\xff\r\n", {"\xb0\xff"}},
  };
  return cases;
}

TEST(LineInputTest, SplitsLinesByTheRule) {
  for (const LineCase& c : lineCases()) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(splitDosLines(c.bytes), c.lines);
  }
}

TEST(LineInputTest, ReadsTheSameLinesFromADriveAndThenEndsWithInputPastEnd) {
  TempDrives temp;
  for (const LineCase& c : lineCases()) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    temp.writeFile('B', "HOUSE.CDE", c.bytes);
    auto in = temp.drives().openLineInput(DosPath::parse("B:HOUSE.CDE"));
    Lines got;
    while (!in->atEnd()) got.push_back(in->readLine());
    EXPECT_EQ(got, c.lines);
    EXPECT_LB_ERROR(in->readLine(), ErrorNumber::InputPastEnd);
    EXPECT_TRUE(in->atEnd());
    in->close();
  }
}

// Lines read whole from the buffer and lines that cross a refill (a CR as the last
// byte read, its LF in the next piece, NUL bytes, a last line without a CR) give the
// same lines as the rule, over files of several buffers.
TEST(LineInputTest, LinesAcrossTheBuffersReadByTheRule) {
  TempDrives temp;
  std::mt19937 random(31);
  for (const std::size_t size : {std::size_t{65535}, std::size_t{65536}, std::size_t{65537}, std::size_t{300000}}) {
    for (const std::string& alphabet : {std::string("0123456789\r\n"), bytesOf("12\r\n\r\0x", 7)}) {
      std::string bytes(size, ' ');
      for (char& c : bytes) c = alphabet[random() % alphabet.size()];
      SCOPED_TRACE(std::to_string(size) + " bytes");
      temp.writeFile('C', "NEWSORT", bytes);
      auto in = temp.drives().openLineInput(DosPath::parse("C:NEWSORT"));
      Lines got;
      while (!in->atEnd()) got.push_back(in->readLine());
      EXPECT_EQ(got, splitDosLines(bytes));
      EXPECT_LB_ERROR(in->readLine(), ErrorNumber::InputPastEnd);
    }
  }
}

TEST(LineInputTest, AMissingFileIsNotFound) {
  TempDrives temp;
  EXPECT_LB_ERROR(temp.drives().openLineInput(DosPath::parse("B:NONE.CDE")), ErrorNumber::FileNotFound);
  EXPECT_TRUE(temp.fileNames('B').empty());
}

TEST(LineInputTest, AFileTruncatedAtEveryByteReadsCleanly) {
  TempDrives temp;
  static const char raw[] = "B\r\nFOOD, \"HOME\"\r\nline\nfeed\r\r\n\0NUL\r\n\r\nLAST";
  const std::string full(raw, sizeof raw - 1);
  for (std::size_t n = 0; n <= full.size(); ++n) {
    SCOPED_TRACE(n);
    std::string prefix = full.substr(0, n);
    temp.writeFile('A', "DISKDRVE", prefix);
    auto in = temp.drives().openLineInput(DosPath::parse("DISKDRVE"));
    Lines got;
    while (!in->atEnd()) got.push_back(in->readLine());
    EXPECT_EQ(got, splitDosLines(prefix));
    std::size_t kept = 0;
    for (const std::string& line : got) kept += line.size();
    EXPECT_LE(kept, n);
    EXPECT_LB_ERROR(in->readLine(), ErrorNumber::InputPastEnd);
  }
}

TEST(LineInputTest, AClosedFileIsABadFileNumber) {
  auto in = lineInputFromBytes("A\r\nB\r\n");
  EXPECT_EQ(in->readLine(), "A");
  in->close();
  EXPECT_TRUE(in->atEnd());
  EXPECT_LB_ERROR(in->readLine(), ErrorNumber::BadFileNumber);
}

TEST(LineInputTest, LineInputFromBytesFollowsTheSameRule) {
  auto in = lineInputFromBytes("X\nY\r\nZ");
  EXPECT_EQ(in->readLine(), "X\nY");
  EXPECT_FALSE(in->atEnd());
  EXPECT_EQ(in->readLine(), "Z");
  EXPECT_TRUE(in->atEnd());
  EXPECT_LB_ERROR(in->readLine(), ErrorNumber::InputPastEnd);
}

// A line file is read only as far as its lines are asked for, and one line is bounded:
// a huge sparse file costs neither time nor memory.
TEST(LineInputTest, AHugeFileIsReadOnlyAsFarAsItsLinesAreAsked) {
  TempDrives temp;
  temp.writeFile('A', "DISKDRVE", "B\r\nMORE\r\n");
  std::filesystem::resize_file(temp.path('A', "DISKDRVE"), 64ull << 30);  // zero bytes to 64 GB
  auto in = temp.drives().openLineInput(DosPath{'A', "DISKDRVE"});
  EXPECT_EQ(in->readLine(), "B");
  EXPECT_EQ(in->readLine(), "MORE");
  EXPECT_FALSE(in->atEnd());
  EXPECT_LB_ERROR(in->readLine(), ErrorNumber::OutOfMemory);  // 64 GB of NUL bytes, no CR
}

TEST(LineInputTest, ALineLongerThan64KiBIsRefused) {
  const std::size_t longest = 64 * 1024;
  for (const bool fromFile : {false, true}) {
    SCOPED_TRACE(fromFile ? "from a file" : "from bytes");
    const std::string bytes = std::string(longest, 'x') + "\r\n" + std::string(longest + 1, 'y') + "\r\n";
    TempDrives temp;
    temp.writeFile('B', "LONG", bytes);
    auto in = fromFile ? temp.drives().openLineInput(DosPath{'B', "LONG"}) : lineInputFromBytes(bytes);
    EXPECT_EQ(in->readLine(), std::string(longest, 'x'));
    EXPECT_LB_ERROR(in->readLine(), ErrorNumber::OutOfMemory);
  }
}

}  // namespace
}  // namespace lb
