// The M / S / X / Enter menu that ends every report and every chart: LB, LBMENU, the end.
#pragma once

#include <optional>
#include <string_view>

#include "platform/program_start.h"
#include "shared/console/console.h"

namespace lb {

// Where the menu's lines stand: the report programs put a blank line before the
// RETURN line, the chart puts two blank lines before the menu and none there.
struct ExitMenuLayout {
  int blankLinesBefore = 1;
  bool blankBeforeProceed = true;
  std::string_view proceedLine = "RETURN  To PROCEED";
};

// Draws the menu from the current line (the cursor then waits at column 16 after a
// blank line) and waits for a key. Enter clears the screen and returns. Folded: X
// clears the screen and ends the program (ProgramExit 0), S starts LBMENU and M
// starts LB, each after clearing the screen; a start that fails throws its error
// with `startStep`. Any other key is ignored. `firstKey`, a key already pressed
// (the one that put a chart away), is taken as the first key at the menu.
void showExitMenu(Console& console, ProgramStarter& programs, const ExitMenuLayout& layout, int startStep,
                  std::optional<Key> firstKey = std::nullopt);

}  // namespace lb
