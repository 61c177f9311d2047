// Amounts counted in whole cents for the running totals, and the overflow of too large a sum.
#include "shared/report/running_totals.h"

#include <string>

#include "platform/error.h"
#include "shared/run/steps.h"

namespace lb {

Cents countedCents(long double amount) {
  if (const std::optional<Cents> cents = centsShown(amount)) return *cents;
  throw LbError(ErrorNumber::Overflow, "an amount too large to count in cents", step::kAddAmount);
}

void throwTotalOverflow() {
  throw LbError(ErrorNumber::Overflow, "a total too large to count in cents", step::kAddAmount);
}

}  // namespace lb
