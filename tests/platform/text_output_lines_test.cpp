// Writing a line with its end in one call gives the file that writing the line and
// its CR LF together gives: on the host files, around their buffer's size, and
// through the default every other TextOutput gets.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

TEST(TextOutputLines, HostFilesHoldWhatWritingTheEndedLinesGives) {
  TempDrives temp;
  std::mt19937 random(64);
  std::vector<std::string> lines = {
      "", " ", std::string(65534, 'a'), std::string(65535, 'b'), std::string(70000, 'c'), std::string("\0\r\n", 3)};
  for (int i = 0; i < 3000; ++i) lines.push_back(std::string(random() % 120, static_cast<char>('A' + i % 26)));
  for (int i = 0; i < 40; ++i) {  // lines of about the buffer's size among them
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(random() % lines.size()),
                 std::string(65530 + random() % 10, 'z'));
  }
  auto byLines = temp.drives().createText(DosPath::parse("B:LINES.NBR"));
  auto byWrites = temp.drives().createText(DosPath::parse("B:WRITES.NBR"));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    byLines->writeLine(lines[i]);
    byWrites->write(lines[i] + "\r\n");
    if (i % 500 == 0) byWrites->write("");
  }
  byLines->close();
  byWrites->close();
  const std::string written = temp.readFile('B', "WRITES.NBR");
  EXPECT_EQ(temp.readFile('B', "LINES.NBR").size(), written.size());
  EXPECT_TRUE(temp.readFile('B', "LINES.NBR") == written);
  EXPECT_LB_ERROR(byLines->writeLine("after close"), ErrorNumber::BadFileNumber);
}

// A TextOutput that knows only write(): the default writeLine makes one write of
// the line and its end.
class Writes : public TextOutput {
 public:
  std::vector<std::string> calls;
  void write(std::string_view bytes) override { calls.emplace_back(bytes); }
  void close() override {}
};

TEST(TextOutputLines, TheDefaultIsOneWriteOfTheEndedLine) {
  Writes out;
  out.writeLine("TOTAL");
  out.writeLine("");
  EXPECT_EQ(out.calls, (std::vector<std::string>{"TOTAL\r\n", "\r\n"}));
}

}  // namespace
}  // namespace lb
