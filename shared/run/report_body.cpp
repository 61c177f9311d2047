// What a report body reads once the sort has run: sorted records, accounts, descriptions.
#include "platform/error.h"
#include "shared/run/report_program.h"
#include "shared/run/steps.h"

namespace lb {

CheckRecord ReportBody::readNextSorted() {
  return atStep(step::kReadSorted, [&] { return session_.sorted->readNextSorted(); });
}

AccountRecord ReportBody::account(int number) {
  const bool cached = number >= 0 && static_cast<std::size_t>(number) < accounts_.size();
  if (cached && accounts_[static_cast<std::size_t>(number)]) return *accounts_[static_cast<std::size_t>(number)];
  AccountRecord record =
      atStep(step::kReadAccount, [&] { return AccountRecord::decode(session_.accounts->read(number)); });
  if (cached) accounts_[static_cast<std::size_t>(number)] = record;
  return record;
}

SpecialDescriptionRecord ReportBody::description(int number) {
  return atStep(step::kReadDescription,
                [&] { return SpecialDescriptionRecord::decode(session_.descriptions->read(number)); });
}

}  // namespace lb
