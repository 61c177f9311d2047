// The date report: a group per date with its banner, detail lines, subtotal and the
// balance at its close, then the closing block.
#include "reports/by_date/date_report.h"

#include <string>
#include <string_view>

#include "shared/number/number_scan.h"
#include "shared/report/grouped_report_frame.h"
#include "shared/report/special_description.h"
#include "shared/report/star_banner.h"

namespace lb {
namespace {

constexpr ReportOpening kOpening{.title = "     REPORT OF CHECKS SORTED BY CHECK DATE",
                                 .periodPrefix = "     FOR THE PERIOD OF ",
                                 .spaceLinesAfterHeading = 2};
constexpr Picture kBeginningBalance{"       --- BEGINNING BALANCE IS:$$######,.##  ---"};

// The detail line: date column, account code, check number, label, payee field, amount.
constexpr Picture kDate{"\\      \\ - "};
constexpr Picture kCheckNumber{"No:######,.# ;"};
constexpr Picture kPayeeField{"\\                       \\"};
constexpr AmountPictures kAmount{.check = " $$#####,.## ", .deposit = "(**$####,.##)"};

// The close of a date: its subtotal, the balance at its close and a line of "=".
constexpr std::string_view kSubtotalPrefix = "       SUBTOTAL FOR ";
constexpr AmountPictures kSubtotal{.check = " $$######,.##", .deposit = "(**$#####,.##)"};
constexpr std::string_view kBalancePrefix = "BALANCE AT CLOSE OF ";  // after 14 blanks
constexpr Picture kBalance{" $$######,.##"};
constexpr std::size_t kDateCloseWidth = 74;

constexpr ClosingBlock kClosing{.checks = "   TOTAL OF ALL CHECKS =   $$######,.##",
                                .deposits = "   TOTAL OF ALL DEPOSITS =(**$#####,.##)",
                                .netPrefix = "              ***",
                                .net = "   TOTAL OF ALL CHECKS LESS ALL DEPOSITS = $$######,.##"};

// One group per run of adjacent records with the same stored date. A date whose
// printed form starts with a number below 1 (month 00, a blank date) ends the report.
class DateGroups : public GroupHooks {
 public:
  DateGroups(ReportBody& body, ReportLine& line, RunningTotals& totals)
      : body_(body), line_(line), totals_(totals), closeLine_(kDateCloseWidth, '=') {}

  bool inGroup(const ReportRecord& record) override { return record.date() == date_; }

  bool openGroup(const ReportRecord& first) override {
    line_.spaceLine();
    date_ = first.date();
    printedDate_ = displayDate(first.date());
    if (leadingNumber(printedDate_) < 1) return false;
    dateColumn_.clear();
    formatPicture(dateColumn_, kDate, printedDate_);
    writeStarBanner(line_, printedDate_);
    return true;
  }

  // A record that is not a check leaves its date column pending: the space line that
  // comes next (the next record's, or the subtotal's) completes it.
  void reportRecord(const ReportRecord& record) override {
    line_.spaceLine();
    body_.screen().line(printedDate_);
    line_.text(dateColumn_);
    const std::optional<CheckNumber>& number = record.checkNumber();
    if (!number) {
      line_.leavePending();
      return;
    }
    line_.text(body_.account(number->account).accountCode).text(" ");
    line_.picture(kCheckNumber, record.shownCheckNumber()).text(" ").text(body_.category(record.categoryCode()));
    line_.text(" ; ").picture(kPayeeField, record.payeeField()).amount(record.shownAmount(), kAmount).end();
    totals_.add(record.shownAmount());
    writeSpecialDescription(body_, line_, record.specialDescriptionNumber());
  }

  void closeGroup() override {
    const Cents subtotal = totals_.closeGroup();
    line_.spaceLine();
    line_.text(kSubtotalPrefix).text(printedDate_).text(": ").amount(subtotal, kSubtotal).end();
    body_.screen().blankLine();
    line_.spaceLine();
    line_.blanks(14).text(kBalancePrefix).text(printedDate_).text(" = ");
    line_.picture(kBalance, balanceAtClose()).end();
    line_.line(closeLine_);
  }

 private:
  // The beginning balance, as many cents as its line shows, less the net so far.
  Cents balanceAtClose() const {
    return sumOfCents(countedCents(body_.run().beginningBalance), Cents{-totals_.netSoFar().count});
  }

  ReportBody& body_;
  ReportLine& line_;
  RunningTotals& totals_;
  const std::string closeLine_;
  std::string date_;         // the open group's stored date
  std::string printedDate_;  // and its printed form
  std::string dateColumn_;   // and the detail lines' date column, the same for all of them
};

// The beginning balance line, below the opening.
void writeBeginningBalance(ReportBody& body, ReportLine& line) {
  line.picture(kBeginningBalance, body.run().beginningBalance).end();
}

}  // namespace

void writeDateReport(ReportBody& body) {
  writeGroupedReport<DateGroups>(body,
                                 {.opening = kOpening, .closing = kClosing, .afterOpening = writeBeginningBalance});
}

}  // namespace lb
