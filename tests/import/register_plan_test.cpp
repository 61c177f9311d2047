// Planning an import: records, categories, accounts reused or added, memos and the period among old records.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "import/inputs/byte_source.h"
#include "import/inputs/qif_input.h"
#include "import/plan/register_plan.h"
#include "platform/error.h"
#include "shared/data/check_record.h"
#include "shared/data/support_files.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

// Texts the entries of a test refer to, kept for the whole run.
std::string_view kept(std::string text) {
  // A deque does not move its elements when it grows at the end. In a vector, growth would move
  // the strings, and views of short ones, whose text may lie inside the string itself, would
  // dangle.
  static std::deque<std::string> texts;
  return texts.emplace_back(std::move(text));
}

// An entry on day `line` of January 2026, so line must be a day of that month. Positive cents are
// money paid out. category and check are kept as views: pass literals or kept() texts.
ImportEntry entry(int line, std::int64_t cents, std::string_view category = "Food", std::string_view check = "") {
  ImportEntry e;
  e.line = line;
  e.date = tool::CalendarDate{2026, 1, line};
  e.payee = kept("PAYEE " + std::to_string(line));
  e.cents = Cents{cents};
  e.category = category;
  e.checkNumber = check;
  e.accountName = "Checking";
  return e;
}

ImportPlan planned(const std::vector<ImportEntry>& entries, const SupportBytes& support, LineProblems& problems,
                   Notices& notices) {
  // The planner sees the entries one by one in input order, and finish() comes once, after the
  // last. What is refused goes to problems, which either throws or collects it.
  RegisterPlanner planner(problems, notices);
  for (const ImportEntry& e : entries) planner.take(e);
  return planner.finish(support, "B:NEW");
}

std::string bytesOf(const std::vector<std::uint8_t>& v) { return std::string(v.begin(), v.end()); }

// Record n, counted from 1 as the register's records are; the number after the last transaction
// gives the end marker.
CheckRecord recordAt(const ImportPlan& plan, std::size_t n) {
  const std::string r = plan.registerBytes.substr((n - 1) * kCheckRecordLength, kCheckRecordLength);
  return CheckRecord::decode(std::vector<std::uint8_t>(r.begin(), r.end()));
}

struct Planned {
  ImportPlan plan;
  Notices notices;
  std::string said;
};

Planned planOf(const std::vector<ImportEntry>& entries, const SupportBytes& support = {}) {
  Planned p;
  // false makes the first bad line throw, so a test that gets a result from here had every entry
  // accepted.
  LineProblems problems("in.csv", false);
  p.plan = planned(entries, support, problems, p.notices);
  std::ostringstream out;
  p.notices.write(out, "in.csv");
  p.said = out.str();
  return p;
}

TEST(PlanImport, RecordsInInputOrderThenTheEndMarker) {
  const Planned p = planOf({entry(1, 1250, "Food", "101"), entry(2, -100000, "Salary"), entry(3, 0, "Food", "7")});
  ASSERT_EQ(p.plan.registerBytes.size(), 4 * kCheckRecordLength);
  const CheckRecord first = recordAt(p.plan, 1);
  // The account's record number is put in front of the check number's digits, without padding:
  // account 1 with check 101 is 1101, and with check 7 it is 17. An entry without a number takes
  // 900001, giving 1900001.
  EXPECT_EQ(first.accountCheckNumber, 1101);
  EXPECT_EQ(first.date, "26-01-01");
  EXPECT_EQ(first.amount, 12.5L);
  EXPECT_EQ(first.categoryCode, 1);
  EXPECT_EQ(recordAt(p.plan, 2).accountCheckNumber, 1900001);  // no check number: numbered
  // The sign is kept: -100000 cents, a deposit, is stored as -1000.
  EXPECT_EQ(recordAt(p.plan, 2).amount, -1000.0L);
  EXPECT_EQ(recordAt(p.plan, 2).categoryCode, 2);
  EXPECT_EQ(recordAt(p.plan, 3).accountCheckNumber, 17);
  EXPECT_TRUE(isEndMarker(recordAt(p.plan, 4)));
  EXPECT_EQ(recordAt(p.plan, 4).categoryCode, 1);
  EXPECT_EQ(p.said, "lbimport: in.csv: 1 transaction without a check number numbered from 900001: line 2 as 900001\n");
}

