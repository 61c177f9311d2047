// A report program on top of the shared dialogue: its table, its own questions and its body.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shared/console/program_main.h"
#include "shared/data/check_register_file.h"
#include "shared/data/support_files.h"
#include "shared/run/program_texts.h"
#include "shared/run/report_run.h"
#include "shared/run/report_sink.h"
#include "shared/sort/sorted_records.h"

namespace lb {

class ReportProgram;

// One program's dialogue state: its outside world, its table, the run and its open files.
struct ReportSession {
  ProgramContext& context;
  ReportProgram& program;
  const ProgramTexts& texts;
  ReportRun run;

  std::optional<CheckRegisterFile> checks;
  std::unique_ptr<RandomFile> fileDates;
  std::unique_ptr<RandomFile> accounts;
  std::unique_ptr<RandomFile> descriptions;
  std::unique_ptr<SortedRecords> sorted;
  std::unique_ptr<ReportSink> sink;

  Console& console() { return context.console; }
  Drives& drives() { return context.drives; }
};

// What a report body reads and writes once the sort has run.
class ReportBody {
 public:
  explicit ReportBody(ReportSession& session) : session_(session) {}

  const ReportRun& run() const { return session_.run; }
  Console& screen() { return session_.console(); }
  ReportSink& sink() { return *session_.sink; }
  CheckRecord readNextSorted();
  // The same record put into `record`, whose strings keep their storage from one
  // record to the next.
  void readNextSorted(CheckRecord& record);
  // ACCTLST record n and SPCDESC record n; past the end they read as zero bytes.
  AccountRecord account(int number);
  // The same account without a copy, valid until the next call.
  const AccountRecord& accountRecord(int number);
  SpecialDescriptionRecord description(int number);
  // The category table's text for a code (empty outside 1 to 71).
  std::string category(int code) const { return session_.run.categoryTable.lookup(code); }
  // The same text without a copy.
  std::string_view categoryText(int code) const { return session_.run.categoryTable.text(code); }

 private:
  ReportSession& session_;
  // ACCTLST does not change while a report is written; its records 1 to 9 (the
  // account digits) are read once each.
  std::array<std::optional<AccountRecord>, 10> accounts_{};
  AccountRecord uncachedAccount_;  // the last account read outside records 0 to 9
};

class ReportProgram {
 public:
  virtual ~ReportProgram() = default;
  virtual const ProgramTexts& texts() const = 0;

  // A program's own question right after the report drive (report by name or group).
  virtual void askAfterReportDrive(ReportSession&) {}
  // A program's own question after the destination, before the sort (beginning balance).
  virtual void askBeforeSort(ReportSession&) {}
  virtual std::string keyText(const ReportRun&) const { return texts().keyText; }
  virtual std::string reportExtension(const ReportRun&) const { return texts().reportExtension; }
  // Files of the program's own, opened after the sort's files (the category totals file).
  virtual void openOwnFiles(ReportSession&) {}
  // Closes them when the report is finished.
  virtual void closeOwnFiles(ReportSession&) {}

  // Writes the report, from the first readNextSorted to the closing totals.
  virtual void writeReport(ReportBody& body) = 0;
};

// The whole life of a report program: start sequence, runs, error reports.
void runReportProgram(ProgramContext& context, ReportProgram& program);

}  // namespace lb
