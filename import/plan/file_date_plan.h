// FILEDATE with an imported register's period, by the reports' own search and append.
#pragma once

#include <optional>
#include <string>

#include "import/plan/notices.h"
#include "shared/tool/calendar_date.h"

namespace lb::importing {

// FILEDATE's bytes (`fileDate`, empty: missing) with the entry of the register `key`
// ("B:HOUSE") from `start` to `end` ("1-05-26"); none, said in the notices, when the
// register has an entry already. A FILEDATE that cannot take the entry is the LbError
// of the reports' append.
std::optional<std::string> fileDateWithPeriod(const std::string& fileDate, const std::string& key,
                                              const std::string& start, const std::string& end, Notices& notices);

// FILEDATE's bytes with the period of the register `key` widened to take in the days
// from `earliest` to `latest` (a side that takes them in already keeps its bytes), or
// made when it has none; none when the period takes them in already, or when its dates
// do not read as dates (said in the notices).
std::optional<std::string> fileDateWidened(const std::string& fileDate, const std::string& key,
                                           const tool::CalendarDate& earliest, const tool::CalendarDate& latest,
                                           Notices& notices);

}  // namespace lb::importing
