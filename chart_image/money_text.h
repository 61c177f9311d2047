// Amounts as the chart's reader sees money: a dollar sign, thousands marks, two places.
#pragma once

#include <string>

namespace lb::chart_image {

// The magnitude of `amount` rounded to the cent as the reports' pictures round it,
// with a dollar sign and a comma between each three digits: "$5,553.95", "$0.50".
// Whether it is a check or a deposit is said by the column or the colour it stands in.
std::string moneyText(long double amount);

// A whole number of dollars with thousands marks and no sign: "20,000", "0".
std::string wholeDollarsText(long double dollars);

}  // namespace lb::chart_image
