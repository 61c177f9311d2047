// What lbchart draws: the category file and the totals files read into one chart run.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "shared/chart/chart_run.h"

namespace lb::chart_image {

// A totals file: drive:NAME.CTD.
struct TotalsName {
  char drive = 'A';
  std::string name;  // without ".CTD"
};

// The files a chart is drawn from, as the command line names them.
struct ChartSource {
  std::string categoryName;             // without ".CDE"
  std::optional<char> categoryDrive;    // none: the support drive
  std::optional<char> supportDrive;     // none: the first line of A:DISKDRVE
  std::vector<TotalsName> totalsFiles;  // in the order they are added to the chart
};

// One totals file's entries: run.entries[firstEntry] to run.entries[firstEntry + count - 1].
struct TotalsFileEntries {
  DosPath path;
  std::size_t firstEntry = 0;
  std::size_t count = 0;
  // The file's own period as stored after its end marker; empty when it has none.
  std::string periodStart;
  std::string periodEnd;
  bool dated = false;
};

struct ChartInputs {
  ChartRun run;                     // categories, entries, period, files read
  std::vector<std::string> labels;  // category k's label at k - 1, as in the file
  std::vector<std::string> names;   // and its name
  std::vector<TotalsFileEntries> files;
  std::vector<DosPath> filesRead;  // every file read, which no output may replace

  // The index in `files` of the file entry `entry` came from.
  std::size_t fileOf(std::size_t entry) const;
};

// Reads the chart as LBGRAPH collects it: the categories counted in the category file
// (at most 71, up to the entry whose label begins with "|"), the labels and names of
// that many entries, then each totals file's pairs into the slots after the ones
// before, the first file's start and the last file's end as the period; every entry
// gets the symbol 'C' (a check total, amount above 0) or 'D' (a deposit total or 0).
// Errors of the drives are LbErrors (a missing file: 53, a short category file: 62, a
// category file without categories: 5); more entries than a chart holds (144) is an
// ToolFailure.
ChartInputs readChartInputs(Drives& drives, const ChartSource& source);

inline constexpr char kCheckSymbol = 'C';
inline constexpr char kDepositSymbol = 'D';

}  // namespace lb::chart_image