TEST(PlanImport, CategoryCodesOfTheInputStayAndNamesTakeTheFreeOnes) {
  // Rent comes first but brings no code, while Food on the next line brings 1. Rent must therefore
  // get 2, which cannot be known before the later entries are seen.
  std::vector<ImportEntry> entries = {entry(1, 1, "Rent"), entry(2, 1, "Food"), entry(3, 1, "Rent")};
  entries[1].categoryCode = 1;
  const Planned p = planOf(entries);
  EXPECT_EQ(recordAt(p.plan, 1).categoryCode, 2);
  EXPECT_EQ(recordAt(p.plan, 2).categoryCode, 1);
  EXPECT_EQ(recordAt(p.plan, 3).categoryCode, 2);
  EXPECT_TRUE(p.plan.categoryText->starts_with("Food\r\nFood\r\n\r\nRent\r\nRent\r\n\r\n|\r\n\r\n\r\n\r\n"));
  // The file is full length however few categories are used: 71 places of three lines each make
  // 213.
  EXPECT_EQ(std::count(p.plan.categoryText->begin(), p.plan.categoryText->end(), '\n'), 213);
}

TEST(PlanImport, ASeventySecondCategoryIsRefused) {
  std::vector<ImportEntry> entries;
  // The remainder keeps the day between 1 and 28, as entry() makes the date from the line.
  for (int k = 1; k <= 72; ++k) entries.push_back(entry(k % 28 + 1, 1, kept("C" + std::to_string(k))));
  // Set after the date was made, and unlike the other lines, so the message can only come from the
  // 72nd category.
  entries.back().line = 99;
  EXPECT_THROW(
      {
        try {
          planOf(entries);
        } catch (const tool::ToolFailure& e) {
          EXPECT_STREQ(e.what(), "in.csv:99: a 72nd category \"C72\": a category file holds 71");
          // Thrown again so that EXPECT_THROW sees it; a plan that went through without a failure
          // is caught there too.
          throw;
        }
      },
      tool::ToolFailure);
}

TEST(PlanImport, AnAccountListedUnderItsCodeIsReusedAndANewOneFollowsTheOldRecords) {
  SupportBytes support;
  // The account is matched by its code, not its name: "Checking" gives CH, which finds "OLD
  // CHECKING" in record 2. That record keeps its old name.
  support.accountList =
      bytesOf(AccountRecord{"SV", "SAVINGS"}.encode()) + bytesOf(AccountRecord{"CH", "OLD CHECKING"}.encode());
  std::vector<ImportEntry> entries = {entry(1, 1), entry(2, 1)};
  entries[1].accountName = "Money Market";
  const Planned p = planOf(entries, support);
  EXPECT_EQ(recordAt(p.plan, 1).accountCheckNumber, 2900001);  // CH is record 2
  EXPECT_EQ(recordAt(p.plan, 2).accountCheckNumber, 3900001);  // MO after the old records
  ASSERT_TRUE(p.plan.accountList);
  // Old records stay byte for byte in front, since the registers refer to accounts by record
  // number.
  EXPECT_EQ(*p.plan.accountList, support.accountList + bytesOf(AccountRecord{"MO", "Money Market"}.encode()));
}

TEST(PlanImport, MemosFollowTheOldDescriptionsAndATextAlreadyThereIsReused) {
  SupportBytes support;
  support.specialDescriptions = bytesOf(SpecialDescriptionRecord{"OLD NOTE"}.encode());
  std::vector<ImportEntry> entries = {entry(1, 1), entry(2, 1), entry(3, 1)};
  // The old text is number 1. The first NEW NOTE is added as number 2, and the second finds it
  // there, so only one record is appended.
  entries[0].memo = "OLD NOTE";
  entries[1].memo = "NEW NOTE";
  entries[2].memo = "NEW NOTE";
  const Planned p = planOf(entries, support);
  EXPECT_EQ(recordAt(p.plan, 1).specialDescriptionNumber, 1);
  EXPECT_EQ(recordAt(p.plan, 2).specialDescriptionNumber, 2);
  EXPECT_EQ(recordAt(p.plan, 3).specialDescriptionNumber, 2);
  EXPECT_EQ(*p.plan.specialDescriptions,
            support.specialDescriptions + bytesOf(SpecialDescriptionRecord{"NEW NOTE"}.encode()));
}

