// The report menu: draw, wait for a key from the table, start its program.
#include "menu/report_menu.h"

#include "menu/menu_texts.h"
#include "platform/error.h"
#include "shared/console/error_line.h"
#include "shared/number/number_text.h"

namespace lb {
namespace {

// Runs the menu as a loop: draw the lines, wait for a key that has an entry, then start that
// entry's program or return. Both key tables drive the drawing and the lookup, so a new entry
// needs no change here. The banner and title are drawn once, before the loop.
constexpr int kStartStep = 40;

void showMenuLines(Console& console) {
  console.lineAt(15, kMenuPrompt);
  for (int i = 0; i < 3; ++i) console.blankLine();
  for (const MenuEntry& e : kReportEntries) console.lineAt(15, e.line);
  console.blankLine();
  console.blankLine();
  for (const MenuEntry& e : kLeaveEntries) console.lineAt(15, e.line);
  console.tab(16);
}

// The pointer leads into a constant table, so it stays valid after the return; nullptr means the
// key has no entry.
const MenuEntry* findEntry(Key key) {
  const char folded = foldedKey(key);
  if (folded == 0) return nullptr;
  for (const MenuEntry& e : kReportEntries) {
    if (e.key == folded) return &e;
  }
  for (const MenuEntry& e : kLeaveEntries) {
    if (e.key == folded) return &e;
  }
  return nullptr;
}

const MenuEntry& waitForEntry(Console& console) {
  for (;;) {
    // Other keys are dropped without a redraw.
    if (const MenuEntry* e = findEntry(console.readKey())) return *e;
  }
}

// The menu's own error-number line: "*** ERROR #  61  AT LINE NUMBER  40  ***".
std::string menuErrorLine(const LbError& error) {
  return "*** ERROR # " + numberItem(number(error.errorNumber())) + " AT LINE NUMBER " + numberItem(error.step()) +
         " ***";
}

}  // namespace

void runReportMenu(ProgramContext& context) {
  Console& console = context.console;
  console.clearScreen();
  console.lineAt(1, kMenuBanner);
  for (int i = 0; i < 10; ++i) console.blankLine();
  console.lineAt(15, kMenuTitle);
  for (;;) {
    showMenuLines(console);
    const MenuEntry& entry = waitForEntry(console);
    console.clearScreen();
    // Must come before the start below, since the X entry has no program name to pass.
    if (entry.program == nullptr) return;
    try {
      atStep(kStartStep, [&] { context.programs.start(entry.program); });
    } catch (const LbError& e) {
      // An LbError ends only this attempt: its line is shown and the loop draws the menu lines
      // again.
      showErrorLine(context, e, kProgramNotOnDisk, menuErrorLine(e));
    }
  }
}

}  // namespace lb
