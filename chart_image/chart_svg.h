// The expense chart as an SVG picture: LBGRAPH's categories, bars true to the amounts, in colours.
#pragma once

#include <cstddef>
#include <string>

#include "chart_image/chart_inputs.h"

namespace lb::chart_image {

// The colours of check and deposit bars of the first totals file, also in the key and
// the page's table; later files get shades of their own (barColour).
inline constexpr const char* kCheckColour = "#c0392b";
inline constexpr const char* kDepositColour = "#1f6fb2";

// The colour of a bar of the `file`-th totals file (from 0): a shade of the check or
// deposit colour, the first one kCheckColour or kDepositColour; the shades repeat after
// the fourth file.
const char* barColour(std::size_t file, bool deposit);

// How bar heights follow the amounts.
enum class BarScale {
  Linear,  // a bar's height is its magnitude on an axis from 0 with round gridlines
  Steps,   // the rows of LBGRAPH's screen chart: by 10 to 100, by 50 to 1,000, ...
};

// The <svg> element of the chart (without an XML declaration: the page holds it as it
// is, and the SVG file puts one before it). The heading, the creation line and the
// legend are the run's, in UTF-8; labels, names and dates are the files' own.
// - At the top the heading and the period ("FOR start TO end" as stored, then in ISO
//   form when the dates read as dates), centred.
// - Linear: gridlines (<line class="grid" data-amount="...">) from 0 to a round top at
//   or above the largest magnitude, each with its amount; a bar (<rect class="bar check">
//   or "bar deposit", with data-file, data-category and data-amount) for each entry of
//   magnitude above 0 whose category has a column, as high as its magnitude on that axis.
// - Steps: one row for each level of the stepped scale, from the top level down to 5
//   (<rect class="row" data-level="...">), every other level written at its left; each
//   entry that LBGRAPH marks a bar from the top of the row it is marked in down to the
//   bottom of the level 5 row, and a line under the legend says the scale is stepped.
// - Each category a slot; the bars of several totals files side by side in it, in the
//   files' order, one shade per file. Each bar's amount (moneyText) stands at its top,
//   upright when it fits the bar's width, else turned.
// - Under the slots each category's whole name turned (its label when it has no name),
//   the label and the name on hover; then the key (for each file a swatch for checks and
//   one for deposits, the file's name and its period), the legend and the creation line.
// Every text is at least 11 px high.
std::string chartSvg(const ChartInputs& inputs, BarScale scale = BarScale::Linear);

// The name the chart shows for category 1 to categoryCount, as markup text: the whole
// name without its trailing blanks, or the label when the name is blank.
std::string categoryNameText(const ChartInputs& inputs, int category);

// The chart's period as markup text (see chartSvg).
std::string chartPeriod(const ChartRun& run);

// A totals file's own name and period as markup text: "B:JAN.CTD FOR 1-1-26 TO ...";
// the name alone when the file has no dates.
std::string fileKeyText(const TotalsFileEntries& file);

}  // namespace lb::chart_image
