// What a report body reads once the sort has run: sorted records, accounts, descriptions.
#include "platform/error.h"
#include "shared/run/report_program.h"
#include "shared/run/steps.h"

namespace lb {

void ReportBody::readNextSorted(CheckRecord& record) {
  atStep(step::kReadSorted, [&] { session_.sorted->readNextSorted(record); });
  showProgress();
}

void ReportBody::showProgress() {
  // The clock is looked at every few records only: reading it costs more than a record.
  constexpr int kRecordsBetweenLooks = 32;
  if (++recordsSinceLook_ < kRecordsBetweenLooks && lastShown_ != std::chrono::steady_clock::time_point{}) return;
  recordsSinceLook_ = 0;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastShown_ < kProgressInterval) return;
  lastShown_ = now;
  session_.console().device().present();
}

const AccountRecord& ReportBody::account(int number) {
  const bool cached = number >= 0 && static_cast<std::size_t>(number) < accounts_.size();
  if (cached && accounts_[static_cast<std::size_t>(number)]) return *accounts_[static_cast<std::size_t>(number)];
  AccountRecord record =
      atStep(step::kReadAccount, [&] { return AccountRecord::decode(session_.accounts->read(number)); });
  if (!cached) {
    uncachedAccount_ = std::move(record);
    return uncachedAccount_;
  }
  return accounts_[static_cast<std::size_t>(number)].emplace(std::move(record));
}

SpecialDescriptionRecord ReportBody::description(int number) {
  return atStep(step::kReadDescription,
                [&] { return SpecialDescriptionRecord::decode(session_.descriptions->read(number)); });
}

}  // namespace lb
