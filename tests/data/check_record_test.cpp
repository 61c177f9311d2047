// The check record's bytes, the check-number split, the printed date and the end marker.
#include "shared/data/check_record.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lb {
namespace {

// Check 12 of account 3, 82-12-31, GROCERY STORE / FOOD, a deposit of 2.50,
// category 5, special description 258.
std::vector<std::uint8_t> groceryRecordBytes() {
  // Stored in eight bytes with the exponent last: 0x89 is 128 + 9. The byte before it, with its
  // implied top bit set, is 0x9C, or 156/256 = 0.609375, and times 2^9 that is 312.
  std::vector<std::uint8_t> bytes = {0, 0, 0, 0, 0, 0, 0x1C, 0x89};  // 312
  const std::string text = "82-12-31GROCERY STORE      FOOD  ";
  bytes.insert(bytes.end(), text.begin(), text.end());
  // Here the top bit of 0xA0 is the minus sign. The fraction is 160/256 = 0.625 and the exponent
  // 2, so 0.625 * 4 gives 2.5. Deposits have negative amounts.
  for (std::uint8_t b : {0, 0, 0, 0, 0, 0, 0xA0, 0x82}) bytes.push_back(b);  // -2.5
  // Two 16-bit numbers, low byte first. 258 is 0x0102, so reading its bytes the wrong way round
  // would give 513 and be noticed.
  for (std::uint8_t b : {0x05, 0x00, 0x02, 0x01}) bytes.push_back(b);
  return bytes;
}

// The text is cut by position into 8, 19 and 6 characters, and the padding blanks stay in the
// fields. payeeField joins the last two again into 25 characters.
TEST(CheckRecord, DecodesEveryFieldAtItsOffset) {
  const auto bytes = groceryRecordBytes();
  ASSERT_EQ(bytes.size(), kCheckRecordLength);
  const CheckRecord r = CheckRecord::decode(bytes);
  EXPECT_EQ(r.accountCheckNumber, 312.0L);
  EXPECT_EQ(r.date, "82-12-31");
  EXPECT_EQ(r.payeeName, "GROCERY STORE      ");
  EXPECT_EQ(r.groupCode, "FOOD  ");
  EXPECT_EQ(r.payeeField(), "GROCERY STORE      FOOD  ");
  EXPECT_EQ(r.amount, -2.5L);
  EXPECT_EQ(r.categoryCode, 5);
  EXPECT_EQ(r.specialDescriptionNumber, 258);
}

// Nothing may be lost or tidied up between decode and encode, or rewriting an unchanged record
// would alter the file.
TEST(CheckRecord, EncodesBackToTheSameBytes) {
  const auto bytes = groceryRecordBytes();
  const auto encoded = CheckRecord::decode(bytes).encode();
  EXPECT_EQ(std::vector<std::uint8_t>(encoded.begin(), encoded.end()), bytes);
}

// Bytes 8 to 40 hold the three texts side by side with nothing between them. The payee is cut
// after 19 characters, at "LONGER", and the group follows at once; a name that ran on would spill
// into it.
TEST(CheckRecord, EncodePadsWithBlanksAndCutsToTheFieldWidths) {
  CheckRecord r;
  r.date = "82-1-5";
  r.payeeName = "A PAYEE NAME LONGER THAN NINETEEN";
  r.groupCode = "G";
  const auto bytes = r.encode();
  const std::string text(bytes.begin() + 8, bytes.begin() + 41);
  EXPECT_EQ(text, "82-1-5  A PAYEE NAME LONGERG     ");
}

// Ten bytes cover the check number and the first two characters of the date. Everything after them
// counts as zero bytes, so texts keep their full width, filled with '\0' instead of blanks, and
// numbers are 0. Even an empty buffer decodes without an error.
TEST(CheckRecord, AShortBufferReadsAsPaddedWithZeroBytes) {
  auto bytes = groceryRecordBytes();
  bytes.resize(10);
  const CheckRecord r = CheckRecord::decode(bytes);
  EXPECT_EQ(r.accountCheckNumber, 312.0L);
  EXPECT_EQ(r.date, std::string("82") + std::string(6, '\0'));
  EXPECT_EQ(r.payeeName, std::string(19, '\0'));
  EXPECT_EQ(r.amount, 0.0L);
  EXPECT_EQ(r.categoryCode, 0);

  const CheckRecord empty = CheckRecord::decode({});
  EXPECT_EQ(empty.accountCheckNumber, 0.0L);
  EXPECT_EQ(empty.groupCode, std::string(6, '\0'));
  EXPECT_EQ(empty.specialDescriptionNumber, 0);
}

struct CheckNumberCase {
  long double stored;
  int account;  // 0: not a check
  long double number;
};

class DecodeCheckNumberTest : public testing::TestWithParam<CheckNumberCase> {};

TEST_P(DecodeCheckNumberTest, SplitsTheAccountDigitFromTheCheckNumber) {
  CheckRecord r;
  r.accountCheckNumber = GetParam().stored;
  const auto split = decodeCheckNumber(r);
  if (GetParam().account == 0) {
    // The message is built only when the check fails, and then split holds a value, so reading
    // through it here is valid.
    EXPECT_FALSE(split.has_value()) << split->account << " " << static_cast<double>(split->number);
    return;
  }
  ASSERT_TRUE(split.has_value());
  EXPECT_EQ(split->account, GetParam().account);
  EXPECT_EQ(split->number, GetParam().number);
}

// The first digit of the whole part is the account and the rest is the check number: 30012 splits
// into 3 and 0012, which is 12. The sign is dropped. A fraction stays with the check number, so
// 312.25 gives 12.25 and 3.5 gives 0.5. What matters is that something other than 0 remains: 7, 30
// and 3000 leave nothing and are not checks.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeCheckNumberTest,
    testing::Values(CheckNumberCase{312, 3, 12}, CheckNumberCase{-312, 3, 12}, CheckNumberCase{30012, 3, 12},
                    CheckNumberCase{9999999, 9, 999999}, CheckNumberCase{1001, 1, 1}, CheckNumberCase{312.25, 3, 12.25},
                    CheckNumberCase{3.5, 3, 0.5},
                    // Not checks: no digit after the account digit, check number 0,
                    // account digit 0, a value below 1.
                    CheckNumberCase{7, 0, 0}, CheckNumberCase{30, 0, 0}, CheckNumberCase{3000, 0, 0},
                    CheckNumberCase{0, 0, 0}, CheckNumberCase{0.5, 0, 0}, CheckNumberCase{-0.5, 0, 0}),
    [](const auto& info) { return ::lb::test::caseName(info.index, ::lb::test::numberName(info.param.stored)); });

