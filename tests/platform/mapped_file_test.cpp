// Files open for reading only are served from a mapping of the file: the same bytes as
// reading them, over a table of sizes, and a read error, not a crash, when the file
// shrinks under the mapping.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kRecord = 53;
constexpr std::size_t kMapped = 4u << 20;  // files are held up to this many bytes

// The file's bytes: a pattern with no period of a record's length, so a record read
// from the wrong place shows.
std::string fileBytes(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t x = 12345;
  for (char& c : bytes) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return bytes;
}

// The model: record n is the bytes at (n - 1) * length, zero bytes past the end.
Bytes expectedRecord(const std::string& file, std::int32_t n, std::size_t length) {
  Bytes out(length, 0);
  const std::size_t at = static_cast<std::size_t>(n - 1) * length;
  for (std::size_t i = 0; i < length && at + i < file.size(); ++i) out[i] = static_cast<std::uint8_t>(file[at + i]);
  return out;
}

Bytes readInto(RandomFile& file, std::int32_t n) {
  Bytes out(file.recordLength(), 0xEE);
  file.readInto(n, out.data());
  return out;
}

// Records to look at in a file of `size` bytes: the first ones, those around the end
// of the file and of the held part, and some past the end.
std::vector<std::int32_t> recordsToRead(std::size_t size) {
  std::vector<std::int32_t> numbers;
  const auto last = static_cast<std::int32_t>(size / kRecord + 1);
  const auto heldEnd = static_cast<std::int32_t>(kMapped / kRecord + 1);
  for (std::int32_t n : {1, 2, 3, last - 2, last - 1, last, last + 1, last + 40, heldEnd - 1, heldEnd,
                         heldEnd + 1, 32767}) {
    if (n >= 1) numbers.push_back(n);
  }
  for (std::int32_t n = 5; n < last; n += 997) numbers.push_back(n);
  return numbers;
}

struct SizeCase {
  const char* name;
  std::size_t size;
};
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

class MappedFileSizes : public testing::TestWithParam<SizeCase> {};

// Read only (mapped from the second read on), read and write (the program's own copy)
// and a fresh opening for every record (each read straight from the file) all give
// the model's bytes.
TEST_P(MappedFileSizes, GiveTheBytesThatReadingGives) {
  const std::string bytes = fileBytes(GetParam().size);
  TempDrives temp;
  temp.writeFile('B', "HOUSE.LBD", bytes);
  const DosPath path = DosPath::parse("B:HOUSE.LBD");
  auto mapped = temp.drives().openRandom(path, kRecord, RandomAccess::ReadOnly);
  auto copied = temp.drives().openRandom(path, kRecord, RandomAccess::ReadWrite);
  (void)mapped->read(1);  // the first read, straight from the file
  (void)copied->read(1);
  for (const std::int32_t n : recordsToRead(bytes.size())) {
    SCOPED_TRACE("record " + std::to_string(n));
    const Bytes expected = expectedRecord(bytes, n, kRecord);
    ASSERT_EQ(readInto(*mapped, n), expected);
    ASSERT_EQ(mapped->read(n), expected);
    ASSERT_EQ(readInto(*copied, n), expected);
    auto fresh = temp.drives().openRandom(path, kRecord, RandomAccess::ReadOnly);
    ASSERT_EQ(readInto(*fresh, n), expected);
  }
  // The view is the held part of the file, for reading only.
  const std::span<const std::uint8_t> view = mapped->view();
  const std::size_t held = std::min(bytes.size(), kMapped);
  ASSERT_EQ(view.size(), held);
  EXPECT_TRUE(std::equal(view.begin(), view.end(), bytes.begin(),
                         [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));
  EXPECT_TRUE(copied->view().empty());
  mapped->close();
  EXPECT_LB_ERROR(mapped->view(), ErrorNumber::BadFileNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, MappedFileSizes,
    testing::Values(SizeCase{"Empty", 0}, SizeCase{"LessThanARecord", 20}, SizeCase{"OneRecord", kRecord},
                    SizeCase{"NotAMultipleOfTheRecord", kRecord * 300 + 17},
                    SizeCase{"TheFullRegister", kRecord * 32767}, SizeCase{"ExactlyTheHeldPart", kMapped},
                    SizeCase{"MoreThanTheHeldPart", kMapped + 5000}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(MappedFile, AMissingFileHasNoView) {
  TempDrives temp;
  auto f = temp.drives().openRandom(DosPath::parse("B:NONE.LBD"), kRecord, RandomAccess::ReadOnly);
  EXPECT_TRUE(f->view().empty());
  EXPECT_EQ(readInto(*f, 2), Bytes(kRecord, 0));
}

// Another program cuts the file while it is mapped: a record on a page that is gone is
// a device I/O error, as a failed read is; the program goes on.
TEST(MappedFile, AFileCutUnderTheMappingIsAReadError) {
  const std::string bytes = fileBytes(kRecord * 1000);
  TempDrives temp;
  temp.writeFile('B', "HOUSE.LBD", bytes);
  auto f = temp.drives().openRandom(DosPath::parse("B:HOUSE.LBD"), kRecord, RandomAccess::ReadOnly);
  ASSERT_EQ(readInto(*f, 1), expectedRecord(bytes, 1, kRecord));
  ASSERT_EQ(readInto(*f, 900), expectedRecord(bytes, 900, kRecord));  // mapped now
  std::filesystem::resize_file(temp.path('B', "HOUSE.LBD"), 4096);

  EXPECT_EQ(readInto(*f, 2), expectedRecord(bytes, 2, kRecord));  // its page is still there
  EXPECT_LB_ERROR(readInto(*f, 900), ErrorNumber::DeviceIoError);
  EXPECT_LB_ERROR(f->read(500), ErrorNumber::DeviceIoError);
  std::filesystem::resize_file(temp.path('B', "HOUSE.LBD"), 0);
  EXPECT_LB_ERROR(readInto(*f, 1), ErrorNumber::DeviceIoError);
  EXPECT_LB_ERROR(readInto(*f, 900), ErrorNumber::DeviceIoError);  // again: nothing is left blocked
  EXPECT_NO_THROW(f->close());
}

// The handler that turns a fault into a read error takes nothing else: a SIGBUS sent to
// the program, or a fault outside a guarded copy (the view touched after the cut), still
// ends it (the sanitizers' own handler, when there is one, reports and exits instead).
bool endedByBusError(int status) {
#if defined(__SANITIZE_ADDRESS__)
  if (WIFEXITED(status)) return WEXITSTATUS(status) != 0;
#endif
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGBUS;
}

TEST(MappedFileDeathTest, AnyOtherBusErrorStillEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string bytes = fileBytes(kRecord * 1000);
  TempDrives temp;
  temp.writeFile('B', "HOUSE.LBD", bytes);
  auto f = temp.drives().openRandom(DosPath::parse("B:HOUSE.LBD"), kRecord, RandomAccess::ReadOnly);
  const std::span<const std::uint8_t> view = f->view();
  ASSERT_EQ(view.size(), bytes.size());
  EXPECT_EXIT(::raise(SIGBUS), endedByBusError, "");
  EXPECT_EXIT(
      {
        std::filesystem::resize_file(temp.path('B', "HOUSE.LBD"), 0);
        volatile std::uint8_t touched = view[kRecord * 900];
        (void)touched;
        std::_Exit(0);
      },
      endedByBusError, "");
}

}  // namespace
}  // namespace lb
