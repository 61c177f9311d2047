// The slot counting of the chart: pairs, the end marker's slot, trailerless files, overflow.
#include "shared/chart/totals_slots.h"

#include "platform/error.h"
#include "shared/data/category_totals_file.h"

namespace lb {
namespace {

std::string requireItem(const NextTotalsItem& next) {
  std::optional<std::string> item = next();
  if (!item) throw LbError(ErrorNumber::InputPastEnd, "the totals file ends inside a pair");
  return std::move(*item);
}

TotalsRead readPairs(ChartRun& run, const NextTotalsItem& next, std::size_t firstEntry) {
  // An empty file cannot be read: its first line already lies past its end (a run of
  // LBKINDS that was killed before it wrote anything leaves none now, but an old one may).
  std::optional<std::string> category = next();
  if (!category) throw LbError(ErrorNumber::InputPastEnd, "the totals file is empty");
  for (;;) {
    const long double number = categoryTotalsNumber(*category);
    const std::string amount = requireItem(next);
    if (isCategoryTotalsEndMarker(*category)) {
      std::string start = requireItem(next);
      std::string end = requireItem(next);
      if (firstEntry == 0) run.periodStart = std::move(start);
      run.periodEnd = std::move(end);
      return TotalsRead::Read;
    }
    category = next();
    if (!category) return TotalsRead::Read;  // the pair before the end of the file is dropped
    run.entries.push_back(ChartEntry{.categoryNumber = number, .amount = categoryTotalsNumber(amount)});
    if (run.entries.size() == kChartSlots) return TotalsRead::TooManyEntries;
  }
}

}  // namespace

TotalsRead collectTotals(ChartRun& run, const NextTotalsItem& next, std::size_t& firstEntry) {
  firstEntry = run.entries.size();
  try {
    return readPairs(run, next, firstEntry);
  } catch (...) {
    run.entries.resize(firstEntry);
    throw;
  }
}

void assignSymbols(ChartRun& run, std::size_t firstEntry, char checkSymbol, char depositSymbol) {
  for (std::size_t i = firstEntry; i < run.entries.size(); ++i) {
    ChartEntry& e = run.entries[i];
    e.symbol = e.amount > 0 ? checkSymbol : depositSymbol;
  }
}

}  // namespace lb
