// Register text as the exported files write it: on one line.
#pragma once

#include <string>
#include <string_view>

namespace lb::exporting {

// UTF-8 text with every run of blanks made one and the blanks at both ends dropped:
// a payee, an account or a note on one line of a journal or an interchange file.
std::string singleLine(std::string_view text);

// UTF-8 text with the blanks at both ends dropped and those inside kept: an interchange
// file's field, which is the rest of its line, so that blanks inside are no part of its
// structure.
std::string withoutEndBlanks(std::string_view text);

}  // namespace lb::exporting
