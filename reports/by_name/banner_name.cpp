// The banner name of a payee: the same folding as the answers to the questions.
#include "reports/by_name/banner_name.h"

#include "shared/console/console.h"

namespace lb {

std::string bannerName(std::string_view payeeName) { return foldUpper(payeeName); }

}  // namespace lb
