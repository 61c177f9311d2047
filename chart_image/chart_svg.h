// The expense chart as an SVG picture: the same scale and rows as LBGRAPH's, bars in colours.
#pragma once

#include <string>

#include "chart_image/chart_inputs.h"

namespace lb::chart_image {

// The colours of check and deposit bars, also in the legend and the page's table.
inline constexpr const char* kCheckColour = "#c0392b";
inline constexpr const char* kDepositColour = "#1f6fb2";

// The <svg> element of the chart (without an XML declaration: the page holds it as it
// is, and the SVG file puts one before it). The heading, the creation line and the
// legend are the run's, in UTF-8; labels, names and dates are the files' own.
// - At the top the heading and "FOR start TO end", centred.
// - One row for each level of the scale, from the top level down to 5, each as high
//   as the others (<rect class="row" data-level="...">), its level at its left.
// - Each category a slot as wide as its columns in the character chart; each entry
//   that LBGRAPH marks a bar (<rect class="bar check"> or "bar deposit", with
//   data-file and data-category) from the top of the row it is marked in down to the
//   bottom of the level 5 row; the entries of several files side by side in the
//   middle of their category's slot, in the files' order. An entry of 2.50 or less, or whose category
//   has no column, has no bar.
// - Under the rows each category's label, written upwards; then the colours' key, the
//   legend and the creation line.
std::string chartSvg(const ChartInputs& inputs);

// "FOR start TO end", the period as the chart names it, as markup text.
std::string chartPeriod(const ChartRun& run);

}  // namespace lb::chart_image
