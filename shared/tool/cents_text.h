// Amounts as the tools' files and pages write them: to the cent, rounded as the reports round.
#pragma once

#include <string>

namespace lb::tool {

// The amount as the cents the reports count of it (centsShown), with a minus sign when
// it is below zero and does not round to zero: "12.50", "-100.00", "0.00".
std::string centsText(long double amount);
// The same text appended to `out`.
void appendCents(std::string& out, long double amount);

}  // namespace lb::tool
