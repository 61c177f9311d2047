// The shared report pieces on a sink held in memory: the sink's failure steps, the line
// builder and its pending half line, the star banner, the closing block with its variants, the grouped loop
// and the running totals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared/picture/cents.h"
#include "shared/report/closing_block.h"
#include "shared/report/grouped_report.h"
#include "shared/report/report_line.h"
#include "shared/report/running_totals.h"
#include "shared/report/star_banner.h"
#include "shared/run/steps.h"
#include "support/picture_text.h"

namespace lb {

// Found by argument-dependent lookup, so it stands in Cents's own namespace.
void PrintTo(const Cents& c, std::ostream* os) { *os << c.count << " cents"; }

namespace {

// Appends to a string the test owns, because the sink takes the output itself through a
// unique_ptr. The string must outlive the output. Closing does nothing and a later write would
// still append, so a refusal after close can only come from the sink.
class MemoryOutput : public TextOutput {
 public:
  explicit MemoryOutput(std::string& bytes) : bytes_(bytes) {}
  void write(std::string_view bytes) override { bytes_ += bytes; }
  void close() override {}

 private:
  std::string& bytes_;
};

// The order of the members matters: each is built from the one above it, the output in the sink
// holding a reference to bytes. Declaring sink before bytes would hand it a string not yet
// constructed. A copy or move would leave that reference on the old string.
struct Written {
  std::string bytes;
  ReportSink sink{std::make_unique<MemoryOutput>(bytes), OutputSteps{1, 2, 3}};
  ReportLine line{sink};
};

// An output whose every write fails with `error`, carrying `step` (0: none of its own)
// and `subject` (empty: none of its own, as a file; the printer names itself).
class FailingOutput : public TextOutput {
 public:
  FailingOutput(ErrorNumber error, int step, ErrorSubject subject = {})
      : error_(error), step_(step), subject_(std::move(subject)) {}
  void write(std::string_view) override { throw LbError(error_, "write refused", step_).about(subject_); }
  void close() override {}

