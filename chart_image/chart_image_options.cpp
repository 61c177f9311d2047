// Parsing lbchart's options and the names of its category and totals files.
#include "chart_image/chart_image_options.h"

#include "chart_image/markup_text.h"
#include "shared/tool/command_line.h"

namespace lb::chart_image {

// Turns lbchart's argument list into ChartImageOptions or into the text of the first refusal. The
// walk over the arguments hands the options to a lambda and gathers the rest as operands. The
// operands are judged after the walk, the first as the category file and the others as totals
// files, and the output choice is settled last. A filled error means the options beside it may be
// half set, so a caller has to look at the error before using them.
const char* const kChartImageUsage =
    "usage: lbchart [--drive-dir DIR] [--support-drive X] [--heading TEXT]\n"
    "               [--creation-line TEXT] [--legend TEXT] [--scale linear|steps]\n"
    "               [--svg FILE] [--html FILE]\n"
    "               CATEGORY TOTALS...\n"
    "\n"
    "Draws the expense chart of LBGRAPH from the category file CATEGORY.CDE and one or more\n"
    "category totals files TOTALS.CTD (as LBKINDS writes them), with the same\n"
    "categories, as an SVG picture and as an HTML page that holds the picture and a table of\n"
    "each totals file (category, name, checks, deposits, a total row). Bars stand on a\n"
    "linear scale from 0 with each bar's amount at its top; check totals are drawn in red,\n"
    "deposit totals in blue, one shade for each totals file; the categories' names stand\n"
    "under their bars. The files are only read.\n"
    "\n"
    "  CATEGORY             the category file [D:]NAME (default drive: the support drive)\n"
    "  TOTALS               a totals file [D:]NAME (default drive: A); several are drawn\n"
    "                       as one chart, the period from the first one's start to the\n"
    "                       last one's end\n"
    "  --drive-dir DIR      the directory holding the drives A to L (default: $LBDRIVES, else .)\n"
    "  --support-drive X    the drive of the category file (default: the first line of\n"
    "                       A:DISKDRVE)\n"
    "  --heading TEXT       the chart's heading, up to 40 characters\n"
    "  --creation-line TEXT the line under the chart, up to 40 characters\n"
    "  --legend TEXT        the legend under the chart, up to 75 characters\n"
    "  --scale linear|steps the bars' scale: linear from 0 (the default), or the steps of\n"
    "                       LBGRAPH's screen chart (by 10 to 100, by 50 to 1,000, ...)\n"
    "  --svg FILE           write the SVG picture to FILE\n"
    "  --html FILE          write the HTML page to FILE\n"
    "                       (neither: the SVG on standard output; FILE \"-\": standard output)\n"
    "  --help, --version\n"
    "\n"
    "Each FILE is written whole or not at all (a temporary file beside it, renamed over it).\n"
    "Exit status: 0 written, 1 failed or bad usage (nothing written).\n";

namespace {

// A text of at most `longest` characters, or an error naming the option.
std::string checkedText(const std::string& option, const std::string& text, std::size_t longest, std::string& error) {
  // The limit itself is allowed: with `longest` 40, 40 characters pass and 41 are refused. The
  // text comes back either way, so the caller must look at `error` and not at the result.
  if (characterCount(text) > longest) {
    error = option + " takes at most " + std::to_string(longest) + " characters";
  }
  return text;
}

}  // namespace

ParsedChartOptions parseChartImageOptions(const std::vector<std::string>& args) {
  ParsedChartOptions parsed;
  // A reference into `parsed`, so what the lambda stores is already in the result; the refusals
  // below return a copy of it beside their text.
  ChartImageOptions& o = parsed.options;
  std::vector<std::string> operands;
  tool::ToolOptions common;
  // The lambda answers with an empty string when it has taken the option and with the reason when
  // it has not.
  const std::string error = tool::walkCommandLine(args, common, operands, [&o](tool::CommandLine& line) -> std::string {
    const std::string& arg = line.option();
    std::string refused;
    if (arg == "--heading" || arg == "--creation-line" || arg == "--legend") {
      const auto v = line.value();
      if (!v) return arg + " takes a text";
      if (arg == "--legend") {
        // An empty legend stays empty, which is also its default; the blank put in below is for
        // the heading and the creation line.
        o.legend = checkedText(arg, *v, 75, refused);
      } else {
        // An empty heading or creation line is one blank, as LBGRAPH keeps it.
        (arg == "--heading" ? o.heading : o.creationLine) = v->empty() ? " " : checkedText(arg, *v, 40, refused);
      }
      // Still empty unless checkedText found the text too long.
      return refused;
    }
    if (arg == "--scale") {
      static constexpr tool::NamedValue<BarScale> kScales[] = {{"linear", BarScale::Linear},
                                                               {"steps", BarScale::Steps}};
      return tool::takeNamedValue(line, kScales, o.scale);
    }
    if (arg == "--svg" || arg == "--html") return tool::takeFileName(line, arg == "--svg" ? o.svg : o.html);
    return tool::unknownOption(line);
  });
  // Comes before the common options are copied, so a refused command line leaves help, version and
  // the drives at their defaults.
  if (!error.empty()) return {o, error};
  o.help = common.help;
  o.version = common.version;
  o.driveDir = common.driveDir;
  o.source.supportDrive = common.supportDrive;
  // Help and version need no operands, so they leave before the count below could refuse them.
  if (o.help || o.version) return parsed;
  // The category and one totals file make two; with this passed, operands[0] exists and the loop
  // below runs at least once.
  if (operands.size() < 2) return {o, "name the category file and at least one totals file"};
  const std::optional<tool::FileOperand> category = tool::parseFileOperand(operands[0], ".CDE", 7);
  if (!category) {
    return {o, "\"" + operands[0] + "\" is not a category file name [D:]NAME (a drive A to L, 1 to 7 characters)"};
  }
  // Stays without a value when no drive was typed; readChartInputs then falls back on the support
  // drive.
  o.source.categoryDrive = category->drive;
  o.source.categoryName = category->name;
  // The order typed is kept, because it decides which file comes first in the period, in the bars
  // of a category and in the key.
  for (std::size_t i = 1; i < operands.size(); ++i) {
    const std::optional<tool::FileOperand> totals = tool::parseFileOperand(operands[i], ".CTD", 8);
    if (!totals) {
      return {o, "\"" + operands[i] + "\" is not a totals file name [D:]NAME (a drive A to L, 1 to 8 characters)"};
    }
    o.source.totalsFiles.push_back(TotalsName{.drive = totals->drive.value_or('A'), .name = totals->name});
  }
  // Both outputs must be given for a clash: two "-" would mix two documents on standard output,
  // and two equal names would leave one document in place of the other.
  if (o.svg && o.html && *o.svg == *o.html) {
    return {o, *o.svg == "-" ? "only one of --svg and --html can be \"-\"" : "--svg and --html name the same file"};
  }
  // With --html alone the SVG stays unset, so the default applies just when neither option was
  // given. It follows the clash test, which looks at what was typed.
  if (!o.svg && !o.html) o.svg = "-";
  return parsed;
}

}  // namespace lb::chart_image
