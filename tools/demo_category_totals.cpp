// The demo's category totals file, summed from the register as the category report sums it.
#include "tools/demo_category_totals.h"

#include <map>

#include "shared/data/category_totals_file.h"
#include "shared/data/support_files.h"
#include "tools/demo_support_files.h"

namespace lb::demo {

std::string categoryTotalsText(const std::vector<CheckRecord>& records) {
  std::map<int, long double> subtotals;
  for (const CheckRecord& record : records) {
    if (isEndMarker(record)) break;
    long double& subtotal = subtotals[record.categoryCode];  // a category of rejected records too
    if (decodeCheckNumber(record)) subtotal += record.amount;
  }
  std::string text;
  for (const auto& [code, subtotal] : subtotals) text += categoryTotalEntry(code, subtotal);
  const FileDateRecord period = FileDateRecord::decode(FileDateRecord{"", kPeriodStart, kPeriodEnd}.encode());
  return text + categoryTotalsTrailer(period.startDate, period.endDate);
}

}  // namespace lb::demo
