// Reading totals files into the chart's 145 slots: marker slot, trailerless files, overflow.
#include "shared/chart/totals_slots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/drives.h"
#include "support/expect_error.h"

namespace lb {
namespace {

// A totals file of `count` entries (category k % 12 + 1, amount k) and, when asked,
// its trailer with the given dates.
std::string totalsFile(int count, bool trailer = true, const std::string& start = "1-1-26",
                       const std::string& end = "12-31-26") {
  // Lines come in pairs, category then amount, so totalsFile(1, false) is " 2 \r\n 1 \r\n".
  std::string bytes;
  for (int k = 1; k <= count; ++k) {
    bytes += " " + std::to_string(k % 12 + 1) + " \r\n " + std::to_string(k) + " \r\n";
  }
  // The marker pair 72 and 73 stands where the next category and amount would, then come the two
  // dates and a last line X.
  if (trailer) bytes += "72\r\n73\r\n" + start + "\r\n" + end + "\r\nX\r\n";
  return bytes;
}

// Runs collectTotals over bytes held in memory. The entries go into the caller's run, so several
// calls on one run act like files read one after another. When reading throws, *firstEntry is left
// as it was.
TotalsRead collect(ChartRun& run, const std::string& bytes, std::size_t* firstEntry = nullptr) {
  const std::unique_ptr<LineInput> in = lineInputFromBytes(bytes);
  std::size_t first = 0;
  const TotalsRead read = collectTotals(
      run,
      [&]() -> std::optional<std::string> {
        // The end is handed over as nullopt instead of an error, so collectTotals itself decides
        // whether a file may stop at that point.
        if (in->atEnd()) return std::nullopt;
        return in->readLine();
      },
      first);
  if (firstEntry) *firstEntry = first;
  return read;
}

TEST(CollectTotals, CountsTheSlotsAsFilesFollowEachOther) {
  struct Case {
    const char* what;
    std::vector<std::string> files;
    TotalsRead last;
    std::size_t entries;
  };
  // The marker pair needs a slot while it is being read, and the next file then reuses that slot.
  // With 72 and 72 the second file starts in slot 73, ends in 144 and its marker fits in 145. With
  // 72 and 73 the last entry sits in slot 145 and nothing is left for the marker, so the result is
  // TooManyEntries with 145 entries held. Without a trailer the last pair is given up: 145 pairs
  // leave 144.
  const Case cases[] = {
      {"two entries and the trailer", {totalsFile(2)}, TotalsRead::Read, 2},
      {"the pair before the end of a trailerless file is dropped", {totalsFile(3, false)}, TotalsRead::Read, 2},
      {"a trailer alone adds nothing", {totalsFile(0)}, TotalsRead::Read, 0},
      {"the marker's slot is taken again: 72 and 72 fill 144", {totalsFile(72), totalsFile(72)}, TotalsRead::Read, 144},
      {"one entry more than 144", {totalsFile(72), totalsFile(73)}, TotalsRead::TooManyEntries, 145},
      {"144 and one more in a file of its own", {totalsFile(144), totalsFile(1)}, TotalsRead::TooManyEntries, 145},
      {"one file of 150 entries", {totalsFile(150)}, TotalsRead::TooManyEntries, 145},
      {"145 pairs in a trailerless file: the last is dropped", {totalsFile(145, false)}, TotalsRead::Read, 144},
      {"the marker in the 145th slot", {totalsFile(144)}, TotalsRead::Read, 144},
  };
  for (const Case& c : cases) {
    ChartRun run;
    TotalsRead read = TotalsRead::Read;
    // One run takes all files of a case, and just the last file's result is kept for the check.
    for (const std::string& file : c.files) read = collect(run, file);
    EXPECT_EQ(read, c.last) << c.what;
    EXPECT_EQ(run.entries.size(), c.entries) << c.what;
  }
}

// A trailer sets periodStart when no entry was held before its file, but sets periodEnd in every
// case here. The file from 10-1-25 finds two entries held, so the start stays 7-1-25 while the end
// moves to 12-31-25.
TEST(CollectTotals, ThePeriodStartsWithTheFileWhoseEntriesBeganAtTheFirstSlot) {
  ChartRun run;
  collect(run, totalsFile(0, true, "1-1-25", "3-31-25"));  // trailer only: still the first slot
  EXPECT_EQ(run.periodStart, "1-1-25");
  // The blanks and the comma must come through, since dates are stored just as the file has them.
  collect(run, totalsFile(0, true, " 2-1-25,", "6-30-25 "));  // nothing collected yet either
  EXPECT_EQ(run.periodStart, " 2-1-25,");
  EXPECT_EQ(run.periodEnd, "6-30-25 ");
  collect(run, totalsFile(2, true, "7-1-25", "9-30-25"));
  collect(run, totalsFile(2, true, "10-1-25", "12-31-25"));
  EXPECT_EQ(run.periodStart, "7-1-25");
  EXPECT_EQ(run.periodEnd, "12-31-25");
  collect(run, totalsFile(2, false));  // no trailer: no dates
  EXPECT_EQ(run.periodStart, "7-1-25");
  EXPECT_EQ(run.periodEnd, "12-31-25");
}

TEST(CollectTotals, ReadsEachLineWithTheUsualNumberReading) {
  ChartRun run;
  std::size_t first = 9;
  collect(run, " 3 \r\n 120.5 \r\n 12 \r\n-40 \r\nJUNK\r\n??\r\n-0\r\n .25 \r\n72\r\n73\r\nS\r\nE\r\nX\r\n", &first);
  EXPECT_EQ(first, 0u);
  ASSERT_EQ(run.entries.size(), 4u);
  EXPECT_EQ(run.entries[0].categoryNumber, 3);
  // 120.5 and 0.25 have exact binary forms, so comparing with == holds.
  EXPECT_EQ(run.entries[0].amount, 120.5L);
  EXPECT_EQ(run.entries[1].amount, -40);
  EXPECT_EQ(run.entries[2].categoryNumber, 0);  // garbage reads as 0
  EXPECT_EQ(run.entries[2].amount, 0);
  EXPECT_EQ(run.entries[3].categoryNumber, 0);
  EXPECT_EQ(run.entries[3].amount, 0.25L);
  collect(run, totalsFile(1), &first);
  // The index counts from 0: four entries were there before, so this file's first one is number 4.
  EXPECT_EQ(first, 4u);
}

// An empty file too: its first line is already past its end.
TEST(CollectTotals, AFileThatEndsInsideAPairOrItsDatesAddsNothing) {
  // The second text stops after a category without its amount, the third after the first of two
  // dates. Both hold the full pair 3 and 5, which must be taken back out when the error is thrown.
  for (const std::string& bytes :
       {std::string(), std::string(" 3 \r\n 5 \r\n 4 \r\n"), std::string(" 3 \r\n 5 \r\n72\r\n73\r\n1-1-26\r\n")}) {
    ChartRun run;
    collect(run, totalsFile(2));
    run.periodStart = "KEPT";
    EXPECT_LB_ERROR(collect(run, bytes), ErrorNumber::InputPastEnd);
    EXPECT_EQ(run.entries.size(), 2u);
    EXPECT_EQ(run.periodStart, "KEPT");
  }
}

TEST(AssignSymbols, ChecksAboveZeroDepositsForTheRest) {
  ChartRun run;
  collect(run, totalsFile(1));
  // The two dates complete the trailer, and the file reads well without a line after them.
  collect(run, " 1 \r\n 5 \r\n 2 \r\n 0 \r\n 3 \r\n-7 \r\n72\r\n73\r\nS\r\nE\r\n");
  // The 1 is the index of the first entry to mark. Entry 0 has amount 1 and would get 'c' if the
  // index were ignored. Zero counts with the deposits.
  assignSymbols(run, 1, 'c', '$');
  EXPECT_EQ(run.entries[0].symbol, ' ');  // an earlier file's entry keeps its own
  EXPECT_EQ(run.entries[1].symbol, 'c');
  EXPECT_EQ(run.entries[2].symbol, '$');
  EXPECT_EQ(run.entries[3].symbol, '$');
}

}  // namespace
}  // namespace lb
