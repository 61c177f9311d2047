// Random files on the host drives: records from 1, zero bytes past the end, gaps, modes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytes(std::string_view text) { return TempDrives::bytes(text); }
// Built from the iterators, so zero bytes inside a record are kept.
std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// With length 4, record 3 starts at byte (3 - 1) * 4 = 8. Reading 3 before 2 shows that a read
// depends on its record number and not on where the last one ended.
TEST(RandomFileTest, RecordNIsAtNMinusOneTimesTheLength) {
  TempDrives temp;
  temp.writeFile('B', "ACCTLST", "aaaabbbbcccc");
  auto f = temp.drives().openRandom(DosPath::parse("B:ACCTLST"), 4, RandomAccess::ReadOnly);
  EXPECT_EQ(text(f->read(1)), "aaaa");
  EXPECT_EQ(text(f->read(3)), "cccc");
  EXPECT_EQ(text(f->read(2)), "bbbb");
  EXPECT_EQ(f->size(), 12u);
  EXPECT_EQ(f->recordLength(), 4u);
}

TEST(RandomFileTest, PastTheEndReadsAsZeroBytes) {
  TempDrives temp;
  temp.writeFile('B', "SPCDESC", "abcdef");
  auto f = temp.drives().openRandom(DosPath::parse("B:SPCDESC"), 4, RandomAccess::ReadWrite);
  // Record 2 covers bytes 4 to 7 of a 6-byte file: two bytes come from the file and two are filled
  // in.
  EXPECT_EQ(f->read(2), (Bytes{'e', 'f', 0, 0}));  // the part past the end
  EXPECT_EQ(f->read(3), Bytes(4, 0));
  EXPECT_EQ(f->read(32767), Bytes(4, 0));
  EXPECT_EQ(f->size(), 6u);  // reading changes nothing
}

TEST(RandomFileTest, ARecordNumberBelowOneIsBad) {
  TempDrives temp;
  auto f = temp.drives().openRandom(DosPath::parse("B:FILEDATE"), 26, RandomAccess::ReadWrite);
  // Zero and negatives down to the lowest 16-bit integer. The write passes a full 26-byte record,
  // so only the number can be at fault.
  for (std::int32_t n : {0, -1, -32768}) {
    EXPECT_LB_ERROR(f->read(n), ErrorNumber::BadRecordNumber);
    EXPECT_LB_ERROR(f->write(n, Bytes(26, ' ')), ErrorNumber::BadRecordNumber);
  }
}

TEST(RandomFileTest, AWriteMustHoldExactlyOneRecord) {
  TempDrives temp;
  auto f = temp.drives().openRandom(DosPath::parse("B:FILEDATE"), 26, RandomAccess::ReadWrite);
  EXPECT_LB_ERROR(f->write(1, Bytes(25, ' ')), ErrorNumber::IllegalFunctionCall);
  EXPECT_LB_ERROR(f->write(1, Bytes(27, ' ')), ErrorNumber::IllegalFunctionCall);
  // A refused write must not lengthen the file, not even by the bytes it was given.
  EXPECT_EQ(f->size(), 0u);
}

TEST(RandomFileTest, AWritePastTheEndFillsTheGapWithZeroBytes) {
  TempDrives temp;
  temp.writeFile('B', "FILEDATE", "12");
  auto f = temp.drives().openRandom(DosPath::parse("B:FILEDATE"), 3, RandomAccess::ReadWrite);
  // Record 4 starts at byte 9. The file has 2 bytes, so bytes 2 to 8 become zero and the file ends
  // at 12.
  f->write(4, bytes("xyz"));
  EXPECT_EQ(f->size(), 12u);
  // Written through: the bytes are in the file before close.
  EXPECT_EQ(temp.readFile('B', "FILEDATE"), std::string("12\0\0\0\0\0\0\0xyz", 12));
  // Record 2 is bytes 3 to 5, inside the gap. Byte 2 stays zero, as it belongs to record 1.
  f->write(2, bytes("abc"));
  f->close();
  EXPECT_EQ(temp.readFile('B', "FILEDATE"), std::string("12\0abc\0\0\0xyz", 12));
}

