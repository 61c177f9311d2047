// Reading the category file and the totals files the way LBGRAPH reads them.
#include "chart_image/chart_inputs.h"

#include "shared/chart/totals_slots.h"
#include "shared/data/category_table.h"
#include "shared/data/category_totals_file.h"
#include "shared/data/support_files.h"
#include "shared/tool/tool_failure.h"

#include <optional>
#include <string>
#include <vector>

namespace lb::chart_image {
namespace {

// Reads a ChartSource into one ChartInputs. The support drive is settled first because the
// category file's path is built from the run that holds it; then the categories are read, and then
// the totals files append their entries to the same run one after another. Paths are noted in
// filesRead before their files are opened. The helper here opens the category file anew for one
// field, so labels and names are separate passes over it.
std::vector<std::string> readCategoryLines(Drives& drives, const DosPath& path, int count, CategoryTable::Field field) {
  std::unique_ptr<LineInput> input = drives.openLineInput(path);
  return readEntryLines(*input, count, field);
}

void readCategories(Drives& drives, ChartInputs& inputs) {
  ChartRun& run = inputs.run;
  // Built from the run, so readChartInputs must have set the category file's name and the support
  // drive by now.
  const DosPath path = DosPath::parse(categoryFilePath(run));
  inputs.filesRead.push_back(path);
  tool::onFile(path, [&] {
    {
      // The inner block ends this input's life before the same file is opened again for the
      // labels.
      std::unique_ptr<LineInput> input = drives.openLineInput(path);
      // The count has to be known first: both passes below read just that many entries.
      setCategoryCount(run, countCategories(*input));
    }
    inputs.labels = readCategoryLines(drives, path, run.categoryCount, CategoryTable::Field::Label);
    inputs.names = readCategoryLines(drives, path, run.categoryCount, CategoryTable::Field::Name);
  });
}

void readTotals(Drives& drives, const TotalsName& totals, ChartInputs& inputs) {
  ChartRun& run = inputs.run;
  const DosPath path = categoryTotalsPath(totals.drive, totals.name);
  inputs.filesRead.push_back(path);
  std::size_t firstEntry = 0;
  // The lines read, so that the file's own dates are known whatever the files before it.
  std::vector<std::string> lines;
  // Runs under onFile with the path, so that a failure while reading is tied to this file.
  const TotalsRead read = tool::onFile(path, [&] {
    CategoryTotalsReader reader(drives, totals.drive, totals.name);
    ++run.filesRead;
    // Hands collectTotals one item at a time and keeps a copy of it; the end of the file is passed
    // on as no value and not kept.
    const auto next = [&]() -> std::optional<std::string> {
      std::optional<std::string> item = reader.nextItem();
      if (item) lines.push_back(*item);
      return item;
    };
    const TotalsRead got = collectTotals(run, next, firstEntry);
    if (got != TotalsRead::TooManyEntries) reader.close();
    return got;
  });
  if (read == TotalsRead::TooManyEntries) {
    throw tool::ToolFailure("the totals files hold more entries than the 144 a chart holds (" + path.text() +
                            " is the one that passes them)");
  }
  // Starts at this file's first entry, so the symbols of earlier files are left as they are.
  assignSymbols(run, firstEntry, kCheckSymbol, kDepositSymbol);
  TotalsFileEntries file{.path = path,
                         .firstEntry = firstEntry,
                         .count = run.entries.size() - firstEntry,
                         .periodStart = {},
                         .periodEnd = {},
                         .dated = false};
  // Pairs for the entries and the end marker, then the two dates.
  if (lines.size() == 2 * file.count + 4) {
    // With 3 entries the file must have given 2 * 3 + 4 = 10 lines: six for the entries, two for
    // the end marker, then the dates at indexes 8 and 9. With another number of lines the file
    // stays undated.
    file.periodStart = lines[lines.size() - 2];
    file.periodEnd = lines.back();
    file.dated = true;
  }
  inputs.files.push_back(std::move(file));
}

}  // namespace

// Steps on while the next file starts at or before the entry. An empty file shares its start with
// the next one and is passed over: with starts 0, 3 and 3, entry 3 belongs to index 2. Without
// files the answer is 0.
std::size_t ChartInputs::fileOf(std::size_t entry) const {
  std::size_t file = 0;
  while (file + 1 < files.size() && files[file + 1].firstEntry <= entry) ++file;
  return file;
}

ChartInputs readChartInputs(Drives& drives, const ChartSource& source) {
  ChartInputs inputs;
  ChartRun& run = inputs.run;
  run.categoryFileName = source.categoryName;
  // A drive typed with the category name wins over --support-drive, and A:DISKDRVE is read only
  // when neither is given.
  if (source.categoryDrive) {
    run.supportDrive = std::string(1, *source.categoryDrive);
  } else if (source.supportDrive) {
    run.supportDrive = std::string(1, *source.supportDrive);
  } else {
    inputs.filesRead.push_back(DosPath{'A', "DISKDRVE"});
    run.supportDrive = tool::onFile(DosPath{'A', "DISKDRVE"}, [&] { return readSupportDrive(drives); });
  }
  readCategories(drives, inputs);
  // Must follow the order of the source: a file's firstEntry is where the files before it ended,
  // and fileOf relies on those starts never going down.
  for (const TotalsName& totals : source.totalsFiles) readTotals(drives, totals, inputs);
  return inputs;
}

}  // namespace lb::chart_image
