// The loop of every report body over the sorted records, group by group.
//
//   struct DateGroups : GroupHooks {
//     bool inGroup(const ReportRecord& r) override { return r.date() == date; }
//     bool openGroup(const ReportRecord& first) override { ... return month >= 1; }
//     void reportRecord(const ReportRecord& r) override { ... }
//     void closeGroup() override { ... totals.closeGroup() ... }
//   };
//   reportGroups(body, record, hooks);
//
// A report without groups (LBSERIAL, LBSUMS) is the one-group case: inGroup and
// openGroup keep their defaults and closeGroup closes the totals' one group.
#pragma once

#include "shared/report/report_body.h"
#include "shared/report/report_record.h"

namespace lb {

class GroupHooks {
 public:
  virtual ~GroupHooks() = default;
  // Whether the next record belongs to the open group.
  virtual bool inGroup(const ReportRecord&) { return true; }
  // Opens a group with its first record; false stops the report there: that record
  // and all later ones are not reported, and no group is closed.
  virtual bool openGroup(const ReportRecord&) { return true; }
  virtual void reportRecord(const ReportRecord& record) = 0;
  virtual void closeGroup() {}
};

// From `record` (the first sorted record, already read) to the end marker: open a
// group, report its records, close it, and so on, with the next record read by
// `readNext(record)`. Returns with `record` holding the end marker or the record whose
// group did not open.
template <class ReadNext>
void reportGroups(ReadNext&& readNext, ReportRecord& record, GroupHooks& hooks) {
  while (!isEndMarker(record)) {
    if (!hooks.openGroup(record)) return;
    do {
      hooks.reportRecord(record);
      readNext(record);
    } while (!isEndMarker(record) && hooks.inGroup(record));
    hooks.closeGroup();
  }
}

// The same loop over the body's sorted records.
void reportGroups(ReportBody& body, ReportRecord& record, GroupHooks& hooks);

}  // namespace lb
