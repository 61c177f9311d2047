// The amount report's amount part and the amount its screen shows: for a check, the
// screen's amount is the amount part's field without the part's frame.
#pragma once

#include <cstddef>
#include <string_view>

#include "shared/picture/format_picture.h"
#include "shared/report/report_line.h"

namespace lb::amount_report {

inline constexpr AmountPictures kAmountPart{.check = "  $$#####,.## ; ", .deposit = " (**$####,.##); "};
inline constexpr Picture kScreenAmount{"$$#####,.##"};

// The literal text around the field of a check's amount part.
inline constexpr std::size_t kCheckFrameBefore = 2;
inline constexpr std::size_t kCheckFrameAfter = 3;
static_assert(kAmountPart.check.text().substr(kCheckFrameBefore, kAmountPart.check.text().size() -
                                                                     kCheckFrameBefore - kCheckFrameAfter) ==
              kScreenAmount.text());

// The screen's amount of a check (an amount of zero or more) from its amount part as
// the line holds it: a picture's literal text is copied unchanged and its field is the
// same whatever stands around it, so the line need not be filled twice.
inline std::string_view screenAmountOfCheck(std::string_view checkAmountPart) {
  return checkAmountPart.substr(kCheckFrameBefore, checkAmountPart.size() - kCheckFrameBefore - kCheckFrameAfter);
}

}  // namespace lb::amount_report