 private:
  ErrorNumber error_;
  int step_;
  ErrorSubject subject_;
};

TEST(ReportSink, AWriteFailureCarriesTheWriteStepAndTheSinksSubjectUnlessItHasThem) {
  struct Case {
    int ownStep;
    int expectedStep;
    ErrorSubject ownSubject;
    std::string expectedName;
  };
  const ErrorSubject report = ErrorSubject::file('C', "C:HOUSE.NBR");
  // The sink is given the steps 1, 2 and 3, all different, so an expected 2 shows that the middle
  // one, the write step, was filled in. A step of 7 or a subject "lp" brought by the error itself
  // must come through unchanged, and the two are decided independently: the second case keeps its
  // step 7 but takes the file's name.
  const Case cases[] = {{0, 2, {}, "C:HOUSE.NBR"},
                        {7, 7, {}, "C:HOUSE.NBR"},
                        {0, 2, ErrorSubject::printerCommand("lp"), "lp"},
                        {7, 7, ErrorSubject::printerCommand("lp"), "lp"}};
  for (const Case& c : cases) {
    // An ended line, a blank line and a pending half line must each reach the output within the
    // statement that makes them, or the failure would not show up inside the try. Each way gets a
    // fresh sink, so no earlier failure can colour the next one.
    for (int way = 0; way < 3; ++way) {
      ReportSink sink{std::make_unique<FailingOutput>(ErrorNumber::DiskFull, c.ownStep, c.ownSubject),
                      OutputSteps{1, 2, 3}, report};
      ReportLine line{sink};
      try {
        if (way == 0) line.text("A LINE").end();
        if (way == 1) line.spaceLine();
        if (way == 2) line.text("HALF").leavePending();
        ADD_FAILURE() << "no failure, way " << way;
      } catch (const LbError& e) {
        EXPECT_EQ(e.errorNumber(), ErrorNumber::DiskFull) << way;
        EXPECT_EQ(e.step(), c.expectedStep) << "way " << way << ", own step " << c.ownStep;
        EXPECT_EQ(e.subject().name, c.expectedName) << "way " << way << ", own step " << c.ownStep;
      }
    }
  }
  std::string bytes;
  ReportSink closed{std::make_unique<MemoryOutput>(bytes), OutputSteps{1, 2, 3}};
  closed.close();
  // Both a whole line and raw bytes are refused, and the error carries the write step 2 although
  // no output raised it. The empty string checked afterwards shows that nothing slipped through
  // before the refusal.
  for (int way = 0; way < 2; ++way) {
    try {
      if (way == 0) closed.line("LATE");
      if (way == 1) closed.write("LATE");
      ADD_FAILURE() << "a closed sink took a write, way " << way;
    } catch (const LbError& e) {
      EXPECT_EQ(e.errorNumber(), ErrorNumber::BadFileNumber);
      EXPECT_EQ(e.step(), 2);
    }
  }
  EXPECT_EQ(bytes, "");
}

TEST(ReportLine, PendingHalfLineIsCompletedByWhatComesNext) {
  Written w;
  constexpr Picture kAmountPart{"  $$#####,.## ; "};
  w.line.picture(kAmountPart, 12.5L).leavePending();
  EXPECT_EQ(w.bytes, "       $12.50 ; ") << "a pending line is in the output at once";
  // The blank line is a single space and its end, and it lands on the pending text instead of
  // starting a line of its own: " ; " becomes " ;  " and CR LF. The second blank line below
  // follows an ended line and therefore stands alone as " " and CR LF.
  w.line.spaceLine();
  w.line.text("NEXT").end();
  w.line.spaceLine();
  w.line.text("X").text(" ").text("YZ").blanks(2).end();
  EXPECT_EQ(w.bytes, "       $12.50 ;  \r\nNEXT\r\n \r\nX YZ  \r\n");
}

TEST(ReportLine, AFieldOfTwoTextsIsTheFieldOfTheTextTheyMakeTogether) {
  constexpr Picture kPayeeField{" ; \\                       \\- "};
  struct Case {
    std::string first;
    std::string second;
  };
  // The pairs put the seam inside the field, leave one part or both empty, and make the first, the
  // second or only the joined text too long for the field. The blanks after RENT count as text and
  // must keep HOME in its place.
  const std::vector<Case> cases = {{"RENT               ", "HOME  "},
                                   {"RENT", "HOME"},
                                   {"", ""},
                                   {"", "GROUP"},
                                   {"NAME", ""},
                                   {std::string(19, 'N'), std::string(9, 'G')},
                                   {std::string(30, 'N'), "G"},
                                   {"N", std::string(40, 'G')}};
  for (const Case& c : cases) {
    Written w;
    w.line.text("<").picture(kPayeeField, c.first, c.second).text(">").end();
    EXPECT_EQ(w.bytes, "<" + pictureText(kPayeeField, c.first + c.second) + ">\r\n") << c.first << "|" << c.second;
  }
}

TEST(ReportLine, ALineLongerThanItsFirstRoomKeepsEveryPiece) {
  constexpr Picture kAmount{" $$#####,.##"};
  Written w;
  std::string expected;
  // Nothing ends the line during these 300 rounds, so it has to grow while keeping what it already
  // holds. From i = 1 on the amounts are also far too large for the picture, so a field can need
  // more room than its picture is long.
  for (int i = 0; i < 300; ++i) {
    w.line.text("AB").blanks(3).picture(kAmount, 1e30L * i);
    expected += "AB   " + pictureText(kAmount, 1e30L * i);
  }
  w.line.picture(kAmount, std::string(2000, 'T'), "U").end();
  expected += kAmount.text();  // a numeric picture shows a text unchanged
  EXPECT_EQ(w.bytes, expected + "\r\n");
}

TEST(ReportLine, AmountColumnTakesTheCheckOrTheDepositPicture) {
  const AmountPictures pictures{.check = " $$#####,.##", .deposit = "(**$####,.##)"};
  struct Case {
    long double amount;
    std::string shown;
  };
  // Zero goes to the check picture; only an amount below zero takes the deposit one. There the
  // parentheses stand for the sign, so -25 shows as (*****$25.00) without a minus.
  for (const Case& c : std::vector<Case>{{0, "       $0.00"}, {1234.5L, "   $1,234.50"}, {-25, "(*****$25.00)"}}) {
    Written w;
    w.line.amount(c.amount, pictures).end();
    EXPECT_EQ(w.bytes, c.shown + "\r\n") << static_cast<double>(c.amount);
  }
}

// A line fills a field in place from a number rounded beforehand, and by the rule from
// one that is not (a tie, too large, too small); either way as formatPicture shows the
// value, and the totals count the cents the line showed.
TEST(ReportLine, NumbersRoundedBeforehandShowAndCountAsTheirValues) {
  // The pictures have two, one, three and no decimals on purpose. A number rounded beforehand to 2
  // places must not lend that rounding to a field with other places: 0.125 in "#.###" still has to
  // show its third decimal.
  const Picture pictures[] = {" $$#####,.##", "(**$####,.##)", "No:######,.# ; ", "#.###", "$$#"};
  std::vector<PictureNumber> numbers;
  for (const long double v : {0.0L, -0.0L, 12.5L, -4126.5L, 0.125L, 2.675L, 99999.995L, 1e30L, -1e-30L, 1234567.891L,
                              1125899906842623.5L, 0.004L}) {
    numbers.push_back(PictureNumber::rounded(v, 2));
    numbers.push_back(PictureNumber::unrounded(v));
  }
  for (const std::uint64_t whole : {1ULL, 312ULL, 999999ULL, 1000000ULL, 999999999999999ULL}) {
    numbers.push_back(PictureNumber::whole(whole));
  }
  for (const std::int64_t count : {0LL, 1LL, -150LL, 999999999LL, -9999999999999999LL}) {
    numbers.push_back(PictureNumber::cents(Cents{count}));
  }
  for (const Picture& picture : pictures) {
    for (const PictureNumber& number : numbers) {
      Written w;
      w.line.text("<").picture(picture, number).text(">").end();
      std::string want = "<";
      // formatPicture appends to the string it is given, so the opening bracket stays in front.
      // The brackets make a missing or extra blank at either edge of the field visible in the
      // comparison.
      formatPicture(want, picture, number.value);
      EXPECT_EQ(w.bytes, want + ">\r\n") << picture.text() << " " << static_cast<double>(number.value);
    }
  }
  for (const PictureNumber& number : numbers) {
    // RunningTotals refuses amounts of 10^14 dollars and more, so values such as 1e30 or
    // 999999999999999 would throw here instead of being compared. The bound of 10^13 leaves them
    // out with room to spare.
    if (std::fabs(number.value) >= 1e13L) continue;  // sums of whole registers stay far below
    RunningTotals rounded;
    RunningTotals byValue;
    rounded.add(number);
    byValue.add(number.value);
    EXPECT_EQ(rounded.subtotal(), byValue.subtotal()) << static_cast<double>(number.value);
    EXPECT_EQ(rounded.deposits(), byValue.deposits()) << static_cast<double>(number.value);
  }
}

TEST(StarBanner, PairsAroundTheLabel) {
  struct Case {
    std::string label;
    int pairs;
  };
  // The counts follow (72 - length) / 4, rounded up. A label of 19 gives 53 / 4 = 13.25 and so 14
  // pairs; 71 gives 0.25 and still one pair; from 72 on there are none.
  const std::vector<Case> cases = {{"02-15-82", 16},           {"GROCERIES", 16},         {"", 18},
                                   {std::string(19, 'N'), 14}, {std::string(71, 'L'), 1}, {std::string(72, 'L'), 0},
                                   {std::string(80, 'L'), 0}};
  for (const Case& c : cases) {
    Written w;
    writeStarBanner(w.line, c.label);
    std::string expected;
    for (int i = 0; i < c.pairs; ++i) expected += "* ";
    expected += c.label;
    // A label too long for any pair in front still gets one star behind it, so the two sides
    // differ only in that case.
    for (int i = 0; i < std::max(c.pairs, 1); ++i) expected += " *";
    // starPairs may go below zero for a label longer than 72, and the comparison treats that as no
    // pairs.
    EXPECT_EQ(starPairs(c.label) <= 0 ? 0 : starPairs(c.label), c.pairs) << c.label.size();
    EXPECT_EQ(w.bytes, expected + "\r\n") << c.label.size();
  }
  Written eight;
  writeStarBanner(eight.line, "02-15-82");
  // 16 pairs of two characters on each side make 64, the date adds 8, and CR LF the last 2.
  EXPECT_EQ(eight.bytes.size(), 72u + 2u);
}

TEST(ClosingBlock, NetLineEndedOrLeftOpenAndThePrinterSplit) {
  const ClosingBlock onDisk{.checks = "   TOTAL OF ALL CHECKS =   $$######,.##",
                            .deposits = "   TOTAL OF ALL DEPOSITS =(**$#####,.##)",
                            .netPrefix = "              ***",
                            .net = " TOTAL OF ALL CHECKS LESS ALL DEPOSITS =$$######,.##",
                            .printerNetPrefixLine = "***",
                            .lastLineEnds = false};
  RunningTotals totals;
  for (const long double amount : {100.0L, 50.0L, -200.0L}) totals.add(amount);
  // The net takes in a group only when it is closed; without this call it would still be 0 instead
  // of 100 + 50 - 200 = -50.
  totals.closeGroup();
  const std::string head =
      " \r\n \r\n   TOTAL OF ALL CHECKS =        $150.00\r\n   TOTAL OF ALL DEPOSITS =(*****$200.00)\r\n \r\n";
  Written disk;
  writeClosingBlock(disk.line, onDisk, totals, false);
  EXPECT_EQ(disk.bytes, head + "              *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =     -$50.00");
  Written printer;
  // With the printer flag set, the prefix becomes a line of its own, taken from
  // printerNetPrefixLine, and the net text starts the next line. In both forms lastLineEnds =
  // false leaves out the final CR LF.
  writeClosingBlock(printer.line, onDisk, totals, true);
  EXPECT_EQ(printer.bytes, head + "***\r\n TOTAL OF ALL CHECKS LESS ALL DEPOSITS =     -$50.00");
}

// A register whose checks and deposits balance closes with a net of $0.00, never "-$0.00".
TEST(ClosingBlock, ABalancedRegisterNetsToZeroDollars) {
  const ClosingBlock block{.checks = "   TOTAL OF ALL CHECKS =   $$######,.##",
                           .deposits = "   TOTAL OF ALL DEPOSITS =(**$#####,.##)",
                           .netPrefix = "    ***",
                           .net = " TOTAL OF ALL CHECKS LESS ALL DEPOSITS = $$######,.##"};
  RunningTotals totals;
  // These are doubles on purpose: subtracted as they are, they leave a tiny negative rest that
  // would show as -$0.00. Counted as 30 - 10 - 20 cents they give exactly 0. This block does not
  // set lastLineEnds, and its net line is ended.
  for (const double amount : {0.30, -0.10, -0.20}) totals.add(amount);
  totals.closeGroup();
  Written w;
  writeClosingBlock(w.line, block, totals, false);
  EXPECT_EQ(w.bytes,
            " \r\n \r\n   TOTAL OF ALL CHECKS =          $0.30\r\n   TOTAL OF ALL DEPOSITS =(*******$0.30)\r\n"
            " \r\n    *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =        $0.00\r\n");
}

// Records identified by their payee, grouped by date; a date of "00" stops the report.
ReportRecord record(const std::string& date, const std::string& payee) {
  CheckRecord r;
  r.date = date;
  r.payeeName = payee;
  // The record is built by encoding and reading back, so the hooks see the fields padded with
  // blanks and have to compare them unpadded.
  ReportRecord read;
  read.assign(r.encode().data());
  read.prepare();
  return read;
}

// A text field without the blanks that pad it.
std::string unpadded(std::string_view field) { return std::string(field.substr(0, field.find_last_not_of(' ') + 1)); }

// Writes the order of the hook calls into log: "[" and the date when a group opens, each payee,
// "]" when it closes. inGroup depends on the date that openGroup stored, and an openGroup that
// returns false leaves no trace in the log.
struct DateGroups : GroupHooks {
  bool inGroup(const ReportRecord& r) override { return unpadded(r.date()) == date; }
  bool openGroup(const ReportRecord& first) override {
    if (unpadded(first.date()) == "00") return false;
    date = unpadded(first.date());
    log += "[" + date;
    return true;
  }
  void reportRecord(const ReportRecord& r) override { log += " " + unpadded(r.payeeName()); }
  void closeGroup() override { log += "]"; }
  std::string date;
  std::string log;
};

std::string grouped(std::deque<ReportRecord> records, std::string* stoppedAt = nullptr) {
  // This record ends the report. The reading callback does not check for an empty deque, so
  // reportGroups has to stop at this payee and ask for nothing more.
  records.push_back(record("", "||||||||"));
  // The first record is already in hand when the loop starts, and the loop reads one ahead from
  // there. As current is passed by reference, it holds the record that stopped the report
  // afterwards.
  ReportRecord current = records.front();
  records.pop_front();
  DateGroups hooks;
  reportGroups(
      [&](ReportRecord& next) {
        next = records.front();
        records.pop_front();
      },
      current, hooks);
  if (stoppedAt) *stoppedAt = unpadded(current.payeeName());
  return hooks.log;
}

TEST(GroupedReport, GroupsEarlyStopAndTheEmptyReport) {
  EXPECT_EQ(grouped({}), "");
  // A group is a run of neighbouring records, not all records of a date, so the second 01 after 02
  // opens a new group.
  EXPECT_EQ(grouped({record("01", "A"), record("01", "B"), record("02", "C"), record("01", "D")}),
            "[01 A B][02 C][01 D]");
  std::string stoppedAt;
  EXPECT_EQ(grouped({record("01", "A"), record("00", "B"), record("02", "C")}, &stoppedAt), "[01 A]");
  EXPECT_EQ(stoppedAt, "B") << "the stopping record is left in hand, nothing after it is read";
}

TEST(RunningTotals, NetSoFarIsTheSumOfClosedSubtotals) {
  RunningTotals totals;
  totals.add(10);
  totals.add(-4);
  EXPECT_EQ(totals.netSoFar(), Cents{0}) << "the open group is not in the net so far";
  EXPECT_EQ(totals.closeGroup(), Cents{600});
  totals.add(-20);
  EXPECT_EQ(totals.subtotal(), Cents{-2000});
  EXPECT_EQ(totals.closeGroup(), Cents{-2000});
  EXPECT_EQ(totals.subtotal(), Cents{0});
  EXPECT_EQ(totals.netSoFar(), Cents{-1400});
  EXPECT_EQ(totals.deposits(), Cents{2400});
  // The checks agree with deposits plus net: 2400 - 1400 = 1000 cents, the single check of 10
  // dollars.
  EXPECT_EQ(totals.checks(), Cents{1000});
}

// Each amount counts as the cents its line shows, so the totals are the sums of the
// printed amounts: no binary rest of 0.30 - 0.10 - 0.20, no 82232.55000000001.
TEST(RunningTotals, AmountsCountAsTheCentsTheirLinesShow) {
  struct Case {
    std::vector<long double> amounts;
    std::int64_t subtotal;
    std::int64_t deposits;
  };
  // In the fourth case 12.345 counts 1235 and 12.344 counts 1234, together 2469; -0.005 counts -1
  // and -0.004 counts 0. The subtotal is thus 2468, the deposits 1 and the checks 2469.
  const Case cases[] = {
      {{0.30L, -0.10L, -0.20L}, 0, 30},
      {{0.30, -0.10, -0.20}, 0, 30},  // the stored binary doubles alike
      {{83295.07, -1062.52}, 8223255, 106252},
      {{12.345L, 12.344L, -0.005L, -0.004L}, 2469 - 1, 1},  // each rounded as its picture rounds
      {{-0.001L}, 0, 0},                                    // a deposit that shows $0.00 counts 0
  };
  for (const Case& c : cases) {
    RunningTotals totals;
    for (const long double amount : c.amounts) totals.add(amount);
    EXPECT_EQ(totals.closeGroup(), Cents{c.subtotal}) << c.subtotal;
    EXPECT_EQ(totals.deposits(), Cents{c.deposits}) << c.subtotal;
    EXPECT_EQ(totals.checks(), Cents{c.subtotal + c.deposits}) << c.subtotal;
  }
}

TEST(RunningTotals, TooLargeToCountInCentsIsAnOverflow) {
  // True only for an LbError with both the overflow number and the adding step; another LbError or
  // no failure gives false, and any other exception leaves the lambda and fails the test.
  const auto overflows = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const LbError& e) {
      return e.errorNumber() == ErrorNumber::Overflow && e.step() == step::kAddAmount;
    }
    return false;
  };
  RunningTotals totals;
  EXPECT_TRUE(overflows([&] { totals.add(1e14L); })) << "10^16 cents";
  EXPECT_TRUE(overflows([&] { totals.add(-1e30L); }));
  totals.add(99'999'999'999'999.99L);  // the most that counts
  // The exact figure also shows that the two refused amounts left nothing behind in the totals.
  EXPECT_EQ(totals.subtotal(), Cents{kCentsLimit - 1});
  EXPECT_TRUE(overflows([&] { totals.add(0.01L); })) << "the sum reaches 10^16 cents";
  RunningTotals both;  // deposits of 6 and a net of 5 (10^15 cents): checks of 11
  both.add(90'000'000'000'000.0L);
  both.add(-60'000'000'000'000.0L);
  both.closeGroup();
  both.add(20'000'000'000'000.0L);
  both.closeGroup();
  // Every add and both closings stay under the limit; only 60 + 50 = 110 million million dollars
  // goes over it, so the overflow must be found when the checks are read.
  EXPECT_TRUE(overflows([&] { (void)both.checks(); })) << "deposits plus net";
  // Exactly 10^16 cents, of either sign, is the first count refused, read or summed; the
  // sums above check it again, so each refusal is held here on its own.
  EXPECT_EQ(centsShown(1e14L), std::nullopt);
  EXPECT_EQ(centsShown(-1e14L), std::nullopt);
  EXPECT_EQ(addCents(Cents{kCentsLimit - 1}, Cents{1}), std::nullopt);
  EXPECT_EQ(addCents(Cents{1 - kCentsLimit}, Cents{-1}), std::nullopt);
  // The range is the same on both sides of zero, and its lowest count is still a valid sum. These
  // functions answer a refusal with nullopt, where RunningTotals throws.
  EXPECT_EQ(addCents(Cents{1 - kCentsLimit}, Cents{0}), Cents{1 - kCentsLimit});
}

}  // namespace
}  // namespace lb
