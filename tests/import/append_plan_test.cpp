// An append planned onto a register: counted duplicates, the new records after the old, check numbers,
// categories by rule and by history, the category file and the period; the faults of the plan mended.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "import/inputs/byte_source.h"
#include "import/inputs/csv_rows.h"
#include "import/inputs/ledger_input.h"
#include "import/plan/category_rules.h"
#include "import/plan/register_plan.h"
#include "shared/data/check_record.h"
#include "shared/data/support_files.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

// Texts the entries of a test refer to, kept for the whole run.
std::string_view kept(std::string text) {
  static std::deque<std::string> texts;
  return texts.emplace_back(std::move(text));
}

ImportEntry txn(int line, int day, std::int64_t cents, const std::string& payee, const std::string& check = "",
                const std::string& category = "") {
  ImportEntry e;
  e.line = line;
  e.date = tool::CalendarDate{2026, 1, day};
  e.payee = kept(payee);
  e.cents = Cents{cents};
  e.checkNumber = kept(check);
  e.category = kept(category);
  e.accountName = "Checking";
  return e;
}

// The plan of the entries taken as a reader hands them on; an append's onto `old`.
ImportPlan planned(const std::vector<ImportEntry>& entries, const SupportBytes& support, const std::string& key,
                   LineProblems& problems, Notices& notices, const PlanChoices& choices = {},
                   const OldRegister* old = nullptr) {
  RegisterPlanner planner(problems, notices, choices);
  for (const ImportEntry& e : entries) planner.take(e);
  return planner.finish(support, key, old);
}

std::vector<CheckRecord> recordsOf(const std::string& registerBytes) {
  std::vector<CheckRecord> out;
  for (std::size_t at = 0; at + kCheckRecordLength <= registerBytes.size(); at += kCheckRecordLength) {
    CheckRecord r;
    CheckRecord::decodeInto(reinterpret_cast<const std::uint8_t*>(registerBytes.data()) + at, r);
    if (isEndMarker(r)) break;
    out.push_back(r);
  }
  return out;
}

// A category file whose entries 1, 2, ... hold `entries` (label, name); the rest empty,
// the chart's end entry after them.
std::string categoryFile(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string text;
  for (std::size_t code = 1; code <= 71; ++code) {
    if (code <= entries.size()) {
      text += entries[code - 1].first + "\r\n" + entries[code - 1].second + "\r\n\r\n";
    } else {
      text += code == entries.size() + 1 ? "|\r\n\r\n\r\n" : "\r\n\r\n\r\n";
    }
  }
  return text;
}

struct Register {
  OldRegister old;
  SupportBytes support;
};

// The register a first import of `entries` makes, read back as an append sees it.
Register registerOf(const std::vector<ImportEntry>& entries) {
  Register r;
  LineProblems problems("first.csv", false);
  Notices notices;
  const ImportPlan first = planned(entries, {}, "B:BANK", problems, notices);
  r.support.accountList = *first.accountList;
  r.support.fileDate = *first.fileDate;
  r.support.specialDescriptions = first.specialDescriptions.value_or("");
  r.old.bytes = first.registerBytes;
  r.old.records = recordsOf(first.registerBytes);
  r.old.markerAt = r.old.records.size() * kCheckRecordLength;
  r.old.hasMarker = true;
  EXPECT_TRUE(splitCategoryFile(*first.categoryText, r.old.categories));
  return r;
}

struct Appended {
  ImportPlan plan;
  std::string said;
};

Appended append(const Register& r, const std::vector<ImportEntry>& entries, const CategoryRules* rules = nullptr,
                bool history = true) {
  Appended a;
  LineProblems problems("next.csv", false);
  Notices notices;
  a.plan = planned(entries, r.support, "B:BANK", problems, notices,
                   {.append = true, .rules = rules, .history = history, .emptyIsRegister = false, .listWritten = true},
                   &r.old);
  std::ostringstream out;
  notices.write(out, "next.csv");
  a.said = out.str();
  return a;
}

long long checkOf(const CheckRecord& r) { return static_cast<long long>(decodeCheckNumber(r)->whole); }

