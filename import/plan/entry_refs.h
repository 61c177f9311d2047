// The transactions a part of the plan works on, referred to where they lie rather than copied.
#pragma once

#include <functional>
#include <vector>

#include "import/inputs/import_entry.h"

namespace lb::importing {

using EntryRefs = std::vector<std::reference_wrapper<const ImportEntry>>;

}  // namespace lb::importing
