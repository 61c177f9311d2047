// The line files read line by line as they are asked for give the lines that
// splitting the whole file up front gives, with the same end and the same errors.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

// Reads every line, checking atEnd before each, then the read past the end.
void expectSameLines(LineInput& input, const std::string& bytes) {
  const std::vector<std::string> expected = splitDosLines(bytes);
  for (const std::string& line : expected) {
    ASSERT_FALSE(input.atEnd());
    ASSERT_EQ(input.readLine(), line);
  }
  EXPECT_TRUE(input.atEnd());
  EXPECT_LB_ERROR(input.readLine(), ErrorNumber::InputPastEnd);
  input.close();
  EXPECT_TRUE(input.atEnd());
  EXPECT_LB_ERROR(input.readLine(), ErrorNumber::BadFileNumber);
}

// Random files of CR, LF, NUL and two letters, from empty to a few hundred bytes.
std::vector<std::string> randomFiles() {
  std::mt19937 random(20261220);
  const char alphabet[] = {'\r', '\n', '\0', 'A', 'b'};
  std::vector<std::string> files = {
      "", "\r", "\n", "\r\n", "\r\r\n\n", std::string(1, '\0'), std::string("A\0\r\n", 4), "A\r\nB", "12\r\n7\r\n"};
  for (int i = 0; i < 2000; ++i) {
    std::string bytes(random() % 300, ' ');
    for (char& c : bytes) c = alphabet[random() % sizeof alphabet];
    files.push_back(bytes);
  }
  return files;
}

TEST(LineReaderDifferential, BytesInMemoryReadAsTheirSplitLines) {
  for (const std::string& bytes : randomFiles()) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    expectSameLines(*lineInputFromBytes(bytes), bytes);
    expectSameLines(*lineInputOverBytes(bytes), bytes);
  }
}

TEST(LineReaderDifferential, HostLineFilesReadAsTheirSplitLines) {
  TempDrives temp;
  const std::vector<std::string> files = randomFiles();
  for (std::size_t i = 0; i < files.size(); i += 40) {
    SCOPED_TRACE(testing::PrintToString(files[i]));
    temp.writeFile('C', "NEWSORT", files[i]);
    expectSameLines(*temp.drives().openLineInput(DosPath{'C', "NEWSORT"}), files[i]);
  }
}

TEST(LineReaderDifferential, ALargeSortedListReadsWhole) {
  // Larger than any buffer the host drives read with.
  std::string bytes;
  for (int n = 1; n <= 32767; ++n) bytes += std::to_string(n) + "\r\n";
  TempDrives temp;
  temp.writeFile('C', "NEWSORT", bytes);
  expectSameLines(*temp.drives().openLineInput(DosPath{'C', "NEWSORT"}), bytes);
}

}  // namespace
}  // namespace lb