TEST(PlanAppend, EqualTransactionsAreCountedAndALateOneAtAnEarlierDateIsAdded) {
  const Register r = registerOf({txn(2, 5, -1200, "COFFEE"), txn(3, 5, -1200, "COFFEE"), txn(4, 9, -500, "BUS", "7")});
  const Appended a = append(r, {txn(2, 5, -1200, "COFFEE"), txn(3, 5, -1200, "COFFEE"), txn(4, 5, -1200, "COFFEE"),
                                txn(5, 9, -500, "BUS", "7"), txn(6, 9, -500, "BUS", "8"), txn(7, 2, -300, "LATE")});
  EXPECT_EQ(a.plan.alreadyThere, 3);
  EXPECT_EQ(a.plan.firstAlreadyThere,
            (std::vector<std::string>{"line 2 \"COFFEE\"", "line 3 \"COFFEE\"", "line 5 \"BUS\""}));
  // The old records as they were, then the new ones in date order, then the end marker.
  EXPECT_EQ(a.plan.registerBytes.substr(0, r.old.markerAt), r.old.bytes.substr(0, r.old.markerAt));
  const std::vector<CheckRecord> after = recordsOf(a.plan.registerBytes);
  ASSERT_EQ(after.size(), 6U);
  EXPECT_EQ(a.plan.records, 6);
  EXPECT_EQ(after[3].payeeName.substr(0, 4), "LATE");
  EXPECT_EQ(after[4].payeeName.substr(0, 6), "COFFEE");
  EXPECT_EQ(checkOf(after[5]), 8);
  EXPECT_TRUE(isEndMarker(CheckRecord::decode(std::vector<std::uint8_t>(
      a.plan.registerBytes.end() - static_cast<std::ptrdiff_t>(kCheckRecordLength), a.plan.registerBytes.end()))));
  // Numbered after the register's own 900001 and 900002, in date order.
  EXPECT_EQ(checkOf(after[3]), 900003);
  EXPECT_EQ(checkOf(after[4]), 900004);
  EXPECT_EQ(a.said,
            "lbimport: next.csv: 2 transactions without a check number numbered after the register's: line 7 as "
            "900003, line 4 as 900004\n");
  // The period widened at its start only; the end keeps its bytes.
  ASSERT_TRUE(a.plan.fileDate);
  const std::vector<std::uint8_t> widened = FileDateRecord{"B:BANK", "1-02-26", "1-09-26"}.encode();
  EXPECT_EQ(a.plan.fileDate->substr(52, 26), std::string(widened.begin(), widened.end()));
}

// Two overlapping statements appended in turn hold, as records counted (assigned check
// numbers aside), what one import of their union holds. A statement holds every
// transaction of its days; equal transactions on one day are common, and some post late:
// statement two holds them at days before its first.
TEST(PlanAppend, TwoOverlappingStatementsInTurnAreTheirUnion) {
  std::mt19937 random(26);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    const int firstOfTwo = 1 + static_cast<int>(random() % 6), lastOfOne = firstOfTwo + static_cast<int>(random() % 3);
    std::vector<ImportEntry> all, one, two;
    const int count = 5 + static_cast<int>(random() % 30);
    for (int i = 0; i < count; ++i) {
      const int day = 1 + static_cast<int>(random() % 8);
      const bool late = day < firstOfTwo && random() % 5 == 0;
      const std::string payee =
          late ? "LATE " + std::to_string(i) : std::string("PAYEE ") + static_cast<char>('A' + random() % 3);
      const std::string check = random() % 3 == 0 ? std::to_string(100 + random() % 4) : "";
      all.push_back(txn(i + 2, day, -100 * static_cast<std::int64_t>(1 + random() % 2), payee, check, "Food"));
      if (day <= lastOfOne && !late) one.push_back(all.back());
      if (day >= firstOfTwo || late) two.push_back(all.back());
    }
    std::shuffle(two.begin(), two.end(), random);  // a newest-first file, or any order
    if (one.empty()) continue;
    const Appended a = append(registerOf(one), two);
    const auto counted = [](const std::vector<CheckRecord>& records) {
      std::map<std::string, int> n;
      for (const CheckRecord& rec : records) {
        const long long check = checkOf(rec);
        ++n[rec.date + rec.payeeName + std::to_string(rec.amount) + (check >= 900001 ? "" : std::to_string(check))];
      }
      return n;
    };
    EXPECT_EQ(counted(recordsOf(a.plan.registerBytes)), counted(registerOf(all).old.records));
  }
}

