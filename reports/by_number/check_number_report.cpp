// The check-number report: heading, one line per check, its special description, totals.
#include "reports/by_number/check_number_report.h"

#include "shared/number/number_text.h"
#include "shared/report/grouped_report_frame.h"
#include "shared/report/special_description.h"

namespace lb {
namespace {

constexpr ReportOpening kOpening{.title = "     REPORT OF CHECKS SORTED BY CHECK NUMBER",
                                 .periodPrefix = "   FOR THE PERIOD OF ",
                                 .spaceLinesAfterHeading = 1};

constexpr Picture kCheckNumber{"No:######,.# ; "};
constexpr Picture kPayeeField{" ; \\                       \\- "};
constexpr Picture kDate{"\\      \\ -"};
constexpr AmountPictures kAmount{.check = " $$#####,.##", .deposit = "(**$####,.##)"};

constexpr ClosingBlock kClosing{.checks = "   TOTAL OF ALL CHECKS =   $$######,.##",
                                .deposits = "   TOTAL OF ALL DEPOSITS =(**$#####,.##)",
                                .netPrefix = "    ***",
                                .net = " TOTAL OF ALL CHECKS LESS ALL DEPOSITS = $$######,.##"};

// One group: a space line for every record, the check line and its description for a check.
class CheckLines : public GroupHooks {
 public:
  CheckLines(ReportBody& body, ReportLine& line, RunningTotals& totals) : body_(body), line_(line), totals_(totals) {}

  // Builds one line from left to right, and end() finishes it: account, check number, category,
  // payee, date, amount. The space line goes out before the check number is tested, so a record
  // without one still leaves its space line in the report.
  void reportRecord(const ReportRecord& record) override {
    line_.spaceLine();
    const std::optional<CheckNumber>& number = record.checkNumber();
    // Must stay ahead of the next statement, which reads the account through number; it also keeps
    // such a record out of the totals.
    if (!number) return;
    line_.text(" ").text(body_.account(number->account).accountCode).text(" ");
    line_.picture(kCheckNumber, record.shownCheckNumber()).text(body_.category(record.categoryCode()));
    line_.picture(kPayeeField, record.payeeField()).picture(kDate, displayDate(record.date()));
    line_.amount(record.shownAmount(), kAmount).end();
    // The screen gets just the number, and its text is not even formatted when the screen is not
    // shown.
    if (body_.screen().shown()) body_.screen().line(numberItem(number->number));
    // Adds the same shown amount that was printed, so the totals agree with the detail lines.
    totals_.add(record.shownAmount());
    writeSpecialDescription(body_, line_, record.specialDescriptionNumber());
  }
  // Closes the group in the running totals and drops the subtotal that this returns, because
  // CheckLines prints no subtotal line.
  void closeGroup() override { totals_.closeGroup(); }

 private:
  ReportBody& body_;
  ReportLine& line_;
  RunningTotals& totals_;
};

}  // namespace

void writeCheckNumberReport(ReportBody& body) {
  writeGroupedReport<CheckLines>(body, {.opening = kOpening, .closing = kClosing});
}

}  // namespace lb
