// A report program on top of the shared dialogue: its table, its own questions, the
// files it writes beside the report, and its body.
//
//   const ReportProgram kLbsums{.texts = lbsumsTexts(), .writeReport = reportBody(writeAmountReport)};
//   runReportProgram(context, kLbsums);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/console/program_main.h"
#include "shared/data/check_register_file.h"
#include "shared/data/support_files.h"
#include "shared/run/program_texts.h"
#include "shared/run/report_outputs.h"
#include "shared/run/report_run.h"
#include "shared/sort/sorted_records.h"

namespace lb {

struct ReportProgram;

// One program's dialogue state: its outside world, its table, the run and its open files.
struct ReportSession {
  ProgramContext& context;
  const ReportProgram& program;
  const ProgramTexts& texts;
  ReportRun run;

  std::optional<CheckRegisterFile> checks;
  std::unique_ptr<RandomFile> fileDates;
  std::unique_ptr<RandomFile> accounts;
  std::unique_ptr<RandomFile> descriptions;
  std::unique_ptr<SortedRecords> sorted;
  // The report sink first, then the program's own outputs in declared order.
  ReportOutputs outputs;

  Console& console() { return context.console; }
  Drives& drives() { return context.drives; }
};

// What a program's own question tells the dialogue: go on, or back to the question before.
enum class Flow { Next, Back };

// A question of a program's own at a fixed point of the dialogue.
using ProgramQuestion = std::function<Flow(Console&, ReportRun&)>;

// A file a report writes beside the report itself, created after the sort's files.
struct OwnOutput {
  std::function<DosPath(const ReportRun&)> path;
  OutputSteps steps;
};

// A report program: its table and the few hooks that are its own. Empty hooks are skipped.
struct ReportProgram {
  const ProgramTexts& texts;
  // Right after the report drive (LBPAYEE's report kind); Back: the report drive again.
  ProgramQuestion afterReportDrive{};
  // After the destination, before the sort (LBCHRON's beginning balance); Back: the
  // destination again.
  ProgramQuestion beforeSort{};
  // Files beside the report (LBKINDS's category totals file), in the order opened.
  std::vector<OwnOutput> ownOutputs{};
  // Writes the report, from the first readNextSorted to the closing block: a body
  // given its ReportBody (shared/report/report_body.h: reportBody(writeBody)).
  std::function<void(ReportSession&)> writeReport{};
};

// The whole life of a report program: start sequence, runs, error reports.
void runReportProgram(ProgramContext& context, const ReportProgram& program);

}  // namespace lb
