// Reading a record into a caller's buffer gives the bytes read() gives: on the host
// files (first read straight from the file, later ones from memory, writes between)
// and through the default that any other RandomFile gets.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readInto(RandomFile& file, std::int32_t record) {
  Bytes out(file.recordLength(), 0xEE);  // filled, so that every byte must be written
  file.readInto(record, out.data());
  return out;
}

TEST(RandomFileReadInto, HostFilesGiveWhatReadGivesInAnyOrder) {
  TempDrives temp;
  std::string bytes(1000, ' ');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 26);
  temp.writeFile('B', "HOUSE.LBD", bytes);
  std::mt19937 random(7);
  for (std::size_t length : {1u, 7u, 53u, 1000u, 1003u}) {
    SCOPED_TRACE(length);
    auto a = temp.drives().openRandom(DosPath::parse("B:HOUSE.LBD"), length, RandomAccess::ReadOnly);
    auto b = temp.drives().openRandom(DosPath::parse("B:HOUSE.LBD"), length, RandomAccess::ReadOnly);
    const auto last = static_cast<std::int32_t>(bytes.size() / length + 2);  // past the end too
    for (int i = 0; i < 200; ++i) {
      const auto record = static_cast<std::int32_t>(1 + random() % static_cast<unsigned>(last));
      ASSERT_EQ(readInto(*a, record), b->read(record)) << "record " << record;
    }
  }
}

TEST(RandomFileReadInto, HostFilesSeeTheirOwnWrites) {
  TempDrives temp;
  temp.writeFile('B', "FILEDATE", "aaaabbbb");
  auto f = temp.drives().openRandom(DosPath::parse("B:FILEDATE"), 4, RandomAccess::ReadWrite);
  EXPECT_EQ(readInto(*f, 2), (Bytes{'b', 'b', 'b', 'b'}));  // straight from the file
  f->write(2, Bytes{'c', 'c', 'c', 'c'});
  EXPECT_EQ(readInto(*f, 2), (Bytes{'c', 'c', 'c', 'c'}));  // from memory from now on
  f->write(5, Bytes{'d', 'd', 'd', 'd'});                   // after a gap of zero bytes
  EXPECT_EQ(readInto(*f, 4), Bytes(4, 0));
  EXPECT_EQ(readInto(*f, 5), (Bytes{'d', 'd', 'd', 'd'}));
  EXPECT_EQ(readInto(*f, 6), Bytes(4, 0));
  for (std::int32_t record = 1; record <= 6; ++record) EXPECT_EQ(readInto(*f, record), f->read(record));
  // And as another opening sees the file.
  auto g = temp.drives().openRandom(DosPath::parse("B:FILEDATE"), 4, RandomAccess::ReadOnly);
  for (std::int32_t record = 1; record <= 6; ++record) EXPECT_EQ(readInto(*g, record), f->read(record));
}

TEST(RandomFileReadInto, AMissingFileReadsAsZeroBytesAndErrorsStayTheSame) {
  TempDrives temp;
  auto f = temp.drives().openRandom(DosPath::parse("B:NONE.LBD"), 53, RandomAccess::ReadOnly);
  EXPECT_EQ(readInto(*f, 1), Bytes(53, 0));
  Bytes out(53);
  EXPECT_LB_ERROR(f->readInto(0, out.data()), ErrorNumber::BadRecordNumber);
  f->close();
  EXPECT_LB_ERROR(f->readInto(1, out.data()), ErrorNumber::BadFileNumber);
}

// A RandomFile that knows only read(): the default readInto copies what it returns,
// cut or padded with zero bytes to the record length.
class ReadOnlyDouble : public RandomFile {
 public:
  explicit ReadOnlyDouble(Bytes record) : record_(std::move(record)) {}
  std::vector<std::uint8_t> read(std::int32_t) override { return record_; }
  void write(std::int32_t, const std::vector<std::uint8_t>&) override {}
  std::uint64_t size() override { return record_.size(); }
  std::size_t recordLength() const override { return 4; }
  void close() override {}

 private:
  Bytes record_;
};

TEST(RandomFileReadInto, TheDefaultCopiesWhatReadGives) {
  ReadOnlyDouble whole(Bytes{1, 2, 3, 4});
  EXPECT_EQ(readInto(whole, 1), (Bytes{1, 2, 3, 4}));
  ReadOnlyDouble shortRecord(Bytes{1, 2});
  EXPECT_EQ(readInto(shortRecord, 1), (Bytes{1, 2, 0, 0}));
  ReadOnlyDouble longRecord(Bytes{1, 2, 3, 4, 5, 6});
  EXPECT_EQ(readInto(longRecord, 1), (Bytes{1, 2, 3, 4}));
}

}  // namespace
}  // namespace lb
