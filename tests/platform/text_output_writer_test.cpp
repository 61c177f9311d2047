// Long text files are cut and written by a thread of their own: the file that comes out
// over any old file, closed or dropped, and the writer's failures said at the next write
// or at close with everything before them in the file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

constexpr std::size_t kBuffer = 64 * 1024;  // the size the outputs gather before writing

// Report-like lines of `total` bytes in all (the last one cut to fit), each ended by CR LF.
std::vector<std::string> linesOf(std::size_t total, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::string> lines;
  std::size_t size = 0;
  while (size < total) {
    std::string line(random() % 130, static_cast<char>('A' + random() % 26));
    if (random() % 500 == 0) line.assign(kBuffer + random() % 100, 'L');  // now and then a huge one
    line += "\r\n";
    if (size + line.size() > total) line.resize(total - size);
    size += line.size();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line;
  return all;
}

// Every other line through writeLine (without its CR LF), the rest through write.
void writeAll(TextOutput& out, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const bool ended = line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0;
    if (i % 2 == 0 && ended) {
      out.writeLine(std::string_view(line).substr(0, line.size() - 2));
    } else {
      out.write(line);
    }
  }
}

struct ReplaceCase {
  const char* name;
  std::size_t oldSize;  // 0: no old file
  std::size_t newSize;
};
void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.name; }

class TextOutputReplacing : public testing::TestWithParam<ReplaceCase> {};

// The file holds exactly the new bytes, never a tail of the old file, whether it is
// closed, closed as a work file or only dropped (a report broken off), and whatever the
// two sizes are.
TEST_P(TextOutputReplacing, HoldsExactlyTheNewBytes) {
  const ReplaceCase c = GetParam();
  const std::string expected = joined(linesOf(c.newSize, 11));
  for (const char* ending : {"closed", "closed unsynced", "dropped"}) {
    SCOPED_TRACE(ending);
    TempDrives temp;
    if (c.oldSize > 0) temp.writeFile('C', "HOUSE.NBR", std::string(c.oldSize, 'o'));
    {
      auto out = temp.drives().createText(DosPath::parse("C:HOUSE.NBR"));
      writeAll(*out, linesOf(c.newSize, 11));
      if (std::string_view(ending) == "closed") out->close();
      if (std::string_view(ending) == "closed unsynced") out->closeUnsynced();
    }
    const std::string written = temp.readFile('C', "HOUSE.NBR");
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TextOutputReplacing,
    testing::Values(ReplaceCase{"NewFileLong", 0, 3 * 1024 * 1024},
                    ReplaceCase{"SmallOverLong", 3 * 1024 * 1024, 100},
                    ReplaceCase{"SmallOverSmall", 300, 100}, ReplaceCase{"SameSize", 100, 100},
                    ReplaceCase{"SmallOverShorter", 40, 100},
                    ReplaceCase{"NothingOverLong", 3 * 1024 * 1024, 0},
                    ReplaceCase{"OneBufferOverLong", 2 * 1024 * 1024, kBuffer},
                    ReplaceCase{"TwoBuffersAndOneByte", 10, 2 * kBuffer + 1},
                    ReplaceCase{"ShorterThanTheOld", 3 * 1024 * 1024, 1024 * 1024 + 7},
                    ReplaceCase{"LongerThanTheOld", 1024 * 1024, 3 * 1024 * 1024 + 5}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

// A limit on the size of the files this process writes makes a real write fail (EFBIG,
// a full disk) at a chosen byte; the write past it fails instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
};

// The writer thread fails far from the end: a later write says so, as a full disk, and
// so does every later handing over of a buffer and close(); the file keeps what was
// written before the failure.
TEST(TextOutputWriterFailures, AFailureIsSaidAtALaterWrite) {
  TempDrives temp;
  temp.writeFile('C', "HOUSE.NBR", std::string(512 * 1024, 'o'));
  const std::vector<std::string> lines = linesOf(4 * 1024 * 1024, 5);
  const std::string all = joined(lines);
  constexpr std::size_t kLimit = 100 * 1024;
  {
    const FileSizeLimit limit(kLimit);
    auto out = temp.drives().createText(DosPath::parse("C:HOUSE.NBR"));
    std::size_t failures = 0;
    for (const std::string& line : lines) {
      try {
        out->write(line);
      } catch (const LbError& e) {
        ASSERT_EQ(e.errorNumber(), ErrorNumber::DiskFull) << e.what();
        EXPECT_NE(std::string(e.what()).find("writing C:HOUSE.NBR"), std::string::npos) << e.what();
        ++failures;
      }
    }
    // 4 MiB are some sixty buffers: all but those handed over before the writer met the
    // failure (at most 24 while the old bytes are still being cut) hand over after it.
    EXPECT_GT(failures, 30u);
    EXPECT_LB_ERROR(out->close(), ErrorNumber::DiskFull);
  }
  const std::string written = temp.readFile('C', "HOUSE.NBR");
  ASSERT_EQ(written.size(), kLimit);
  EXPECT_TRUE(written == all.substr(0, kLimit));
}

// The one write that fails is handed over only at close: close() says so, and the file
// holds everything up to the failing byte.
TEST(TextOutputWriterFailures, AFailureOfTheLastPieceIsSaidAtClose) {
  TempDrives temp;
  const std::string all(2 * kBuffer + 12 * 1024, 'x');
  constexpr std::size_t kLimit = 2 * kBuffer + 2 * 1024;
  {
    const FileSizeLimit limit(kLimit);
    auto out = temp.drives().createText(DosPath::parse("C:HOUSE.NBR"));
    for (std::size_t at = 0; at < all.size(); at += 1024) out->write(std::string_view(all).substr(at, 1024));
    EXPECT_LB_ERROR(out->close(), ErrorNumber::DiskFull);
    EXPECT_NO_THROW(out->close());  // closed: a second close does nothing
    EXPECT_LB_ERROR(out->write("late"), ErrorNumber::BadFileNumber);
  }
  const std::string written = temp.readFile('C', "HOUSE.NBR");
  ASSERT_EQ(written.size(), kLimit);
  EXPECT_TRUE(written == all.substr(0, kLimit));
}

// A piece handed on before the last one fails: waiting for the writes says so, before
// close() would, whatever the timing of the writer thread (a write after the failure
// may say it first).
TEST(TextOutputWriterFailures, AFailureOfAnEarlierPieceIsSaidWhenTheWritesAreAwaited) {
  TempDrives temp;
  const std::string all(2 * kBuffer + 20 * 1024, 'y');
  constexpr std::size_t kLimit = kBuffer + 30 * 1024;
  {
    const FileSizeLimit limit(kLimit);
    auto out = temp.drives().createText(DosPath::parse("C:HOUSE.NBR"));
    for (std::size_t at = 0; at < all.size(); at += 1024) {
      try {
        out->write(std::string_view(all).substr(at, 1024));
      } catch (const LbError& e) {
        ASSERT_GE(at, 2 * kBuffer) << "a failure before the failing piece was handed on";
        ASSERT_EQ(e.errorNumber(), ErrorNumber::DiskFull);
      }
    }
    EXPECT_LB_ERROR(out->awaitWrites(), ErrorNumber::DiskFull);
    EXPECT_LB_ERROR(out->close(), ErrorNumber::DiskFull);
  }
  const std::string written = temp.readFile('C', "HOUSE.NBR");
  ASSERT_EQ(written.size(), kLimit);
  EXPECT_TRUE(written == all.substr(0, kLimit));
}

}  // namespace
}  // namespace lb