TEST(RandomFileTest, OverwritingARecordKeepsTheOthers) {
  TempDrives temp;
  temp.writeFile('B', "filedate", "aaabbbccc");
  // Starts as the opposite of the expected answer, so the check passes only if openRandom sets it.
  bool created = true;
  auto f = temp.drives().openRandom(DosPath::parse("B:FILEDATE"), 3, RandomAccess::ReadWrite, &created);
  EXPECT_FALSE(created);
  f->write(2, bytes("XYZ"));
  f->close();
  // The name matched without regard to case: the existing file keeps its spelling and no second
  // one appears beside it.
  EXPECT_EQ(temp.fileNames('B'), std::vector<std::string>{"filedate"});
  EXPECT_EQ(temp.readFile('B', "filedate"), "aaaXYZccc");
}

TEST(RandomFileTest, ReadWriteCreatesAMissingFileEmpty) {
  TempDrives temp;
  bool created = false;
  auto f = temp.drives().openRandom(DosPath::parse("B:acctlst"), 22, RandomAccess::ReadWrite, &created);
  EXPECT_TRUE(created);
  // A new file gets the upper-case name although lower case was asked for.
  EXPECT_TRUE(temp.hasFile('B', "ACCTLST"));
  EXPECT_EQ(f->size(), 0u);
  EXPECT_EQ(f->read(1), Bytes(22, 0));
}

// A missing file opens without an error and reads as one of size 0. The caller can tell from
// size() or from the zero bytes, not from a failed open.
TEST(RandomFileTest, ReadOnlyNeverCreatesAndReadsAMissingFileAsEmpty) {
  TempDrives temp;
  bool created = true;
  auto f = temp.drives().openRandom(DosPath::parse("B:HOUSE.LBD"), 53, RandomAccess::ReadOnly, &created);
  EXPECT_FALSE(created);
  EXPECT_EQ(f->size(), 0u);
  EXPECT_EQ(f->read(1), Bytes(53, 0));
  EXPECT_EQ(f->read(100), Bytes(53, 0));
  // The mode decides before anything else could: the record is valid and of the right length, yet
  // the write is refused.
  EXPECT_LB_ERROR(f->write(1, Bytes(53, 0)), ErrorNumber::BadFileMode);
  f->close();
  EXPECT_TRUE(temp.fileNames('B').empty());
}

TEST(RandomFileTest, ReadOnlyRefusesWritesToAnExistingFile) {
  TempDrives temp;
  temp.writeFile('B', "HOUSE.LBD", "abc");
  auto f = temp.drives().openRandom(DosPath::parse("B:house.lbd"), 3, RandomAccess::ReadOnly);
  EXPECT_EQ(text(f->read(1)), "abc");
  EXPECT_LB_ERROR(f->write(1, bytes("xyz")), ErrorNumber::BadFileMode);
  // Record 2 lies just past the end, so lengthening the file is refused like overwriting it.
  EXPECT_LB_ERROR(f->write(2, bytes("xyz")), ErrorNumber::BadFileMode);
  EXPECT_EQ(temp.readFile('B', "HOUSE.LBD"), "abc");
}

TEST(RandomFileTest, ARecordLengthOfZeroIsAnIllegalCall) {
  TempDrives temp;
  EXPECT_LB_ERROR(temp.drives().openRandom(DosPath::parse("B:X"), 0, RandomAccess::ReadWrite),
                  ErrorNumber::IllegalFunctionCall);
  // The length is checked before the file is created, although ReadWrite would otherwise create
  // it.
  EXPECT_FALSE(temp.hasFile('B', "X"));
}

TEST(RandomFileTest, AClosedFileIsABadFileNumber) {
  TempDrives temp;
  auto f = temp.drives().openRandom(DosPath::parse("B:X"), 4, RandomAccess::ReadWrite);
  f->close();
  f->close();  // a second close does nothing
  // After close even size() throws. The number and the length given here are valid, so the closed
  // state is the only cause.
  EXPECT_LB_ERROR(f->read(1), ErrorNumber::BadFileNumber);
  EXPECT_LB_ERROR(f->write(1, bytes("abcd")), ErrorNumber::BadFileNumber);
  EXPECT_LB_ERROR(f->size(), ErrorNumber::BadFileNumber);
}

TEST(RandomFileTest, AHugeRecordNumberTimesLengthIsStillAddressable) {
  TempDrives temp;
  auto f = temp.drives().openRandom(DosPath::parse("B:X"), 64, RandomAccess::ReadWrite);
  // The offset is 2147483646 * 64 = 137438953344, far beyond 32 bits. Computed in 32 bits it would
  // wrap to -128, so the product needs a 64-bit type.
  EXPECT_EQ(f->read(2147483647), Bytes(64, 0));
}

}  // namespace
}  // namespace lb
