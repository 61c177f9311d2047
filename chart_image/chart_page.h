// The chart as a self-contained HTML page: the SVG, then a table of each totals file.
#pragma once

#include <string>

#include "chart_image/chart_inputs.h"

namespace lb::chart_image {

// A page that needs nothing beside it: the chart's <svg> element as chartSvg gives
// it, then for each totals file, in the chart's order, a table of its entries in the
// file's order (category number, the category's name from the category file, the
// amount to the cent; a deposit total's row in the deposit colour). Well formed as
// XML too, so any XML reader takes it.
std::string chartPage(const ChartInputs& inputs);

}  // namespace lb::chart_image
