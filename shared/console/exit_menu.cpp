// The exit menu: its lines, then one key that proceeds, ends or starts another program.
#include "shared/console/exit_menu.h"

#include "platform/error.h"

namespace lb {

void showExitMenu(Console& console, ProgramStarter& programs, const ExitMenuLayout& layout, int startStep,
                  std::optional<Key> firstKey) {
  for (int i = 0; i < layout.blankLinesBefore; ++i) console.blankLine();
  console.lineAt(15, "M  To Return To The MAIN Menu");
  console.lineAt(15, "S  To Return To The SORT Menu");
  console.lineAt(15, "X  To EXIT To The Operating System");
  if (layout.blankBeforeProceed) console.blankLine();
  console.lineAt(15, layout.proceedLine);
  console.blankLine();
  console.tab(16);
  for (;;) {
    // A key handed in as firstKey is used for one pass only. Without the reset below, an ignored
    // first key would be taken again on each pass and the loop would never reach readKey.
    const Key key = firstKey ? *firstKey : console.readKey();
    firstKey.reset();
    if (key == keys::Enter) {
      console.clearScreen();
      return;
    }
    // foldedKey gives 0 for a key that is no character, so such a key matches no letter below and
    // the loop waits again.
    const char folded = foldedKey(key);
    if (folded == 'X') {
      console.clearScreen();
      throw ProgramExit{0};
    }
    if (folded == 'S' || folded == 'M') {
      console.clearScreen();
      atStep(startStep, [&] { programs.start(folded == 'S' ? "LBMENU" : "LB"); });
    }
  }
}

}  // namespace lb