TEST(PlanAppend, RulesGiveCategoriesGroupsAndPayeesAndHistoryTheRest) {
  const CategoryRules rules = CategoryRules::read(
      "# first match wins\n"
      "/^POS [0-9]+ CORNER STORE/ ; Groceries ; FOOD ; Corner Store\n"
      "corner ; Fuel\n"
      "  \n"
      "/WATER\\/SEWER/ ; Water\n",
      "bank.rules");
  const Register r = registerOf({txn(2, 1, -100, "LIBRARY", "", "Books"), txn(3, 2, -100, "LIBRARY", "", "Fees"),
                                 txn(4, 3, -100, "LIBRARY", "", "Fees"), txn(5, 3, -100, "PARK", "", "Fun"),
                                 txn(6, 4, -100, "PARK", "", "Outdoors")});
  std::vector<ImportEntry> next = {txn(2, 10, -1250, "POS 4411 CORNER STORE 555-0100"),
                                   txn(3, 11, -4000, "CORNER GAS"),
                                   txn(4, 12, -3000, "CITY WATER/SEWER"),
                                   txn(5, 13, -100, "LIBRARY"),
                                   txn(6, 14, -100, "PARK"),
                                   txn(7, 15, -100, "STRANGER"),
                                   txn(8, 16, -100, "OWN", "", "Books")};
  next[5].memo = "corner of main";
  next.push_back(txn(9, 17, -100, "UNKNOWN"));
  const Appended a = append(r, next, &rules);
  std::vector<std::string> shown;
  for (const PlannedTransaction& t : a.plan.written) {
    shown.push_back(t.payee + "|" + t.category + "|" + std::to_string(static_cast<int>(t.source)));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Corner Store|Groceries|1", "CORNER GAS|Fuel|1",
                                             "CITY WATER/SEWER|Water|1", "LIBRARY|Fees|2", "PARK|Outdoors|2",
                                             "STRANGER|Fuel|1", "OWN|Books|0", "UNKNOWN|Uncategorized|3"}));
  EXPECT_EQ(a.plan.bySource, (std::array<int, 4>{1, 4, 2, 1}));
  EXPECT_EQ(a.plan.firstUncategorized, (std::vector<std::string>{"line 9 \"UNKNOWN\""}));
  EXPECT_EQ(recordsOf(a.plan.registerBytes)[5].groupCode, "FOOD  ");
  // Without history the payees of the register stay Uncategorized.
  EXPECT_EQ(append(r, next, &rules, false).plan.bySource, (std::array<int, 4>{1, 4, 0, 3}));
}

TEST(CategoryRules, ALineThatCannotBeReadIsRefusedWithItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"ok ; Food\nno category\n", "bank.rules:2: no category: write PATTERN ; CATEGORY [; GROUP [; PAYEE]]"},
      {"# c\n\n /a(/ ; Food\n", "bank.rules:3: /a(/ is not a regular expression ("},
      {"/open ; Food\n", "bank.rules:1: the expression has no closing slash"},
      {"/a/ x ; Food\n", "bank.rules:1: text after the expression's closing slash that is not \";\""},
      {" ; Food\n", "bank.rules:1: the pattern is empty"},
      {"a ;  ; G\n", "bank.rules:1: the category is empty"},
      {"a ; b ; c ; d ; e\n", "bank.rules:1: more than PATTERN ; CATEGORY ; GROUP ; PAYEE"},
  };
  for (const auto& [text, line] : cases) {
    try {
      CategoryRules::read(text, "bank.rules");
      ADD_FAILURE() << text;
    } catch (const tool::ToolFailure& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(line)) << e.what();
    }
  }
}

