// The grouped loop over the sorted records.
#include "shared/report/grouped_report.h"

namespace lb {

void reportGroups(const std::function<void(CheckRecord&)>& readNext, CheckRecord& record, GroupHooks& hooks) {
  while (!isEndMarker(record)) {
    if (!hooks.openGroup(record)) return;
    do {
      hooks.reportRecord(record);
      readNext(record);
    } while (!isEndMarker(record) && hooks.inGroup(record));
    hooks.closeGroup();
  }
}

void reportGroups(ReportBody& body, CheckRecord& record, GroupHooks& hooks) {
  reportGroups([&body](CheckRecord& next) { body.readNextSorted(next); }, record, hooks);
}

}  // namespace lb
