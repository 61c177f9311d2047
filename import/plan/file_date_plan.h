// FILEDATE with an imported register's period, by the reports' own search and append.
#pragma once

#include <optional>
#include <string>

#include "import/plan/notices.h"

namespace lb::importing {

// FILEDATE's bytes (`fileDate`, empty: missing) with the entry of the register `key`
// ("B:HOUSE") from `start` to `end` ("1-05-26"); none, said in the notices, when the
// register has an entry already. A FILEDATE that cannot take the entry is the LbError
// of the reports' append.
std::optional<std::string> fileDateWithPeriod(const std::string& fileDate, const std::string& key,
                                              const std::string& start, const std::string& end, Notices& notices);

}  // namespace lb::importing
