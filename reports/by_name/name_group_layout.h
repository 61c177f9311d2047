// What the report by payee name and the report by group do differently: heading, the
// field that forms a group, its label and banner, the detail line's fourth column and
// the subtotal line's indent.
#pragma once

#include <string>
#include <string_view>

#include "reports/by_name/banner_name.h"
#include "reports/by_name/group_banner.h"
#include "shared/data/check_record.h"
#include "shared/picture/format_picture.h"
#include "shared/report/report_opening.h"
#include "shared/report/star_banner.h"
#include "shared/run/report_run.h"

namespace lb {

struct NameGroupLayout {
  ReportOpening opening;
  // The field whose bytes, compared exactly (case and blanks count), hold a group together.
  std::string_view (CheckRecordView::*groupKey)() const;
  // The group's label in its banner, its subtotal line and on the screen.
  std::string (*label)(std::string_view key);
  void (*writeBanner)(ReportLine& line, std::string_view label);
  // The detail line's fourth column, after the category label and " ; ".
  std::string_view (CheckRecordView::*fourthField)() const;
  Picture fourthColumn;
  int subtotalIndent;  // blanks before "SUBTOTAL FOR "
};

namespace name_group {

inline std::string codeAsStored(std::string_view groupCode) { return std::string(groupCode); }

inline constexpr std::string_view kPeriodPrefix = "     FOR THE PERIOD OF ";

}  // namespace name_group

inline constexpr NameGroupLayout kByName{
    .opening = {.leadingLinesOnDiskOnly = true,
                .title = "     REPORT OF CHECKS SORTED BY PAYEE NAME",
                .periodPrefix = name_group::kPeriodPrefix},
    .groupKey = &CheckRecordView::payeeName,
    .label = bannerName,
    .writeBanner = writeStarBanner,
    .fourthField = &CheckRecordView::groupCode,
    .fourthColumn = " \\    \\ ",  // a blank, the 6 characters of the group code, a blank
    .subtotalIndent = 20,
};

inline constexpr NameGroupLayout kByGroup{
    .opening = {.leadingLinesOnDiskOnly = true,
                .title = "     REPORT OF CHECKS SORTED BY GROUP",
                .periodPrefix = name_group::kPeriodPrefix},
    .groupKey = &CheckRecordView::groupCode,
    .label = name_group::codeAsStored,
    .writeBanner = writeGroupBanner,
    .fourthField = &CheckRecordView::payeeName,
    .fourthColumn = "\\                 \\ ; ",  // the 19 characters of the payee name, " ; "
    .subtotalIndent = 33,
};

inline const NameGroupLayout& layoutFor(ReportKind kind) { return kind == ReportKind::Group ? kByGroup : kByName; }

}  // namespace lb
