// What a report body may touch once the sort has run: its sink and its own outputs, its
// screen, the sorted records, the account, category and description lookups, and its run.
//
//   void writeCheckNumberReport(ReportBody& body) { ... body.readNextSorted(record) ... }
//   const ReportProgram program{.texts = ..., .writeReport = reportBody(writeCheckNumberReport)};
//
// The program's session (its dialogue, files and console) stays in the run framework;
// a body sees it only through this.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "shared/data/check_record.h"
#include "shared/data/support_files.h"
#include "shared/report/report_record.h"
#include "shared/report/report_screen.h"
#include "shared/run/report_run.h"
#include "shared/run/report_sink.h"

namespace lb {

struct ReportSession;

class ReportBody {
 public:
  explicit ReportBody(ReportSession& session);
  ReportBody(const ReportBody&) = delete;
  ReportBody& operator=(const ReportBody&) = delete;

  const ReportRun& run() const { return run_; }
  ReportScreen& screen() { return screen_; }
  // The report file or the printer.
  ReportSink& sink();
  // The program's n-th own output (ReportProgram::ownOutputs, from 0).
  ReportSink& ownOutput(std::size_t n);
  // The next sorted record put into `record`. A terminal is shown the screen's
  // progress at most every kProgressInterval.
  void readNextSorted(ReportRecord& record);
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
  std::string_view category(int code) const { return run_.categoryTable.text(code); }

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
  const ReportRun& run_;
  ReportScreen screen_;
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

// The hook a report program runs after the sort (ReportProgram::writeReport): `write`
// given the body of the program's session.
std::function<void(ReportSession&)> reportBody(std::function<void(ReportBody&)> write);

}  // namespace lb
