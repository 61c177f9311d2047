// LBCHRON's beginning balance question, asked after the destination and before the sort.
#pragma once

#include "shared/console/console.h"

namespace lb {

// Below the destination lines, without clearing the screen: a blank line, the two
// question lines at column 15, a blank line, then "    ? " and the answer. The answer
// is one plain decimal number (blanks around it, a sign, digits, a point and a
// fraction); an exponent, a dollar sign, a comma or any other text is refused with
// "?Redo from start" and the prompt comes again. An empty answer is 0.
double askBeginningBalance(Console& console);

}  // namespace lb
