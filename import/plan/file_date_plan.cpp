// The register's period found or appended in FILEDATE's bytes.
#include "import/plan/file_date_plan.h"

#include <memory>
#include <vector>

#include "platform/memory_random_file.h"
#include "shared/data/file_date.h"
#include "shared/data/support_files.h"

namespace lb::importing {
namespace {

std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

std::optional<std::string> fileDateWithPeriod(const std::string& fileDate, const std::string& key,
                                              const std::string& start, const std::string& end, Notices& notices) {
  const FileDateRecord entry{key, start, end};
  if (fileDate.empty()) return asText(freshFileDate(entry));
  std::string bytes = fileDate;
  const std::unique_ptr<RandomFile> file = randomFileOverBytes(bytes, kFileDateRecordLength);
  const FileDateSearch search = searchFileDate(*file, key);
  if (search.entry) {
    notices.say("FILEDATE record " + std::to_string(*search.entry) + " already gives " + key + " a period (" +
                search.record.startDate + " to " + search.record.endDate +
                "), which the reports will show; FILEDATE is left as it is");
    return std::nullopt;
  }
  appendFileDateEntry(*file, entry, search.lastInUse);
  return bytes;
}

}  // namespace lb::importing
