// The report drive, the destination question with its printer prompt, and the
// announcement of the report file.
#include "platform/error.h"
#include "shared/run/dialogue.h"
#include "shared/run/steps.h"
#include "shared/sort/sort_request.h"

namespace lb {
namespace {

// The report drive must be there when it is chosen: a drive whose directory is missing
// is a disk that is not ready (71), shown by the general error report as for every
// other drive, and not found out only when the sort loader cannot make its work file.
void checkReportDriveReady(ReportSession& s) {
  atStep(step::kCheckReportDrive, ErrorSubject::driveLetter(s.run.reportDrive), [&] {
    static_cast<void>(s.drives().exists(DosPath{s.run.reportDrive, kSortedListName}));
  });
}

}  // namespace
void askReportDrive(ReportSession& s) {
  Console& console = s.console();
  const ProgramTexts& t = s.texts;
  for (;;) {
    if (t.blankBeforeReportDrive) console.blankLine();
    console.lineAt(15, t.reportDriveQuestion);
    console.tab(16);
    for (;;) {
      const Key key = console.readKey();
      if (key == keys::Enter) {
        console.clearScreen();
        showReturnMenu(s);
        break;
      }
      const char letter = foldedKey(key);
      if (t.echoReportDrive) {
        console.zone();
        if (letter != 0) console.print(std::string(1, letter));
        console.endLine();
      }
      if (letter >= 'A' && letter <= 'L') {
        s.run.reportDrive = letter;
        checkReportDriveReady(s);
        return;
      }
      if (t.ignoreRefusedReportDrive) continue;
      showLine(console, t.reportDriveRefused);
      break;
    }
  }
}

Flow askDestination(ReportSession& s) {
  Console& console = s.console();
  const ProgramTexts& t = s.texts;
  for (;;) {
    showLine(console, t.destinationQuestion);
    const Key key = console.readKey();
    if (key == keys::Enter) {
      if (t.enterAtDestinationGoesBack) return Flow::Back;
      continue;
    }
    char chosen = isCharacter(key) ? static_cast<char>(key) : '?';
    if (chosen == 'p') chosen = 'P';
    console.tab(15);
    console.print(std::string(1, chosen));
    console.endLine();
    s.run.destination = chosen;
    if (chosen != 'P') {
      announceReportFile(s);
      return Flow::Next;
    }
    if (t.printerPrompt.clearFirst) console.clearScreen();
    if (t.printerPrompt.blankBefore) console.blankLine();
    console.tab(t.printerPrompt.column);
    console.print(t.printerPrompt.text);
    console.readLine();  // the user switches the printer on and presses Enter
    if (t.clearAfterPrinterPrompt) console.clearScreen();
    return Flow::Next;
  }
}

void announceReportFile(ReportSession& s) {
  const ScreenLine& a = s.texts.announcement;
  showLine(s.console(), ScreenLine{a.clearFirst, a.blankBefore, a.text + reportFilePath(s), a.column, false});
}

}  // namespace lb
