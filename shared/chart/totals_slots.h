// Reading category totals files into the chart's slots, and the symbols of their entries.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "shared/chart/chart_run.h"

namespace lb {

// The next line of a totals file, whole; nothing at the end of the file.
using NextTotalsItem = std::function<std::optional<std::string>()>;

enum class TotalsRead {
  Read,            // the file's entries are in the slots after the earlier files' ones
  TooManyEntries,  // the 145th slot was filled by an entry and the file goes on
};

// Reads pairs of lines (category, amount) from the first free slot on:
// - a pair whose category reads as 72 is the end marker; the next two lines are the
//   file's dates: its end always becomes periodEnd, its start becomes periodStart
//   when the file's entries began at the first slot; the pairs before are the entries;
// - a pair after which the file ends is not the marker: the entries are the pairs
//   before it, and the file has no dates;
// - a pair that fills the 145th slot while the file goes on: TooManyEntries.
// A line missing inside a pair or the dates is input past end (62); on any error
// the file adds no entry (the slots are as they were) and the error is rethrown.
// Returns with `firstEntry` set to the slot of the file's first entry.
TotalsRead collectTotals(ChartRun& run, const NextTotalsItem& next, std::size_t& firstEntry);

// Every entry from `firstEntry` on gets the check symbol when its amount is above 0,
// else the deposit symbol.
void assignSymbols(ChartRun& run, std::size_t firstEntry, char checkSymbol, char depositSymbol);

}  // namespace lb
