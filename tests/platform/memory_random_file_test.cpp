// The random file over bytes in memory reads and writes as a host file does.
#include "platform/memory_random_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The same steps run on a host file and on a string in memory, and the host file's behaviour is
// the expected result.
TEST(MemoryRandomFile, ReadsAndWritesAsTheHostFileDoes) {
  TempDrives temp;
  temp.writeFile('B', "FILEDATE", "abcdef");
  std::string bytes = "abcdef";
  // With four-byte records over six bytes, record 2 starts at byte 4 and is only half there, while
  // records 3 and 40 lie wholly past the end.
  const auto host = temp.drives().openRandom(DosPath::parse("B:FILEDATE"), 4, RandomAccess::ReadWrite);
  const auto memory = randomFileOverBytes(bytes, 4);
  const auto both = [&](auto&& step) {
    step(*host);
    step(*memory);
    // Comparing after each step, before any close, needs both files to pass a write on at once.
    EXPECT_EQ(bytes, temp.readFile('B', "FILEDATE"));
    EXPECT_EQ(memory->size(), host->size());
  };
  for (std::int32_t n : {1, 2, 3, 40}) EXPECT_EQ(memory->read(n), host->read(n)) << n;
  // Record 4 starts at byte 12, so bytes 6 to 11 are the gap and the size becomes 16.
  both([](RandomFile& f) { f.write(4, Bytes{'w', 'x', 'y', 'z'}); });  // the gap filled with zero bytes
  both([](RandomFile& f) { f.write(1, Bytes{'1', '2', '3', '4'}); });
  EXPECT_EQ(memory->read(2), host->read(2));
  for (std::int32_t n : {0, -1}) {
    EXPECT_LB_ERROR(memory->read(n), ErrorNumber::BadRecordNumber);
    EXPECT_LB_ERROR(memory->write(n, Bytes(4, ' ')), ErrorNumber::BadRecordNumber);
  }
  EXPECT_LB_ERROR(memory->write(1, Bytes(3, ' ')), ErrorNumber::IllegalFunctionCall);
  memory->close();
  EXPECT_LB_ERROR(memory->read(1), ErrorNumber::BadFileNumber);
}

}  // namespace
}  // namespace lb
