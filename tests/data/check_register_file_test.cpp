// Opening a check register for reading, the register test and reading its records.
#include "shared/data/check_register_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

// A 53-byte record of zero bytes but for its category code (offset 49, low byte first)
// and the first letter of its payee name.
std::string recordBytes(std::int16_t categoryCode, char payee = 'P') {
  std::string bytes(kCheckRecordLength, '\0');
  bytes[16] = payee;
  // The masks store the code in two's complement, so -1 becomes the bytes FF FF and 261 becomes 05
  // 01.
  bytes[49] = static_cast<char>(categoryCode & 0xFF);
  bytes[50] = static_cast<char>((categoryCode >> 8) & 0xFF);
  return bytes;
}

// Passes every call on and notes the last random opening; when told, it makes a
// missing file on opening and says so, as drives that create record files do.
class NotingDrives : public Drives {
 public:
  explicit NotingDrives(Drives& inner) : inner_(inner) {}
  // Off by default, so a test that needs a file made by the opening must set this before it calls
  // open.
  bool createMissing = false;
  DosPath openedPath;
  std::size_t openedLength = 0;
  // Starts as ReadWrite so that an expectation of ReadOnly can hold only after an opening has
  // noted it.
  RandomAccess openedAccess = RandomAccess::ReadWrite;

  std::unique_ptr<RandomFile> openRandom(const DosPath& path, std::size_t recordLength, RandomAccess access,
                                         bool* created) override {
    // The arguments are noted before access may be widened below, so the tests see what the caller
    // asked for, not what was passed on.
    openedPath = path;
    openedLength = recordLength;
    openedAccess = access;
    // Only the opening of a missing file is widened to ReadWrite. A file that exists is opened
    // with the access asked for, and the inner drives report through created whether they made
    // one.
    if (createMissing && !inner_.exists(path)) access = RandomAccess::ReadWrite;
    return inner_.openRandom(path, recordLength, access, created);
  }
  std::unique_ptr<LineInput> openLineInput(const DosPath& p) override { return inner_.openLineInput(p); }
  std::unique_ptr<TextOutput> createText(const DosPath& p) override { return inner_.createText(p); }
  bool exists(const DosPath& p) override { return inner_.exists(p); }
  void remove(const DosPath& p) override { inner_.remove(p); }
  void rename(const DosPath& f, const DosPath& t) override { inner_.rename(f, t); }
  std::vector<std::string> list(char d, std::string_view p) override { return inner_.list(d, p); }

 private:
  // Borrowed, not owned: the wrapped drives must outlive this object.
  Drives& inner_;
};

class CheckRegisterFileTest : public testing::Test {
 protected:
  // Must be declared before drives, which binds to temp.drives() while the fixture is constructed
  // and refers to it until the end.
  TempDrives temp;
  NotingDrives drives{temp.drives()};
};

TEST_F(CheckRegisterFileTest, OpensDriveNameDotLbdForReadingWith53ByteRecords) {
  temp.writeFile('B', "HOUSE.LBD", recordBytes(5));
  auto file = CheckRegisterFile::open(drives, 'B', "HOUSE");
  EXPECT_EQ(drives.openedPath, (DosPath{'B', "HOUSE.LBD"}));
  EXPECT_EQ(drives.openedLength, 53u);
  EXPECT_EQ(drives.openedAccess, RandomAccess::ReadOnly);
  EXPECT_EQ(file.path(), (DosPath{'B', "HOUSE.LBD"}));
  EXPECT_FALSE(file.createdByOpening());
}

TEST_F(CheckRegisterFileTest, IsARegisterWhenRecordOnesCategoryLiesIn1To75) {
  struct Case {
    std::int16_t category;
    bool isRegister;
  };
  // 75 and 76 lie on either side of the upper limit, 1 and 0 on either side of the lower. 256 + 5
  // has the low byte 5, which would pass if the high byte were ignored.
  for (const Case& c : {Case{1, true}, Case{71, true}, Case{75, true}, Case{76, false}, Case{0, false}, Case{-1, false},
                        Case{256 + 5, false}}) {
    // The second record has category 0, which would be refused in record 1, so the accepted cases
    // show that later records do not count.
    temp.writeFile('B', "HOUSE.LBD", recordBytes(c.category) + recordBytes(0));
    EXPECT_EQ(CheckRegisterFile::open(drives, 'B', "HOUSE").isRegister(), c.isRegister) << c.category;
  }
}

