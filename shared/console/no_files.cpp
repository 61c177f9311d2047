// Listings that end in the no-files path, and the no-files screen.
#include "shared/console/no_files.h"

#include "platform/error.h"

namespace lb {

void listFilesOrNoFiles(Console& console, Drives& drives, char drive, std::string_view pattern, int startColumn) {
  // Only LbError is turned into NoFilesListed, and its number and text are dropped; other
  // exceptions pass through.
  try {
    console.listFiles(drives, drive, pattern, startColumn);
  } catch (const LbError&) {
    throw NoFilesListed{};
  }
}

void listFilesOrNoneFound(Console& console, Drives& drives, char drive, std::string_view pattern, int startColumn,
                          int step) {
  try {
    console.listFiles(drives, drive, pattern, startColumn);
  } catch (const LbError& e) {
    // Console::listFiles throws FileNotFound for an empty list of names, so the number is what
    // tells a listing without matches from one that failed.
    if (e.errorNumber() == ErrorNumber::FileNotFound) throw NoFilesListed{};
    throw e.atStep(step);
  }
}

void showNoFiles(Console& console, std::string_view message, bool blankAfter) {
  console.clearScreen();
  console.blankLine();
  console.lineAt(15, message);
  if (blankAfter) console.blankLine();
}

}  // namespace lb