// A partial last record is a description as the reports and lbexport read it: its text
// is reused, and a new memo follows it, padded whole.
TEST(PlanImport, APartialLastDescriptionCountsAndNewMemosFollowIt) {
  SupportBytes support;
  // These four bytes count as record 2. Unless they are filled up to a whole record, the new memo
  // would start in the middle of one and not be record 3.
  support.specialDescriptions = bytesOf(SpecialDescriptionRecord{"OLD NOTE"}.encode()) + "PART";
  std::vector<ImportEntry> entries = {entry(1, 1), entry(2, 1)};
  entries[0].memo = "PART";
  entries[1].memo = "NEW NOTE";
  const Planned p = planOf(entries, support);
  EXPECT_EQ(recordAt(p.plan, 1).specialDescriptionNumber, 2);
  EXPECT_EQ(recordAt(p.plan, 2).specialDescriptionNumber, 3);
  EXPECT_EQ(*p.plan.specialDescriptions, bytesOf(SpecialDescriptionRecord{"OLD NOTE"}.encode()) +
                                             bytesOf(SpecialDescriptionRecord{"PART"}.encode()) +
                                             bytesOf(SpecialDescriptionRecord{"NEW NOTE"}.encode()));
}

TEST(PlanImport, ThePeriodGoesAfterTheLastRecordInUseAndAnEntryThereIsKept) {
  // Record 1 starts with the number of the last record in use, record 2 is blank here, and the
  // registers' entries begin at record 3.
  const std::string one = bytesOf(FileDateRecord{" 3", "1-01-25", "12-31-25"}.encode());
  const std::string two = bytesOf(FileDateRecord{"", "", ""}.encode());
  const std::string three = bytesOf(FileDateRecord{"B:HOUSE", "1-01-25", "12-31-25"}.encode());
  SupportBytes support;
  support.fileDate = one + two + three;
  Planned p = planOf({entry(3, 1), entry(9, 1)}, support);
  ASSERT_TRUE(p.plan.fileDate);
  // The number goes from 3 to 4 and the new entry is record 4. Record 1 takes the new period too,
  // from the earliest to the latest entry: January 3 to 9.
  EXPECT_EQ(*p.plan.fileDate, bytesOf(FileDateRecord{" 4", "1-03-26", "1-09-26"}.encode()) + two + three +
                                  bytesOf(FileDateRecord{"B:NEW", "1-03-26", "1-09-26"}.encode()));
  // Without an old FILEDATE one is built whole: record 1 with the number 3, a blank record 2, and
  // the entry as record 3.
  EXPECT_EQ(planOf({entry(1, 1)}).plan.fileDate, bytesOf(FileDateRecord{" 3", "1-01-26", "1-01-26"}.encode()) + two +
                                                     bytesOf(FileDateRecord{"B:NEW", "1-01-26", "1-01-26"}.encode()));
  // An entry of B:NEWER is another register's: B:NEW gets its own after it.
  const std::string newer = bytesOf(FileDateRecord{"B:NEWER", "2-01-25", "3-01-25"}.encode());
  support.fileDate = one + two + newer;
  p = planOf({entry(1, 1)}, support);
  ASSERT_TRUE(p.plan.fileDate);
  EXPECT_EQ(*p.plan.fileDate, bytesOf(FileDateRecord{" 4", "1-01-26", "1-01-26"}.encode()) + two + newer +
                                  bytesOf(FileDateRecord{"B:NEW", "1-01-26", "1-01-26"}.encode()));
  // B:NEW's own entry is kept, and the reports will show it.
  support.fileDate = one + two + bytesOf(FileDateRecord{"B:NEW", "2-01-25", "3-01-25"}.encode());
  p = planOf({entry(1, 1)}, support);
  // No value means the file is not to be rewritten, which differs from an empty text.
  EXPECT_FALSE(p.plan.fileDate);
  EXPECT_NE(p.said.find("FILEDATE record 3 already gives B:NEW a period (2-01-25  to 3-01-25 )"), std::string::npos);
}

