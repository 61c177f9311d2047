// The linear axis of the chart picture: from 0 to a round top in round steps.
#pragma once

namespace lb::chart_image {

struct ValueAxis {
  long double step = 1;  // 1, 2 or 5 times a power of ten, at least 1 (dollars)
  long double top = 1;   // the least multiple of step at or above the largest magnitude
  int lines() const;     // gridlines above 0: top / step, 1 to 5
};

// The axis for magnitudes up to `largest`: the step is the least of 1, 2, 5, 10, 20,
// 50, ... at or above a fifth of it, so that 1 to 5 gridlines stand above 0 (70,975.53
// gives steps of 20,000 up to 80,000). Without a magnitude above 0 (or one that is not
// finite) the axis goes to 1.
ValueAxis linearAxis(long double largest);

}  // namespace lb::chart_image