TEST(PlanAppend, NewCategoriesTakeFreeCodesWithLabelsTheChartTellsApart) {
  const Register r = registerOf({txn(2, 1, -100, "A", "", "Groceries"), txn(3, 2, -100, "B", "", "Gas")});
  const Appended a = append(r, {txn(2, 3, -100, "C", "", "Grooming"), txn(3, 4, -100, "D", "", "Household:Groceries"),
                                txn(4, 5, -100, "E", "", "Gas")});
  ASSERT_TRUE(a.plan.categoryText);
  CategoryFileLines lines;
  ASSERT_TRUE(splitCategoryFile(*a.plan.categoryText, lines));
  // The old entries byte for byte; "Groomin" shows G, r, n, which no other label shows;
  // "Groceri" would show what code 1 shows, so the label is cut to "Grocer" (G, r, r).
  for (std::size_t n = 0; n < 6; ++n) EXPECT_EQ(lines.raw[n], r.old.categories.raw[n]);
  EXPECT_EQ(lines.line(6), "Groomin");
  EXPECT_EQ(lines.line(7), "Grooming");
  EXPECT_EQ(lines.line(9), "Grocer");
  EXPECT_EQ(lines.line(10), "Household:Groceries");
  EXPECT_EQ(lines.line(12), "|");  // the chart's end entry moved after code 4
  EXPECT_EQ(lines.line(6 * 3 - 3 + 3), "");
  EXPECT_EQ(recordsOf(a.plan.registerBytes)[4].categoryCode, 2);  // Gas is found by its name
}

TEST(PlanAppend, TheRegistersLimitsAreRefusedWithTheirNumbers) {
  Register r = registerOf({txn(2, 1, -100, "A", "", "Food")});
  r.old.markerAt = static_cast<std::size_t>(kMostRecords) * kCheckRecordLength;  // as if full
  try {
    append(r, {txn(2, 2, -100, "B")});
    ADD_FAILURE();
  } catch (const tool::ToolFailure& e) {
    EXPECT_STREQ(e.what(),
                 "B:BANK.LBD holds 32766 records and 1 more would make 32767; a register holds 32,766 and its end "
                 "marker, so nothing is written");
  }
  std::vector<std::pair<std::string, std::string>> full;
  for (int k = 1; k <= 71; ++k) full.emplace_back("C" + std::to_string(k), "Cat " + std::to_string(k));
  ASSERT_TRUE(splitCategoryFile(categoryFile(full), r.old.categories));
  r.old.markerAt = r.old.records.size() * kCheckRecordLength;
  try {
    append(r, {txn(7, 2, -100, "B", "", "New")});
    ADD_FAILURE();
  } catch (const tool::ToolFailure& e) {
    EXPECT_STREQ(e.what(), "next.csv:7: a 72nd category \"New\": a category file holds 71 (its 71 entries are in use)");
  }
}

// The faults of a first import: long category names, a memo cut at a blank, notices in UTF-8.
TEST(PlanImport, LongNamesStayWholeACutMemoFindsItsRecordAndNoticesAreUtf8) {
  const std::string longName = "Household:Repairs and maintenance of the roof";
  std::vector<ImportEntry> entries = {txn(2, 1, -100, "Gaststätte am Markt zum Löwen", "", longName)};
  entries[0].memo = kept(std::string(63, 'm') + "  tail");  // cut to 64, its last kept character a blank
  SupportBytes support;
  const std::vector<std::uint8_t> held = SpecialDescriptionRecord{std::string(63, 'm')}.encode();
  support.specialDescriptions = std::string(held.begin(), held.end());
  LineProblems problems("in.csv", false);
  Notices notices;
  const ImportPlan plan = planned(entries, support, "B:NEW", problems, notices);
  EXPECT_NE(plan.categoryText->find("\r\n" + longName + "\r\n"), std::string::npos);
  EXPECT_FALSE(plan.specialDescriptions);  // record 1 holds the text already
  EXPECT_EQ(recordsOf(plan.registerBytes)[0].specialDescriptionNumber, 1);
  std::ostringstream said;
  notices.write(said, "in.csv");
  EXPECT_NE(said.str().find("1 payee name cut to 19 characters: line 2 \"Gaststätte am Markt| zum Löwen\"\n"),
            std::string::npos)
      << said.str();
}

