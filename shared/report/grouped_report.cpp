// The grouped loop over the sorted records.
#include "shared/report/grouped_report.h"

namespace lb {

void reportGroups(ReportBody& body, ReportRecord& record, GroupHooks& hooks) {
  reportGroups([&body](ReportRecord& next) { body.readNextSorted(next); }, record, hooks);
}

}  // namespace lb