// A FILEDATE that can take no entry without harm is refused, and the import with it.
TEST(PlanImport, AFileDateThatCannotTakeTheEntryIsRefused) {
  const std::string three = bytesOf(FileDateRecord{"B:HOUSE", "1-01-25", "12-31-25"}.encode());
  // In the first case the number is already 32767, the most a signed 16-bit integer holds, so it
  // cannot grow by one. In the second, entries follow a record 1 that gives no number.
  const std::pair<std::string, ErrorNumber> cases[] = {
      {bytesOf(FileDateRecord{" 32767", "1-01-25", "12-31-25"}.encode()) + three, ErrorNumber::Overflow},
      {bytesOf(FileDateRecord{"", "", ""}.encode()) + three + three, ErrorNumber::BadRecordNumber},
  };
  for (const auto& [fileDate, error] : cases) {
    SupportBytes support;
    support.fileDate = fileDate;
    try {
      planOf({entry(1, 1)}, support);
      ADD_FAILURE() << "planned onto " << fileDate;
    } catch (const LbError& e) {
      EXPECT_EQ(e.errorNumber(), error) << e.what();
    }
  }
}

TEST(PlanImport, FieldsTheRegisterCannotHoldAreBadLines) {
  // 99999999 cents are 999,999.99, the widest amount that fits, with either sign; one cent more is
  // refused.
  std::vector<ImportEntry> entries = {entry(1, 99999999), entry(2, -99999999), entry(3, 100000000), entry(4, 1)};
  entries[3].payee = "||||||||";
  LineProblems problems("in.csv", true);
  Notices notices;
  const ImportPlan plan = planned(entries, {}, problems, notices);
  EXPECT_EQ(plan.records, 2);
  // ASSERT ends the test here if the count is wrong, before the indexing below could go out of
  // range.
  ASSERT_EQ(problems.leftOut().size(), 2U);
  EXPECT_EQ(problems.leftOut()[0].line, 3);
  EXPECT_EQ(problems.leftOut()[0].what,
            "amount 1000000.00 is wider than the reports' amount field (at most 999,999.99)");
  EXPECT_EQ(problems.leftOut()[1].line, 4);
}

// The entries a reader hands on, their texts copied.
struct Collected : EntrySink {
  struct Entry {
    Cents cents;
    std::string category, memo;
  };
  // The texts are copied during the call, as the views may refer to storage the reader uses again
  // for its next transaction.
  void take(const ImportEntry& e) override {
    entries.push_back({e.cents, std::string(e.category), std::string(e.memo)});
  }
  std::vector<Entry> entries;
};

