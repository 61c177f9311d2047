// A report program on top of the shared dialogue: its table, its own questions, the
// files it writes beside the report, and its body.
//
//   const ReportProgram kLbsums{.texts = lbsumsTexts(), .writeReport = writeAmountReport};
//   runReportProgram(context, kLbsums);
#pragma once

#include <array>
#include <chrono>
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

// What a report body reads and writes once the sort has run.
class ReportBody {
 public:
  explicit ReportBody(ReportSession& session) : session_(session) {}

  const ReportRun& run() const { return session_.run; }
  Console& screen() { return session_.console(); }
  // The report file or the printer.
  ReportSink& sink() { return session_.outputs.at(0); }
  // The program's n-th own output (ReportProgram::ownOutputs, from 0).
  ReportSink& ownOutput(std::size_t n) { return session_.outputs.at(n + 1); }
  // The next sorted record put into `record`, whose strings keep their storage. A
  // terminal is shown the screen's progress at most every kProgressInterval.
  void readNextSorted(CheckRecord& record);
  // ACCTLST record n, valid until the next call; past the end it reads as zero bytes.
  const AccountRecord& account(int number) {
    if (number >= 0 && static_cast<std::size_t>(number) < accounts_.size()) {
      const std::optional<AccountRecord>& cached = accounts_[static_cast<std::size_t>(number)];
      if (cached) return *cached;
    }
    return readAccount(number);
  }
  // SPCDESC record n; past the end it reads as zero bytes, below 1 it is a bad
  // record number (63).
  SpecialDescriptionRecord description(int number);
  // The category table's text for a code (empty outside 1 to 71).
  std::string_view category(int code) const { return session_.run.categoryTable.text(code); }

  static constexpr std::chrono::milliseconds kProgressInterval{50};

 private:
  // The screen drawn now and then, not for every line, so that a terminal follows a
  // long report (a slow printer) at a cost that does not grow with the report.
  void showProgress();
  // account() of a record not read yet.
  const AccountRecord& readAccount(int number);
  // A file of the support drive as an error names it ("A:ACCTLST").
  ErrorSubject supportFile(const char* name) const;

  ReportSession& session_;
  // The clock is looked at every few records only: reading it costs more than a
  // record. The first record looks at once.
  static constexpr int kRecordsBetweenLooks = 32;
  std::chrono::steady_clock::time_point lastShown_{};
  int recordsSinceLook_ = kRecordsBetweenLooks - 1;
  // ACCTLST does not change while a report is written; its records 1 to 9 (the
  // account digits) are read once each.
  std::array<std::optional<AccountRecord>, 10> accounts_{};
  AccountRecord uncachedAccount_;  // the last account read outside records 0 to 9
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
  // Writes the report, from the first readNextSorted to the closing block.
  std::function<void(ReportBody&)> writeReport{};
};

// The whole life of a report program: start sequence, runs, error reports.
void runReportProgram(ProgramContext& context, const ReportProgram& program);

}  // namespace lb
