// Choosing the round step and top of the chart picture's linear axis.
#include "chart_image/value_axis.h"

#include <cmath>
#include <initializer_list>

namespace lb::chart_image {

// Fits round gridlines to the largest magnitude; lines() rounds the quotient rather than cutting
// it, so a result just under 4 still counts as 4.
int ValueAxis::lines() const { return static_cast<int>(std::lround(static_cast<double>(top / step))); }

ValueAxis linearAxis(long double largest) {
  if (!(largest > 0) || !std::isfinite(largest)) return ValueAxis{};
  const long double fifth = largest / 5;
  long double power = 1;
  while (power * 10 <= fifth) power *= 10;
  long double step = power;
  // For 70,975.53 a fifth is about 14,195 and power is 10,000: 1 times that is too small, 2 times
  // fits.
  for (const long double times : {1.0L, 2.0L, 5.0L, 10.0L}) {
    step = times * power;
    if (step >= fifth) break;
  }
  const long double top = std::ceil(largest / step) * step;
  return ValueAxis{.step = step, .top = top};
}

}  // namespace lb::chart_image