// A check number the reports would print as a fraction, as 0.0 or with a "%" is a bad
// line; whole numbers up to the picture's 999,999 are kept as they are.
TEST(PlanImport, CheckNumbersTheReportsCannotPrintWholeAreBadLines) {
  const std::string refused =
      " is not a whole number from 1 to 999,999, which the reports print; mend it, or leave it out and lbimport "
      "numbers the transaction from 900001";
  const struct {
    const char* check;
    // What is stored reads as the account's 1 followed by the text: "0101" keeps its leading zero
    // and gives 10101, while "1.0" gives 11.
    long double stored;  // 0: refused
  } cases[] = {
      {"1.5", 0},          {"0.005", 0}, {"123456789012345", 0}, {"1234567", 0}, {"0.5", 0}, {"12345678901234567", 0},
      {"999999", 1999999}, {"1.0", 11},  {"0101", 10101},        {"7", 17},
  };
  std::vector<ImportEntry> entries;
  for (const auto& c : cases) entries.push_back(entry(static_cast<int>(entries.size()) + 1, 100, "Food", c.check));
  LineProblems problems("in.csv", true);
  Notices notices;
  const ImportPlan plan = planned(entries, {}, problems, notices);
  // The refused cases and the stored records each keep the input's order, so two counters can walk
  // both lists alongside the cases. Here kept is a counter and hides the function of that name.
  std::size_t kept = 0, left = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.check);
    if (c.stored == 0) {
      ASSERT_LT(left, problems.leftOut().size());
      EXPECT_EQ(problems.leftOut()[left++].what, "check number \"" + std::string(c.check) + "\"" + refused);
    } else {
      EXPECT_EQ(recordAt(plan, ++kept).accountCheckNumber, c.stored);
    }
  }
  // Every problem was matched to a case, so no number that should be stored was left out as well.
  EXPECT_EQ(left, problems.leftOut().size());
  std::ostringstream said;
  notices.write(said, "in.csv");
  EXPECT_EQ(said.str().find("900001"), std::string::npos);  // none numbered from 900001
  // Without --skip-bad the first one ends the import, naming its line.
  LineProblems strict("in.csv", false);
  try {
    planned(entries, {}, strict, notices);
    FAIL() << "no failure";
  } catch (const tool::ToolFailure& e) {
    EXPECT_EQ(std::string(e.what()), "in.csv:1: check number \"1.5\"" + refused);
  }
}

// Text quoted from the input stays on its notice's line, its control bytes visible.
TEST(PlanImport, ANoticeQuotingControlBytesIsOneLine) {
  std::vector<ImportEntry> entries = {entry(1, 100, "Food", "101")};
  // Only the euro sign lacks a code page 437 form, so the count is 1. Written raw, the CR LF would
  // break the notice in two and the escape sequence would reach the terminal.
  entries[0].payee = kept("\x1b]0;title\x07\xe2\x82\xac\r\nX");
  const Planned p = planOf(entries);
  EXPECT_EQ(p.said.substr(0, p.said.find('\n') + 1),
            "lbimport: in.csv: 1 character without a code page 437 form shown as \"?\": line 1 "
            "\"\\x1b]0;title\\x07\xe2\x82\xac\\x0d\\x0aX\"\n");
}

TEST(ReadQifInput, SplitsBecomeRecordsThatAddUpAndOtherSectionsAreSkipped) {
  const std::string qif =
      "!Type:Cat\nNFood\n^\n!Type:CCard\nD1/5'26\nT-30.00\nPSHOP\nLFood/"
      "Home\nSFood\n$-20.00\nS[Savings]\nEmoved\n$-10.00\n^\n"
      "D1/6'26\nT-5.00\nSNone\n$-4.00\n^\n";
  LineProblems problems("card.qif", true);
  MemoryBytes bytes(qif);
  Collected input;
  const InputNotes notes =
      readQifInput(bytes, {.accountName = "Card", .dateFormat = "", .decimalComma = false}, problems, input);
  ASSERT_EQ(input.entries.size(), 2U);
  // The sign turns round: money out is negative in QIF but positive in an entry, so -20.00 becomes
  // 2000 cents.
  EXPECT_EQ(input.entries[0].cents.count, 2000);
  // The split's own category is used, not the transaction's Food/Home.
  EXPECT_EQ(input.entries[0].category, "Food");
  EXPECT_EQ(input.entries[1].cents.count, 1000);
  // A name in brackets is an account, so the split becomes a transfer.
  EXPECT_EQ(input.entries[1].category, "Transfer Savings");
  EXPECT_EQ(input.entries[1].memo, "moved");
  ASSERT_EQ(problems.leftOut().size(), 1U);
  // A transaction is named by its first line, not by the line of the split or of the closing ^.
  EXPECT_EQ(problems.leftOut()[0].line, 15);
  EXPECT_EQ(problems.leftOut()[0].what, "the splits do not add up to the amount \"-5.00\"");
  EXPECT_EQ(notes, (std::vector<std::string>{"1 split transaction imported as one record per split (line 5)",
                                             "sections skipped, not a bank, card or cash account: Cat (line 1)"}));
}

}  // namespace
}  // namespace lb::importing
