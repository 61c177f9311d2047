// The engine's ordering of register records: key types, tie-breaking, the end marker and the limits.
#include "sort_engine/key_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "sort/register_bytes.h"

namespace lb {
namespace {

using Numbers = std::vector<std::int32_t>;

// Builds small registers in memory with registerBytes(), orders them with sortedRecordNumbers()
// under a list of keys, and compares the record numbers that come back. Numbers count from 1 in
// register order; the first end marker adds its own number last and ends the list. The helpers set
// just the fields under test, so the other fields stay alike and cannot decide the order. The last
// test covers sortedListText(), which turns such numbers into the text of a list.
const std::vector<SortKey> kByPayee = {{17, 19, 'A'}};
// A key gives its first byte counted from 1, its length and its type: this one covers bytes 42 to
// 49 of the 53-byte record.
const std::vector<SortKey> kByAmount = {{42, 8, 'D'}};
const std::vector<SortKey> kByCategory = {{50, 2, 'I'}};

TestRecord withPayee(const std::string& payee) {
  TestRecord r;
  r.payee = payee;
  return r;
}

TestRecord withAmount(const MbfValue& amount, const std::string& date = "82-01-01") {
  TestRecord r;
  r.amount = amount;
  r.date = date;
  return r;
}

TestRecord withCategory(std::int16_t category) {
  TestRecord r;
  r.category = category;
  return r;
}

TEST(KeyOrder, TextKeysCompareAsUnsignedBytes) {
  const auto bytes =
      registerBytes({withPayee("b"), withPayee("\x82t\x82"), withPayee("a"), withPayee("B"), endMarker()});
  // The deciding bytes in hexadecimal are 42 for B, 61 for a, 62 for b, and 82. A signed
  // comparison would make 82 negative and put record 2 first. The marker comes last although its
  // bar, 7C, is below 82: it is placed by being the marker, not by its key.
  EXPECT_EQ(sortedRecordNumbers(bytes, kByPayee), (Numbers{4, 3, 1, 2, 5}));
}

TEST(KeyOrder, DoubleKeysCompareByValue) {
  const auto bytes = registerBytes({withAmount(kMbfTen), withAmount(kMbfMinusTwoAndHalf), withAmount(kMbfThree),
                                    withAmount(kMbfMinusHundred), withAmount(kMbfZeroWithFraction),
                                    withAmount(kMbfHalf), endMarker()});
  // The zero with a fraction, record 5, falls between -2.5 and 0.5: its fraction bits must not
  // count.
  EXPECT_EQ(sortedRecordNumbers(bytes, kByAmount), (Numbers{4, 2, 5, 6, 3, 1, 7}));
}

TEST(KeyOrder, IntegerKeysCompareAsSigned) {
  const auto bytes = registerBytes(
      {withCategory(1), withCategory(-1), withCategory(256), withCategory(-300), withCategory(0), endMarker()});
  // Read as unsigned, -1 would be 65535 and -300 would be 65236, and both would land after 256.
  EXPECT_EQ(sortedRecordNumbers(bytes, kByCategory), (Numbers{4, 2, 5, 1, 3, 6}));
}

TEST(KeyOrder, LaterKeysBreakTiesAndEqualRecordsKeepTheirOrder) {
  const auto bytes = registerBytes({withAmount(kMbfTen, "82-01-05"), withAmount(kMbfTen, "82-01-01"),
                                    withAmount(kMbfThree, "82-01-09"), withAmount(kMbfTen, "82-01-01"),
                                    withAmount(kMbfThree, "82-01-09"), endMarker()});
  const std::vector<SortKey> byAmountThenDate = {{42, 8, 'D'}, {9, 8, 'A'}};
  // Records 3 and 5 tie on amount and date, as do 2 and 4, so register order settles them; the
  // date puts record 1 after the other two tens.
  EXPECT_EQ(sortedRecordNumbers(bytes, byAmountThenDate), (Numbers{3, 5, 2, 4, 1, 6}));
  EXPECT_EQ(sortedRecordNumbers(bytes, {{9, 8, 'A'}}), (Numbers{2, 4, 1, 3, 5, 6}));
}

TEST(KeyOrder, KeysAlikeInTheirFirstBytesAreOrderedByTheirLastBytes) {
  // Payees that differ only in their last byte, amounts only in their lowest fraction
  // byte, and a short text key whose tie the integer key after it decides.
  const auto payees = registerBytes({withPayee("SAME NAME FOR BOTHB"), withPayee("SAME NAME FOR BOTHA"),
                                     withPayee("SAME NAME FOR BOTH"), endMarker()});
  EXPECT_EQ(sortedRecordNumbers(payees, kByPayee), (Numbers{3, 2, 1, 4}));

  MbfValue tenAndABit = kMbfTen;
  tenAndABit[0] = 1;
  MbfValue minusHundredAndABit = kMbfMinusHundred;
  minusHundredAndABit[0] = 1;
  const auto amounts = registerBytes({withAmount(tenAndABit), withAmount(kMbfTen), withAmount(kMbfMinusHundred),
                                      withAmount(minusHundredAndABit), endMarker()});
  // A larger fraction moves a negative amount down and a positive one up, so record 4 comes before
  // -100 and record 1 after 10.
  EXPECT_EQ(sortedRecordNumbers(amounts, kByAmount), (Numbers{4, 3, 2, 1, 5}));

  TestRecord first = withCategory(-2);
  TestRecord second = withCategory(7);
  TestRecord third = withCategory(-300);
  first.group = second.group = third.group = "GROUP";
  const std::vector<SortKey> byGroupThenCategory = {{36, 5, 'A'}, {50, 2, 'I'}};
  EXPECT_EQ(sortedRecordNumbers(registerBytes({first, second, third, endMarker()}), byGroupThenCategory),
            (Numbers{3, 1, 2, 4}));
}

TEST(KeyOrder, BytesAlikeInEveryRecordOrTieingOnlySomeRecordsKeepTheOrder) {
  // Every record alike (no byte of the keys decides), one record, and records whose
  // first six bytes tie in runs between records they do not tie with.
  struct Case {
    const char* what;
    std::vector<TestRecord> records;
    Numbers expected;
  };
  const std::vector<Case> cases = {
      {"every record alike", {withPayee("SAME"), withPayee("SAME"), withPayee("SAME"), endMarker()}, {1, 2, 3, 4}},
      {"one record", {withPayee("ONLY"), endMarker()}, {1, 2}},
      {"one record, no marker", {withPayee("ONLY")}, {1}},
      {"runs between others",
       {withPayee("AAAAAAY"), withPayee("B"), withPayee("AAAAAAX"), withPayee("AAAAAAY"), withPayee("A"),
        withPayee("AAAAAAX"), endMarker()},
       {5, 3, 6, 1, 4, 2, 7}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sortedRecordNumbers(registerBytes(c.records), kByPayee), c.expected) << c.what;
  }
}

TEST(KeyOrder, EqualKeysKeepRecordOrderInALargeRegister) {
  // Multiples of 3 have payee A, so the expected list is those 66 numbers ascending, then the
  // other 134 ascending. An unstable sort could shuffle the numbers within either group.
  std::vector<TestRecord> records;
  Numbers expected;
  for (int i = 1; i <= 200; ++i) {
    records.push_back(withPayee(i % 3 == 0 ? "A" : "B"));
    if (i % 3 == 0) expected.push_back(i);
  }
  for (int i = 1; i <= 200; ++i) {
    if (i % 3 != 0) expected.push_back(i);
  }
  EXPECT_EQ(sortedRecordNumbers(registerBytes(records), kByPayee), expected);
}

TEST(KeyOrder, StopsAtTheFirstEndMarker) {
  const auto bytes = registerBytes({withPayee("C"), withPayee("B"), endMarker(), withPayee("A"), endMarker()});
  // Record 4 would sort first but stands after the marker, so it is not listed.
  EXPECT_EQ(sortedRecordNumbers(bytes, kByPayee), (Numbers{2, 1, 3}));
  EXPECT_EQ(sortedRecordNumbers(registerBytes({endMarker(), withPayee("A")}), kByPayee), (Numbers{1}));
  EXPECT_EQ(sortedRecordNumbers(registerBytes({withPayee("|||||||X"), endMarker()}), kByPayee), (Numbers{1, 2}))
      << "seven bars are no marker";
}

TEST(KeyOrder, WithoutAnEndMarkerListsEveryRecord) {
  EXPECT_EQ(sortedRecordNumbers(registerBytes({withPayee("B"), withPayee("A")}), kByPayee), (Numbers{2, 1}));
  EXPECT_EQ(sortedRecordNumbers({}, kByPayee), Numbers{});
}

TEST(KeyOrder, APartialLastRecordReadsAsPaddedWithZeroBytes) {
  auto bytes = registerBytes({withAmount(kMbfTen), withAmount(kMbfMinusTwoAndHalf), withAmount(kMbfOne)});
  bytes.resize(2 * 53 + 30);  // the third record's amount is cut off: it reads as 0
  EXPECT_EQ(sortedRecordNumbers(bytes, kByAmount), (Numbers{2, 3, 1}));

  auto marked = registerBytes({withPayee("B"), endMarker()});
  // The payee starts at byte 17, so 24 bytes of the record keep its first eight bytes, which are
  // enough to recognise the marker.
  marked.resize(53 + 24);  // the marker's bars are all there
  EXPECT_EQ(sortedRecordNumbers(marked, kByPayee), (Numbers{1, 2}));
}

TEST(KeyOrder, NeverListsARecordPast32767) {
  std::vector<TestRecord> records(32768, withPayee("B"));
  records.back() = withPayee("A");  // would sort first
  const Numbers order = sortedRecordNumbers(registerBytes(records), kByPayee);
  // Stops here on a wrong size, since front() and back() need a list that is not empty.
  ASSERT_EQ(order.size(), 32767u);
  EXPECT_EQ(order.front(), 1);
  EXPECT_EQ(order.back(), 32767);
}

TEST(SortedListText, OneNumberALineEndedByCarriageReturnAndLineFeed) {
  EXPECT_EQ(sortedListText({12, 3, 32767}), "12\r\n3\r\n32767\r\n");
  EXPECT_EQ(sortedListText({}), "");
}

}  // namespace
}  // namespace lb
