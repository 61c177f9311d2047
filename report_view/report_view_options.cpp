// Parsing lbreport's options.
#include "report_view/report_view_options.h"

#include "shared/console/program_info.h"
#include "shared/tool/command_line.h"

namespace lb::report_view {

// Turns the command line into a ReportViewOptions or the words that refuse it, and holds the help
// text. A shared walker goes through the arguments, handing lbreport's own options to a lambda and
// gathering operands and common options in locals. Those locals are judged only after the walk, in
// a fixed order: the walker's error, the drive options, help and version, then the operand count.
const char* const kReportViewUsage =
    "usage: lbreport [--format text|html|pdf] [-o FILE] REPORT\n"
    "\n"
    "Reads a report file that LBSERIAL, LBSUMS, LBCHRON, LBPAYEE or LBKINDS wrote (.NBR, .AMD,\n"
    ".DTE, .NME, .GRP, .CAT: text in the PC character set, code page 437, lines ended by CR LF)\n"
    "and writes it in a form of today:\n"
    "\n"
    "  REPORT               the report file's path (demo/C/HOUSE.NBR, say)\n"
    "  --format text        UTF-8 text, every byte decoded from code page 437 (the default)\n"
    "  --format html        an HTML page: the report as it stands in a monospace face, one\n"
    "                       block for each printed page, and a table of its closing totals\n"
    "  --format pdf         a PDF with one page for each page the printer prints (66 lines a\n"
    "                       page, a form feed starting a new one), typeset by enscript and\n"
    "                       ps2pdf (Debian: enscript, ghostscript)\n"
    "  -o, --output FILE    write to FILE (default and \"-\": standard output)\n"
    "  --help, --version\n"
    "\n"
    "FILE is written whole or not at all (a temporary file beside it, renamed over it); it is\n"
    "never a file the suite reads (.LBD, .CDE, .CTD, FILEDATE, ACCTLST, SPCDESC, JMP, DISKDRVE)\n"
    "nor the report itself. The report is only read.\n"
    "Exit status: 0 written, 1 failed or bad usage (nothing written).\n";

ParsedReportViewOptions parseReportViewOptions(const std::vector<std::string>& args) {
  ParsedReportViewOptions parsed;
  ReportViewOptions& o = parsed.options;
  std::vector<std::string> operands;
  tool::ToolOptions tool;
  // The lambda writes through `o` straight into `parsed`, so a refusal returns the options read up
  // to then along with its words. An empty string means the option was taken.
  const std::string error = tool::walkCommandLine(args, tool, operands, [&o](tool::CommandLine& line) -> std::string {
    const std::string& arg = line.option();
    if (arg == "--format") {
      static constexpr tool::NamedValue<ReportForm> kForms[] = {
          {"text", ReportForm::Text}, {"html", ReportForm::Html}, {"pdf", ReportForm::Pdf}};
      return tool::takeNamedValue(line, kForms, o.form);
    }
    if (arg == "-o" || arg == "--output") return tool::takeFileName(line, o.output);
    return tool::unknownOption(line);
  });
  if (!error.empty()) return {o, error};
  // The shared ToolOptions has room for the drive options, so they are refused here in the words
  // used for an unknown option.
  if (tool.driveDir) return {o, unknownOptionWords("--drive-dir")};
  if (tool.supportDrive) return {o, unknownOptionWords("--support-drive")};
  o.help = tool.help;
  o.version = tool.version;
  // Help and version return before the operands are counted, so "lbreport --help" needs no REPORT.
  if (o.help || o.version) return parsed;
  if (operands.size() != 1) return {o, "name one report file"};
  o.report = operands[0];
  // "-" becomes an empty optional, leaving callers one way to recognise standard output.
  if (o.output && *o.output == "-") o.output.reset();
  return parsed;
}

}  // namespace lb::report_view
