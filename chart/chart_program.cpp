// The program's start, the chart start and menu, and where each error goes back to.
#include "chart/chart_program.h"

#include <functional>

#include "chart/chart_steps.h"
#include "chart/chart_texts.h"
#include "platform/error.h"
#include "shared/console/error_line.h"
#include "shared/console/exit_menu.h"
#include "shared/console/no_files.h"
#include "shared/data/support_files.h"

namespace lb {

namespace {

void readDriveFile(ChartSession& s) {
  try {
    s.run.supportDrive = atStep(chart_step::kReadDriveFile, [&] { return readSupportDrive(s.drives()); });
  } catch (const LbError&) {
    s.run.supportDrive.clear();
    s.console().clearScreen();
    s.console().lineAt(1, kChartTexts.driveLetterNotFound);
  }
}

// A message, then the chart menu; a start that fails there shows its own error line
// and the menu again. Returns on Enter.
void messageThenMenu(ChartSession& s, std::function<void()> message) {
  for (;;) {
    message();
    try {
      showChartMenu(s);
      return;
    } catch (const LbError& e) {
      message = [&s, e] { showErrorLine(s.context, e, kChartTexts.notOnDisk); };
    }
  }
}

// A chart broken off by an error keeps the lines written so far: its file is put in
// place before the error is shown. Should that fail too, the older chart file stands;
// the error the user sees is the first one.
void keepBrokenChart(ChartSession& s) {
  std::unique_ptr<TextOutput> broken = std::move(s.chartFile);
  if (!broken) return;
  try {
    broken->close();
  } catch (const LbError&) {  // NOLINT(bugprone-empty-catch): the first error is the one reported
  }
}

}  // namespace

void showChartMenu(ChartSession& s) {
  std::optional<Key> held = s.heldKey;
  s.heldKey.reset();
  showExitMenu(s.console(), s.context.programs, kChartTexts.menu, chart_step::kMenuStart, held);
}

void startChart(ChartSession& s) {
  ChartRun& run = s.run;
  run.entries.clear();
  run.filesRead = 0;
  // A chart of files without a trailer names no period, not the last chart's.
  run.periodStart.clear();
  run.periodEnd.clear();
  Console& console = s.console();
  console.clearScreen();
  console.blankLine();
  console.lineAt(15, kChartTexts.introduction);
  console.lineAt(29, kChartTexts.introductionTitle);
  showChartMenu(s);
  askChartQuestions(s);
  writeChart(s);
}

void startChartProgram(ProgramContext& context) {
  ChartSession s{.context = context, .run = {}, .chartFile = {}, .heldKey = {}};
  Console& console = s.console();
  console.clearScreen();
  console.lineAt(1, kChartTexts.banner);
  for (int i = 0; i < 10; ++i) console.blankLine();
  readDriveFile(s);
  for (;;) {
    try {
      startChart(s);
      continue;
    } catch (const TooManyEntries&) {
      messageThenMenu(s, [&] {
        console.clearScreen();
        console.blankLine();
        console.lineAt(15, kChartTexts.tooManyEntries);
      });
    } catch (const NoFilesListed&) {
      messageThenMenu(s, [&] { showNoFiles(console, kChartTexts.noFiles, false); });
    } catch (const LbError& e) {
      keepBrokenChart(s);
      messageThenMenu(s, [&] { showErrorLine(s.context, e, kChartTexts.notOnDisk); });
    }
  }
}

}  // namespace lb
