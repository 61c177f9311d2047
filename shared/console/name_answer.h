// The checks of a file-name answer: empty, too long, with a period, or a folded name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shared/console/console.h"

namespace lb {

enum class NameAnswer {
  Empty,     // no characters: the caller shows its menu
  Refused,   // too long or with a period: the message is on the screen, ask again
  Accepted,  // `folded` holds the name
};

struct NameCheck {
  NameAnswer answer = NameAnswer::Empty;
  std::string folded;
};

// A name of at most `longest` characters (counted as typed) without a period. A
// refusal clears the screen and shows a blank line, "*** TOO LONG ***" or
// `noPeriodMessage` at column 15 and a blank line. A period is told before the
// length, so that HOUSE.LBD hears about its period.
NameCheck checkNameAnswer(Console& console, std::string_view answer, std::size_t longest,
                          std::string_view noPeriodMessage = "*** NO PERIODS ***");

// The refusal screen: cleared, a blank line, the message at column 15, a blank line.
void showRefusal(Console& console, std::string_view message);

inline constexpr std::string_view kTooLongMessage = "*** TOO LONG ***";

}  // namespace lb
