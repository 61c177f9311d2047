// The amount report: heading, the amount part of each record, the rest of a check's
// line, its special description, and the totals with the net line left unended.
#include "reports/by_amount/amount_report.h"

#include "shared/report/grouped_report_frame.h"
#include "shared/report/special_description.h"

namespace lb {
namespace {

constexpr ReportOpening kOpening{.title = "     REPORT OF CHECKS SORTED BY CHECK AMOUNT",
                                 .periodPrefix = "     FOR THE PERIOD OF ",
                                 .spaceLinesAfterHeading = 1};

// The amount part that starts every record's line, and the amount the screen shows.
constexpr AmountPictures kAmountPart{.check = "  $$#####,.## ; ", .deposit = " (**$####,.##); "};
constexpr Picture kScreenAmount{"$$#####,.##"};
constexpr Picture kCheckNumber{"No:######,.# ; "};
constexpr Picture kPayeeField{" - \\                       \\"};
constexpr Picture kDate{"\\      \\"};

constexpr ClosingBlock kClosing{.checks = "   TOTAL OF ALL CHECKS =   $$######,.##",
                                .deposits = "   TOTAL OF ALL DEPOSITS =(**$#####,.##)",
                                .netPrefix = "              ***",
                                .net = " TOTAL OF ALL CHECKS LESS ALL DEPOSITS =$$######,.##",
                                .lastLineEnds = false};

// One group. Every record starts with its amount part after a space line, and two
// space lines stand between records; a record that is not a check leaves its amount
// part pending, and the next space line completes it.
class AmountLines : public GroupHooks {
 public:
  AmountLines(ReportBody& body, ReportLine& line, RunningTotals& totals) : body_(body), line_(line), totals_(totals) {}

  void reportRecord(const ReportRecord& record) override {
    if (!first_) line_.spaceLine();
    first_ = false;
    line_.spaceLine();
    line_.amount(record.shownAmount(), kAmountPart);
    const std::optional<CheckNumber>& number = record.checkNumber();
    if (!number) {
      line_.leavePending();
      return;
    }
    line_.text(body_.account(number->account).accountCode).text(" ");
    line_.picture(kCheckNumber, record.shownCheckNumber()).text(body_.category(record.categoryCode()));
    line_.picture(kPayeeField, record.payeeField()).picture(kDate, displayDate(record.date())).end();
    if (body_.screen().shown()) {
      screenAmount_.clear();
      formatPicture(screenAmount_, kScreenAmount, record.shownAmount());
      body_.screen().line(screenAmount_);
    }
    totals_.add(record.shownAmount());
    writeSpecialDescription(body_, line_, record.specialDescriptionNumber());
  }
  void closeGroup() override { totals_.closeGroup(); }

 private:
  ReportBody& body_;
  ReportLine& line_;
  RunningTotals& totals_;
  bool first_ = true;
  std::string screenAmount_;  // the amount as the screen shows it
};

}  // namespace

void writeAmountReport(ReportBody& body) {
  writeGroupedReport<AmountLines>(body, {.opening = kOpening, .closing = kClosing});
}

}  // namespace lb
