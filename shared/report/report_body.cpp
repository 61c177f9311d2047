// A report body's view of its session: sorted records, accounts, descriptions, outputs.
#include "shared/report/report_body.h"

#include <utility>

#include "platform/error.h"
#include "shared/run/report_program.h"
#include "shared/run/steps.h"
#include "shared/sort/sort_request.h"

namespace lb {

// The body keeps references into the session, so the session must outlive it.
ReportBody::ReportBody(ReportSession& session)
    : session_(session), run_(session.run), screen_(session.console(), session.context.device.showsScreen()) {}

ReportSink& ReportBody::sink() { return session_.outputs.at(0); }

// Output 0 is the report itself, so own output 0 is found at index 1.
ReportSink& ReportBody::ownOutput(std::size_t n) { return session_.outputs.at(n + 1); }

void ReportBody::readNextSorted(ReportRecord& record) {
  atStep(
      step::kReadSorted,
      [&] {
        return fileSubject(DosPath{session_.run.reportDrive, kSortedListName});
      },
      [&] { session_.sorted->readNextSorted(record); });
  // Callers reuse one record, so without this its shown amount would still be the previous
  // record's.
  record.prepare();
  // The counter starts at 31, so the first record reaches 32 and looks at the clock; after that,
  // every 32nd does.
  if (++recordsSinceLook_ >= kRecordsBetweenLooks) showProgress();
}

void ReportBody::showProgress() {
  // Reset before the interval test: a look that comes too early waits for another 32 records.
  recordsSinceLook_ = 0;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastShown_ < kProgressInterval) return;
  lastShown_ = now;
  session_.console().device().present();
}

ErrorSubject ReportBody::supportFile(const char* name) const { return fileSubject(session_.run.supportPath(name)); }

const AccountRecord& ReportBody::readAccount(int number) {
  const bool cached = number >= 0 && static_cast<std::size_t>(number) < accounts_.size();
  AccountRecord record = atStep(
      step::kReadAccount, [&] { return supportFile("ACCTLST"); },
      [&] { return AccountRecord::decode(session_.accounts->read(number)); });
  if (!cached) {
    // One slot serves every number outside 0 to 9, so reading account 12 and then 15 overwrites
    // what the first reference shows.
    uncachedAccount_ = std::move(record);
    return uncachedAccount_;
  }
  // Fills the slot that account() checks first, so later calls for this number skip the file.
  return accounts_[static_cast<std::size_t>(number)].emplace(std::move(record));
}

SpecialDescriptionRecord ReportBody::description(int number) {
  return atStep(
      step::kReadDescription, [&] { return supportFile("SPCDESC"); },
      [&] { return SpecialDescriptionRecord::decode(session_.descriptions->read(number)); });
}

std::function<void(ReportSession&)> reportBody(std::function<void(ReportBody&)> write) {
  // The body lives only while `write` runs, so nothing may keep a reference to it afterwards.
  return [write = std::move(write)](ReportSession& session) {
    ReportBody body(session);
    write(body);
  };
}

}  // namespace lb
