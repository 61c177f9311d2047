// The category report: a banner, the records and a subtotal per category, then the totals;
// each subtotal also goes to the category totals file, the report period after the totals.
#include "reports/by_category/category_report.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "shared/data/category_totals_file.h"
#include "shared/report/grouped_report_frame.h"
#include "shared/report/special_description.h"
#include "shared/report/star_banner.h"

namespace lb {
namespace {

constexpr ReportOpening kOpening{.leadingSpaceLines = 5,
                                 .leadingLinesOnDiskOnly = true,
                                 .title = "     REPORT OF CHECKS SORTED BY CATEGORY",
                                 .periodPrefix = "     FOR THE PERIOD OF "};

// The payee field is one column narrower on the printer, so everything after it moves left.
constexpr Picture kPayeeFieldOnDisk{" \\                        \\"};
constexpr Picture kPayeeFieldOnPrinter{" \\                       \\"};
constexpr Picture kCheckNumber{"No:######,.# ; "};
constexpr Picture kDate{"\\      \\ ;"};
constexpr AmountPictures kAmount{.check = " $$#####,.## ", .deposit = "(**$####,.##)"};
constexpr AmountPictures kSubtotal{.check = " $$#######,.##", .deposit = "(**$######,.##)"};
constexpr std::string_view kGroupRule = "==========================================================================";

constexpr ClosingBlock kClosing{.checks = "   TOTAL OF ALL CHECKS =    $$#######,.##",
                                .deposits = "   TOTAL OF ALL DEPOSITS =(**$#######,.##)",
                                .netPrefix = "              ***",
                                .net = " TOTAL OF ALL CHECKS LESS ALL DEPOSITS =$$######,.##",
                                .printerNetPrefixLine = "***"};

// The subtotal line starts so that, for labels of up to 39 characters, its amount field
// starts at column 54; a longer label pushes it right.
std::size_t subtotalIndent(std::string_view label) {
  return static_cast<std::size_t>(std::max(0, 75 - (static_cast<int>(label.size()) + 36)));
}

// The category's entry in the totals file, after its subtotal line (none for code 72).
void writeCategoryTotal(ReportSink& totalsFile, int category, Cents subtotal) {
  const std::string entry = categoryTotalEntry(category, subtotal.dollars());
  if (!entry.empty()) totalsFile.write(entry);
}

// The totals file's trailer, after the closing block: the end marker and the period.
void finishCategoryTotals(ReportSink& totalsFile, const ReportRun& run) {
  totalsFile.write(categoryTotalsTrailer(run.startDate, run.endDate));
}

// One category per group: banner, records, subtotal line, and the category's entry in
// the totals file.
class CategoryGroups : public GroupHooks {
 public:
  CategoryGroups(ReportBody& body, ReportLine& line, RunningTotals& totals, ReportSink& totalsFile)
      : body_(body),
        line_(line),
        totals_(totals),
        totalsFile_(totalsFile),
        payeeField_(body.run().toPrinter() ? kPayeeFieldOnPrinter : kPayeeFieldOnDisk) {}

  bool inGroup(const ReportRecord& record) override { return record.categoryCode() == category_; }

  bool openGroup(const ReportRecord& first) override {
    category_ = first.categoryCode();
    label_ = body_.category(category_);
    line_.spaceLine();
    writeStarBanner(line_, label_);
    line_.spaceLine();
    return true;
  }

  void reportRecord(const ReportRecord& record) override {
    line_.picture(payeeField_, record.payeeField());
    body_.screen().line(record.payeeField());
    const std::optional<CheckNumber>& number = record.checkNumber();
    if (!number) {
      // Not a check: its field stays on the unended line, and counts nowhere.
      line_.leavePending();
      return;
    }
    line_.text(body_.account(number->account).accountCode).text(" ");
    line_.picture(kCheckNumber, record.shownCheckNumber()).picture(kDate, displayDate(record.date()));
    line_.amount(record.shownAmount(), kAmount).end();
    totals_.add(record.shownAmount());
    if (record.specialDescriptionNumber() != 0) {
      writeSpecialDescription(body_, line_, record.specialDescriptionNumber());
      line_.spaceLine();
    }
  }

  void closeGroup() override {
    const Cents subtotal = totals_.closeGroup();
    line_.blanks(subtotalIndent(label_)).text("SUBTOTAL FOR ").text(label_).text(":");
    line_.amount(subtotal, kSubtotal).end();
    line_.line(kGroupRule);
    writeCategoryTotal(totalsFile_, category_, subtotal);
  }

 private:
  ReportBody& body_;
  ReportLine& line_;
  RunningTotals& totals_;
  ReportSink& totalsFile_;
  const Picture& payeeField_;
  int category_ = 0;
  std::string_view label_;
};

}  // namespace

void writeCategoryReport(ReportBody& body) {
  ReportSink& totalsFile = body.ownOutput(0);
  writeGroupedReport<CategoryGroups>(body, {.opening = kOpening, .closing = kClosing}, totalsFile);
  finishCategoryTotals(totalsFile, body.run());
}

}  // namespace lb