TEST(PlanImport, AHeaderAloneMakesTheEmptyRegisterWhereTheInputAllowsIt) {
  LineProblems problems("in.csv", false);
  Notices notices;
  const ImportPlan plan = planned({}, {}, "B:NEW", problems, notices, {.emptyIsRegister = true});
  EXPECT_EQ(plan.records, 0);
  const auto marker = endMarkerRecord().encode();
  EXPECT_EQ(plan.registerBytes, std::string(marker.begin(), marker.end()));
  EXPECT_TRUE(plan.categoryText->starts_with("|\r\n"));
  EXPECT_THROW(planned({}, {}, "B:NEW", problems, notices), tool::ToolFailure);
}

// The entries a ledger's CSV gives, their texts copied.
struct Collected : EntrySink {
  struct Entry {
    int line;
    Cents cents;
    std::string memo;
  };
  void take(const ImportEntry& e) override { entries.push_back({e.line, e.cents, std::string(e.memo)}); }
  std::vector<Entry> entries;
};

std::vector<Collected::Entry> ledgerEntries(const std::string& csv, LedgerCsvKind kind) {
  MemoryBytes bytes(csv);
  CsvRows rows(bytes, {.separator = ',', .backslashEscapes = kind == LedgerCsvKind::Ledger}, "j.csv");
  LineProblems problems("j.csv", false);
  Collected collected;
  readLedgerCsvInput(rows, kind, "assets:checking", problems, collected);
  problems.raise();
  return collected.entries;
}

// Ledger's postings with notes (each note its own, the transaction's after it) stay in
// their transaction; two equal transactions in a row stay two.
TEST(ReadLedgerCsv, PostingsWithNotesStayInTheirTransaction) {
  const std::vector<Collected::Entry> entries = ledgerEntries(
      "\"2026/01/07\",\"202\",\"FRESH\",\"Expenses:Groceries\",\"$\",\"80\",\"\",\" milk weekly\"\n"
      "\"2026/01/07\",\"202\",\"FRESH\",\"Expenses:Household\",\"$\",\"20.25\",\"\",\" weekly\"\n"
      "\"2026/01/07\",\"202\",\"FRESH\",\"Assets:Checking\",\"$\",\"-100.25\",\"\",\" from checking weekly\"\n"
      "\"2026/01/07\",\"202\",\"FRESH\",\"Expenses:Groceries\",\"$\",\"80\",\"\",\"\"\n"
      "\"2026/01/07\",\"202\",\"FRESH\",\"Assets:Checking\",\"$\",\"-80\",\"\",\"\"\n",
      LedgerCsvKind::Ledger);
  std::vector<std::string> memos(entries.size());
  std::transform(entries.begin(), entries.end(), memos.begin(), [](const Collected::Entry& e) { return e.memo; });
  EXPECT_EQ(memos, (std::vector<std::string>{"milk weekly", "weekly", ""}));
  ASSERT_EQ(entries.size(), 3U);
  EXPECT_EQ(entries[2].cents.count, 8000);
  EXPECT_EQ(entries[2].line, 4);
}

TEST(ReadLedgerCsv, HledgersPostingCommentsAreKeptInTheMemo) {
  const std::vector<Collected::Entry> entries = ledgerEntries(
      "txnidx,date,date2,status,code,description,comment,account,amount,commodity,credit,debit,posting-status,"
      "posting-comment\n"
      "1,2026-01-07,,,202,FRESH,weekly,Expenses:Groceries,80.00,$,,80.00,,milk\n"
      "1,2026-01-07,,,202,FRESH,weekly,Assets:Checking,-80.00,$,80.00,,,\n",
      LedgerCsvKind::Hledger);
  EXPECT_TRUE(entries.size() == 1 && entries[0].memo == "weekly milk");
}

}  // namespace
}  // namespace lb::importing
