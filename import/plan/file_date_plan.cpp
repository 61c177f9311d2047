// The register's period found or appended in FILEDATE's bytes.
#include "import/plan/file_date_plan.h"

#include <memory>
#include <vector>

#include "import/inputs/date_text.h"
#include "platform/memory_random_file.h"
#include "shared/data/file_date.h"
#include "shared/data/support_files.h"
#include "shared/tool/cp437_text.h"

namespace lb::importing {
namespace {

// Plans FILEDATE on a copy of its bytes in memory and hands back the whole new file, or none when
// it is to stay as it is. An empty input gets a fresh file with the one entry. Otherwise the
// register's key is searched for first, and what the search finds decides whether the period is
// left, added or widened.
std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A period date of FILEDATE as it was typed ("2-15-82", "02/15/1982"); none when it
// reads as no date.
std::optional<tool::CalendarDate> periodDate(const std::string& text) {
  // The forms are tried in this order and the first that reads wins, two-digit years before
  // four-digit ones.
  for (const char* format : {"%m-%d-%y", "%m/%d/%y", "%m-%d-%Y", "%m/%d/%Y"}) {
    if (auto date = readDate(text, format, kInputFirstYear)) return date;
  }
  return std::nullopt;
}

std::string periodText(const FileDateRecord& record) {
  return tool::utf8FromCp437(record.startDate) + " to " + tool::utf8FromCp437(record.endDate);
}

}  // namespace

std::optional<std::string> fileDateWithPeriod(const std::string& fileDate, const std::string& key,
                                              const std::string& start, const std::string& end, Notices& notices) {
  const FileDateRecord entry{key, start, end};
  if (fileDate.empty()) return asText(freshFileDate(entry));
  std::string bytes = fileDate;
  // The random file works over the local copy, so the caller's bytes stay untouched and the copy
  // carries the appended entry when it is returned.
  const std::unique_ptr<RandomFile> file = randomFileOverBytes(bytes, kFileDateRecordLength);
  const FileDateSearch search = searchFileDate(*file, key);
  // An entry found is kept even when its period differs from the one asked for.
  if (search.entry) {
    notices.say("FILEDATE record " + std::to_string(*search.entry) + " already gives " + key + " a period (" +
                periodText(search.record) + "), which the reports will show; FILEDATE is left as it is");
    return std::nullopt;
  }
  appendFileDateEntry(*file, entry, search.lastInUse);
  return bytes;
}

std::optional<std::string> fileDateWidened(const std::string& fileDate, const std::string& key,
                                           const tool::CalendarDate& earliest, const tool::CalendarDate& latest,
                                           Notices& notices) {
  if (fileDate.empty()) return asText(freshFileDate({key, typedPeriodDate(earliest), typedPeriodDate(latest)}));
  std::string bytes = fileDate;
  const std::unique_ptr<RandomFile> file = randomFileOverBytes(bytes, kFileDateRecordLength);
  const FileDateSearch search = searchFileDate(*file, key);
  FileDateRecord entry{key, typedPeriodDate(earliest), typedPeriodDate(latest)};
  if (search.entry) {
    const std::optional<tool::CalendarDate> start = periodDate(search.record.startDate);
    const std::optional<tool::CalendarDate> end = periodDate(search.record.endDate);
    // Both stored dates must read, since each is compared with the new days; one unreadable side
    // leaves the whole entry alone.
    if (!start || !end) {
      notices.say("FILEDATE record " + std::to_string(*search.entry) + " gives " + key + " a period (" +
                  periodText(search.record) + ") that does not read as dates; FILEDATE is left as it is");
      return std::nullopt;
    }
    // The side that takes the new dates in already keeps its bytes.
    if (*start <= earliest) entry.startDate = search.record.startDate;
    // With 1-05-26 to 1-31-26 stored and new days from 1-20-26 to 2-10-26, the start keeps its
    // bytes and the end becomes the typed form of 2-10-26.
    if (*end >= latest) entry.endDate = search.record.endDate;
    if (*start <= earliest && *end >= latest) return std::nullopt;
  }
  // Reached for a register without an entry, which gets the new days as its period, and for one
  // whose period grows.
  setFileDatePeriod(*file, entry);
  return bytes;
}

}  // namespace lb::importing
