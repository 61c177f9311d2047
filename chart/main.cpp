// LBGRAPH: the expense chart of one or more category totals files.
#include "chart/chart_program.h"

namespace {

// Describes the program and its files in constant tables and hands them, with startChartProgram,
// to runProgramMain. The category, totals and chart files are opened by paths built from the
// ChartRun, so a changed name here changes only the description.
constexpr lb::FileUse kReads[] = {
    {.file = "A:DISKDRVE", .use = "its first line is the letter of the support drive"},
    {.file = "support:NAME.CDE", .use = "the category file: how many categories, and their labels"},
    {.file = "drive:NAME.CTD",
     .use = "one or more category totals files that LBKINDS wrote: category subtotals and the "
            "report period"},
};

// A chart broken off by an error can replace the file too, since keepBrokenChart closes it with
// the lines written so far.
constexpr lb::FileUse kWrites[] = {
    {.file = "chart:NAME.CRT",
     .use = "the chart as drawn on the screen, named after the totals file named last; replaced "
            "by each chart of that name"},
};

constexpr lb::ProgramDescription kDescription{
    .name = "LBGRAPH",
    .purpose = "the expense chart of one or more category totals files",
    .details =
        "Asks for the category file, one or more totals files with the symbols of their "
        "checks and deposits, the chart drive, a heading, a creation line and a legend; "
        "then draws a bar chart of the category subtotals on a stepped scale, to the "
        "screen and into the chart file at once, with the categories' letters below it. "
        "While the chart waits for its key, Up, Down, PgUp, PgDn, Home and End scroll it.",
    .reads = kReads,
    .writes = kWrites,
    .starts = "LBMENU (S at the chart menu), LB (M).",
};

}  // namespace

// startChartProgram loops without a return, so the normal way out is through the chart menu's
// exits.
int main(int argc, char** argv) { return lb::runProgramMain(argc, argv, kDescription, lb::startChartProgram); }
