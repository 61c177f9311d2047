// The report by payee name or by group: a banner, the detail lines and a subtotal for
// every group, then the closing block.
#include "reports/by_name/name_group_report.h"

#include "reports/by_name/name_group_layout.h"
#include "shared/report/grouped_report_frame.h"
#include "shared/report/special_description.h"

namespace lb {
namespace {

constexpr Picture kCheckNumber{"No:######,.# ; "};
constexpr Picture kDate{"\\      \\ - "};
constexpr AmountPictures kAmount{.check = " $$#####,.##", .deposit = "(**$####,.##)"};
constexpr AmountPictures kSubtotal{.check = " $$######,.##", .deposit = "(**$#####,.##)"};
// The line of 74 "=" that ends every group.
constexpr std::string_view kGroupRule{"=========================================================================="};
static_assert(kGroupRule.size() == 74);

constexpr ClosingBlock kClosing{.checks = "   TOTAL OF ALL CHECKS =    $$######,.##",
                                .deposits = "   TOTAL OF ALL DEPOSITS = (**$#####,.##)",
                                .netPrefix = "     ***",
                                .net = " TOTAL OF ALL CHECKS LESS ALL DEPOSITS = $$######,.##"};

// The groups of one kind: a group lasts while the records' key field is the same.
class NameGroups : public GroupHooks {
 public:
  NameGroups(ReportBody& body, ReportLine& line, RunningTotals& totals, const NameGroupLayout& layout)
      : body_(body), line_(line), totals_(totals), layout_(layout) {}

  bool inGroup(const ReportRecord& record) override { return (record.*layout_.groupKey)() == key_; }

  bool openGroup(const ReportRecord& first) override {
    line_.spaceLine();
    line_.spaceLine();
    key_ = (first.*layout_.groupKey)();
    label_ = layout_.label(key_);
    layout_.writeBanner(line_, label_);
    return true;
  }

  void reportRecord(const ReportRecord& record) override {
    line_.spaceLine();
    body_.screen().lineAt(15, label_);
    const std::optional<CheckNumber>& number = record.checkNumber();
    if (!number) return;  // its space line stays alone; it counts nowhere
    line_.blanks(4).text(body_.account(number->account).accountCode).text(" ");
    line_.picture(kCheckNumber, record.shownCheckNumber()).picture(kDate, displayDate(record.date()));
    line_.text(body_.category(record.categoryCode())).text(" ; ");
    line_.picture(layout_.fourthColumn, (record.*layout_.fourthField)());
    line_.amount(record.shownAmount(), kAmount).end();
    totals_.add(record.shownAmount());
    writeSpecialDescription(body_, line_, record.specialDescriptionNumber());
  }

  void closeGroup() override {
    const Cents subtotal = totals_.closeGroup();
    line_.spaceLine();
    line_.blanks(static_cast<std::size_t>(layout_.subtotalIndent)).text("SUBTOTAL FOR ").text(label_).text(":");
    line_.amount(subtotal, kSubtotal).end();
    line_.line(kGroupRule);
  }

 private:
  ReportBody& body_;
  ReportLine& line_;
  RunningTotals& totals_;
  const NameGroupLayout& layout_;
  std::string key_;    // the open group's key field, as stored
  std::string label_;  // the open group's label
};

}  // namespace

void writeNameGroupReport(ReportBody& body) {
  const NameGroupLayout& layout = layoutFor(body.run().reportKind);
  writeGroupedReport<NameGroups>(body, {.opening = layout.opening, .closing = kClosing}, layout);
}

}  // namespace lb
