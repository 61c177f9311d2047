// Register text and amounts as the exported files write them: UTF-8, trimmed, to the cent.
#pragma once

#include <string>
#include <string_view>

namespace lb::exporting {

// The bytes of a register or support-file field (code page 437) in UTF-8. NUL and the
// other control bytes (a field past the end of its file, line breaks typed by mistake)
// become blanks; blanks at the end (the field's padding) are dropped, those in front kept.
std::string fieldText(std::string_view cp437);

// UTF-8 text with every run of blanks made one and the blanks at both ends dropped:
// a payee, an account or a note on one line of a journal or an interchange file.
std::string singleLine(std::string_view text);

// The amount as the cents the reports count of it (centsShown), with a minus sign when
// it is below zero and does not round to zero: "12.50", "-100.00", "0.00".
std::string centsText(long double amount);
// The same text appended to `out`.
void appendCents(std::string& out, long double amount);

}  // namespace lb::exporting