// A check number written into a record, through the record's bytes, reads back as the
// account and the number its digits make.
TEST(EncodeCheckNumber, TheDecoderGivesBackTheAccountAndTheNumber) {
  struct Case {
    int account;
    const char* digits;
    long double number;
  };
  // Leading zeros do not count, so "007" reads back as 7. The longest case has fifteen digits
  // besides the account digit, and all of them must survive the eight bytes of the stored number.
  const Case cases[] = {{1, "101", 101},       {3, "12", 12},      {9, "999999", 999999},
                        {2, "900001", 900001}, {3, "12.5", 12.5L}, {5, "0.005", 0.005L},
                        {1, "007", 7},         {4, "1", 1},        {7, "123456789012345", 123456789012345.0L}};
  for (const Case& c : cases) {
    CheckRecord r;
    r.accountCheckNumber = encodeCheckNumber(c.account, c.digits);
    const auto bytes = r.encode();
    const auto split = decodeCheckNumber(CheckRecord::decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
    ASSERT_TRUE(split.has_value()) << c.digits;
    EXPECT_EQ(split->account, c.account) << c.digits;
    EXPECT_EQ(split->number, c.number) << c.digits;
  }
  // Pins the stored form itself; the loop alone would accept any encoding that the decoder undoes.
  EXPECT_EQ(encodeCheckNumber(3, "12"), 312.0L);
}

// Characters 4 to 8 come first, then character 3 as the separator, then the two year digits. So a
// slash stays a slash, and "82-1" becomes "1", four blanks and "-82". The result has eight
// characters in every case: a short date is filled with blanks and anything past the eighth
// character is ignored.
TEST(DisplayDate, MovesTheYearFromTheFrontToTheBack) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  for (const Case& c : {Case{"82-12-31", "12-31-82"}, Case{"82-02-15", "02-15-82"}, Case{"82- 2- 5", " 2- 5-82"},
                        Case{"82/12/31", "12/31/82"}, Case{"82-1", "1    -82"}, Case{"", "        "},
                        Case{"82-12-31XYZ", "12-31-82"}}) {
    EXPECT_EQ(displayDate(c.stored).view(), c.shown) << c.stored;
  }
}

// Only the first eight characters decide. Seven bars, or eight bars moved along by a blank, are an
// ordinary payee, and an empty name gives false although it is shorter than the marker.
TEST(EndMarker, IsEightBarsAtTheStartOfThePayeeName) {
  CheckRecord r;
  r.payeeName = "||||||||           ";
  EXPECT_TRUE(isEndMarker(r));
  r.payeeName = "||||||||||||||||||X";
  EXPECT_TRUE(isEndMarker(r));
  r.payeeName = "|||||||            ";
  EXPECT_FALSE(isEndMarker(r));
  r.payeeName = " ||||||||          ";
  EXPECT_FALSE(isEndMarker(r));
  r.payeeName = "";
  EXPECT_FALSE(isEndMarker(r));
}

}  // namespace
}  // namespace lb
