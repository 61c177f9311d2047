// The FILEDATE, ACCTLST and SPCDESC records and the support drive from DISKDRVE.
#include "shared/data/support_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) {
  // Adds no padding and no closing NUL, so a short text reaches decode as a short record.
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

TEST(FileDateRecord, DecodesKeyAndDatesAtTheirWidths) {
  // The widths are 10, 8 and 8 bytes. Decoding keeps the blanks that pad each field, so callers
  // see them.
  const FileDateRecord r = FileDateRecord::decode(bytesOf("B:HOUSE   2-15-82 12-31-82"));
  EXPECT_EQ(r.key, "B:HOUSE   ");
  EXPECT_EQ(r.startDate, "2-15-82 ");
  EXPECT_EQ(r.endDate, "12-31-82");
}

TEST(FileDateRecord, EncodePadsWithBlanksAndCuts) {
  const FileDateRecord r{"B:HOUSEHOLDS", "1-1-82", "12-31-1982"};
  // The key is cut from 12 characters to 10, and a four-digit year loses its last two digits.
  EXPECT_EQ(r.encode(), bytesOf("B:HOUSEHOL1-1-82  12-31-19"));
}

TEST(FileDateRecord, ZeroBytesStayAsTheyAre) {
  // Bytes missing from a short record decode as NULs, whereas encode pads with blanks.
  const FileDateRecord r = FileDateRecord::decode(bytesOf(" 7"));
  EXPECT_EQ(r.key, std::string(" 7") + std::string(8, '\0'));
  EXPECT_EQ(r.endDate, std::string(8, '\0'));
}

TEST(FileDateRecord, LastRecordInUseIsTheLeadingNumberOfTheKey) {
  struct Case {
    const char* key;
    long double last;
  };
  // A key that does not begin with a number, such as a register's own key, gives 0 and not an
  // error.
  for (const Case& c : {Case{" 7        ", 7}, Case{" 7", 7}, Case{"12", 12}, Case{" 123      ", 123},
                        Case{"B:HOUSE   ", 0}, Case{"garbage", 0}, Case{"          ", 0}, Case{"", 0}}) {
    EXPECT_EQ((FileDateRecord{c.key, "", ""}.lastRecordInUse()), c.last) << c.key;
  }
  EXPECT_EQ(FileDateRecord::decode({}).lastRecordInUse(), 0);
}

TEST(AccountRecord, HoldsCodeAndName) {
  const AccountRecord r = AccountRecord::decode(bytesOf("CKHOUSEHOLD CHECKING"));
  EXPECT_EQ(r.accountCode, "CK");
  // The code takes 2 bytes and the name 20, so the 18 letters given here are followed by two NULs.
  EXPECT_EQ(r.accountName, std::string("HOUSEHOLD CHECKING") + std::string(2, '\0'));
  EXPECT_EQ((AccountRecord{"S", "SAVINGS"}.encode()), bytesOf("S SAVINGS             "));
  EXPECT_EQ(AccountRecord::decode({}).accountCode, std::string(2, '\0'));
}

TEST(SpecialDescriptionRecord, HoldsOne64ByteText) {
  const std::string text(64, 'D');
  // Bytes beyond the 64 of the record are ignored.
  EXPECT_EQ(SpecialDescriptionRecord::decode(bytesOf(text + "XYZ")).text, text);
  EXPECT_EQ(SpecialDescriptionRecord{"NOTE"}.encode(), bytesOf("NOTE" + std::string(60, ' ')));
  EXPECT_EQ(SpecialDescriptionRecord::decode({}).text, std::string(64, '\0'));
}

TEST(SupportDrive, IsTheFirstLineOfDiskdrveOnDriveA) {
  TempDrives temp;
  temp.writeFile('A', "DISKDRVE", "B\r\nC\r\nD\r\n");
  EXPECT_EQ(readSupportDrive(temp.drives()), "B");
  temp.writeFile('A', "DISKDRVE", "B \r\n");
  // The trailing blank is kept, so whoever needs a bare drive letter must trim it.
  EXPECT_EQ(readSupportDrive(temp.drives()), "B ");
}

TEST(SupportDrive, AMissingOrEmptyDiskdrveFails) {
  struct Case {
    bool present;
    ErrorNumber error;
  };
  // A missing file fails on opening, but an empty one opens and fails only when its first line is
  // read.
  for (const Case& c : {Case{false, ErrorNumber::FileNotFound}, Case{true, ErrorNumber::InputPastEnd}}) {
    TempDrives temp;
    if (c.present) temp.writeFile('A', "DISKDRVE", "");
    try {
      readSupportDrive(temp.drives());
      ADD_FAILURE();
    } catch (const LbError& e) {
      EXPECT_EQ(e.errorNumber(), c.error);
    }
  }
}

// Every record begun is a description, up to the last number a record can have.
TEST(SpecialDescriptionsHeld, EveryRecordBegunUpToTheLastNumber) {
  // Sizes round up to whole records: 65 bytes are one full record and one begun, so 2. One byte
  // past 32767 records would make 32768, which is held at 32767.
  const std::pair<std::uint64_t, std::int32_t> cases[] = {
      {0, 0}, {1, 1}, {64, 1}, {65, 2}, {32767u * 64, 32767}, {32767u * 64 + 1, 32767}, {40000u * 64, 32767}};
  for (const auto& [size, held] : cases) EXPECT_EQ(specialDescriptionsHeld(size), held) << size;
}

}  // namespace
}  // namespace lb
