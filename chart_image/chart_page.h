// The chart as a self-contained HTML page: the SVG, then a table of each totals file.
#pragma once

#include <string>

#include "chart_image/chart_inputs.h"
#include "chart_image/chart_svg.h"

namespace lb::chart_image {

// A page that needs nothing beside it: the chart's <svg> element as chartSvg gives
// it (at its own size, scrolled sideways in a narrow window), then for each totals
// file, in the chart's order, a table of its entries in the file's order, its caption
// the file's name and period: category number, the category's name from the category
// file, the magnitude to the cent in the checks or the deposits column (moneyText), a
// deposit total's amount in the deposit colour, the rows striped in turn, and a total
// row of each column. Well formed as XML too, so any XML reader takes it.
std::string chartPage(const ChartInputs& inputs, BarScale scale = BarScale::Linear);

}  // namespace lb::chart_image
