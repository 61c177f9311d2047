// LBGRAPH: the expense chart program, from its start to the chart menu's exits.
#pragma once

#include <memory>
#include <optional>

#include "shared/chart/chart_run.h"
#include "shared/console/program_main.h"

namespace lb {

// The program's state: its outside world, the chart run and the open chart file.
struct ChartSession {
  ProgramContext& context;
  ChartRun run;
  std::unique_ptr<TextOutput> chartFile;
  // The key that put the last chart away: the chart menu takes it first.
  std::optional<Key> heldKey;

  Console& console() { return context.console; }
  Drives& drives() { return context.drives; }
};

// The chart is too full: the chart start follows the message.
struct TooManyEntries {};

// Banner, DISKDRVE, then chart after chart; every error shows its message and the
// chart menu and goes back where it arose.
void startChartProgram(ProgramContext& context);

// One chart: entries and file count cleared, introduction and chart menu, the
// dialogue, the drawing.
void startChart(ChartSession& s);

// The chart menu at the cursor; returns only for Enter.
void showChartMenu(ChartSession& s);

// The questions from the category file to the legend, with the chart file created.
void askChartQuestions(ChartSession& s);

// Opens totalsDrive:totalsFileName.CTD, counts it in filesRead and reads it into the
// free slots; returns the slot of its first entry.
std::size_t readTotalsFile(ChartSession& s);

// Writes the chart to the screen and into the chart file, closes the file and keeps
// the chart on the screen until a key is pressed.
void writeChart(ChartSession& s);

}  // namespace lb