TEST_F(CheckRegisterFileTest, AFileShorterThanOneRecordIsNoRegister) {
  // The 52 bytes still hold the valid category at offsets 49 and 50, so only the missing last byte
  // can make this no register.
  temp.writeFile('B', "SHORT.LBD", recordBytes(5).substr(0, 52));
  EXPECT_FALSE(CheckRegisterFile::open(drives, 'B', "SHORT").isRegister());
  temp.writeFile('B', "EMPTY.LBD", "");
  EXPECT_FALSE(CheckRegisterFile::open(drives, 'B', "EMPTY").isRegister());
}

TEST_F(CheckRegisterFileTest, AMissingFileIsNoRegisterAndIsNotLeftBehind) {
  auto file = CheckRegisterFile::open(drives, 'B', "NOSUCH");
  EXPECT_FALSE(file.isRegister());
  file.closeAndForget();
  EXPECT_TRUE(temp.fileNames('B').empty());
}

TEST_F(CheckRegisterFileTest, AnEndMarkerInRecordOneWithAValidCategoryIsARegister) {
  std::string marker = recordBytes(1);
  // Eight bars replace eight bytes at the start of the payee name, so the length stays 53 and the
  // category stays at offset 49.
  marker.replace(16, 8, "||||||||");
  temp.writeFile('B', "EMPTYREG.LBD", marker);
  auto file = CheckRegisterFile::open(drives, 'B', "EMPTYREG");
  EXPECT_TRUE(file.isRegister());
  EXPECT_TRUE(isEndMarker(file.read(1)));
}

TEST_F(CheckRegisterFileTest, ReadsRecordsByNumberAndZeroBytesPastTheEnd) {
  temp.writeFile('B', "HOUSE.LBD", recordBytes(5, 'A') + recordBytes(7, 'B'));
  auto file = CheckRegisterFile::open(drives, 'B', "HOUSE");
  // Reading 2, 2 and then 1 shows that a record is found by its number, not by where the last read
  // stopped.
  EXPECT_EQ(file.read(2).payeeName[0], 'B');
  EXPECT_EQ(file.read(2).categoryCode, 7);
  EXPECT_EQ(file.read(1).payeeName[0], 'A');
  const CheckRecord past = file.read(32767);
  // The name past the end is 19 NUL characters, not an empty string, so a test for emptiness would
  // not recognise such a record.
  EXPECT_EQ(past.payeeName, std::string(19, '\0'));
  EXPECT_EQ(past.categoryCode, 0);
}

TEST_F(CheckRegisterFileTest, RecordNumbersOutside1To32767AreBadRecordNumbers) {
  temp.writeFile('B', "HOUSE.LBD", recordBytes(5));
  auto file = CheckRegisterFile::open(drives, 'B', "HOUSE");
  // 0 and 32768 are the nearest numbers outside the range. 32767 itself is accepted, as the test
  // above reads it.
  for (std::int32_t n : {0, -1, 32768, 100000}) {
    try {
      file.read(n);
      // Reached only if read did not throw. The failure is not fatal, so the remaining numbers are
      // still tried.
      ADD_FAILURE() << n;
    } catch (const LbError& e) {
      EXPECT_EQ(e.errorNumber(), ErrorNumber::BadRecordNumber) << n;
    }
  }
}

TEST_F(CheckRegisterFileTest, CloseAndForgetKeepsAFileThatWasThere) {
  temp.writeFile('B', "HOUSE.LBD", recordBytes(99));
  auto file = CheckRegisterFile::open(drives, 'B', "HOUSE");
  // Being no register is not enough for removal: the file was there before the opening, so
  // closeAndForget must leave its bytes alone.
  EXPECT_FALSE(file.isRegister());
  file.closeAndForget();
  EXPECT_EQ(temp.readFile('B', "HOUSE.LBD"), recordBytes(99));
}

TEST_F(CheckRegisterFileTest, CloseAndForgetRemovesAFileTheOpeningMade) {
  drives.createMissing = true;
  auto file = CheckRegisterFile::open(drives, 'B', "NEW");
  // Fatal if it fails, since the removal checked below means nothing unless this opening made the
  // file.
  ASSERT_TRUE(file.createdByOpening());
  ASSERT_TRUE(temp.hasFile('B', "NEW.LBD"));
  EXPECT_FALSE(file.isRegister());
  file.closeAndForget();
  EXPECT_FALSE(temp.hasFile('B', "NEW.LBD"));
}

TEST_F(CheckRegisterFileTest, OpeningErrorsPropagate) {
  TempDrives noDriveC("C");
  try {
    // The drive error must come out of open itself, with its number unchanged, before there is any
    // file to ask about.
    CheckRegisterFile::open(noDriveC.drives(), 'C', "HOUSE");
    ADD_FAILURE();
  } catch (const LbError& e) {
    EXPECT_EQ(e.errorNumber(), ErrorNumber::DiskNotReady);
  }
}

}  // namespace
}  // namespace lb
