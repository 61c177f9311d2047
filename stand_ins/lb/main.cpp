// LB: a small main menu of the suite that starts the report menu or ends.
// Entering checks is not part of this reporting side.
#include "platform/error.h"
#include "shared/console/program_main.h"

namespace {

// Draws the menu on each turn of the outer loop and waits for an answer in the inner one. X is the
// only key that returns from here; R hands over to LBMENU.
void runMainMenu(lb::ProgramContext& context) {
  lb::Console& console = context.console;
  for (;;) {
    console.clearScreen();
    console.lineAt(1, "LB  Checkbook Main Menu");
    console.blankLine();
    console.blankLine();
    console.lineAt(15, "R  To Go To The REPORT Menu");
    console.lineAt(15, "X  To EXIT To The Operating System");
    console.blankLine();
    console.lineAt(15, "Entering checks is not part of this reporting side of");
    console.lineAt(15, "the suite; its registers are read, never changed.");
    console.blankLine();
    console.tab(16);
    // A key that is neither letter is dropped and the next one read, without drawing the menu
    // again; both letters count in either case.
    for (;;) {
      const lb::Key key = console.readKey();
      if (key == 'x' || key == 'X') {
        console.clearScreen();
        return;
      }
      if (key == 'r' || key == 'R') {
        console.clearScreen();
        try {
          // Only an LbError from the start is handled here; anything else it throws leaves the
          // menu and passes to the caller.
          context.programs.start("LBMENU");
        } catch (const lb::LbError&) {
          console.lineAt(15, "*** THAT PROGRAM IS NOT ON THIS DISK ***");
          console.blankLine();
        }
        break;
      }
    }
  }
}

constexpr lb::ProgramDescription kDescription{
    .name = "LB",
    .purpose = "a small main menu of the checkbook suite",
    .details =
        "R starts the report menu LBMENU, X ends. Entering checks is not part of this "
        "reporting side of the suite. LB reads and writes no file.",
    .starts = "LBMENU (R).",
};

}  // namespace

int main(int argc, char** argv) { return lb::runProgramMain(argc, argv, kDescription, runMainMenu); }
