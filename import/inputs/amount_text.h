// Amounts as banks and ledgers write them, read exactly to the cent.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "shared/picture/cents.h"

namespace lb::importing {

// Blanks around it, a sign in front or behind ("-12.50", "12.50-", "+3"), or
// parentheses for a negative amount; a currency sign or code before or after the digits
// ("$", "€", "EUR"); thousands separators between groups of three digits ("," or, with a
// decimal comma, "." or a blank, a no-break space too); at most
// two decimals after the decimal point (or comma). None: anything else, an empty text,
// more than two decimals, more than 13 digits before the point.
std::optional<Cents> readCents(std::string_view text, bool decimalComma);

}  // namespace lb::importing
