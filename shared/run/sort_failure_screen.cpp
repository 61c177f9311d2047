// The loader's messages on the screen, one for each way a sort can fail.
#include "shared/run/sort_failure_screen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "shared/sort/sort_loader.h"

namespace lb {
namespace {

// Turns a failed sort into screen text and the end of the program. The failure's message picks a
// table entry, whose lines go to the screen and, joined, into the thrown ProgramExit;
// runSortOrExit returns only when runSort reports no failure.
struct SortMessageText {
  SortMessage message;
  std::array<std::string_view, 2> lines;  // a second line only where it is not empty
  bool endsWithNewLine;                   // the cursor left at the start of the next line
};

// The internal error must stay last, because textOf falls back to the last entry for a message the
// table lacks.
constexpr SortMessageText kSortMessages[] = {
    {SortMessage::EngineMissing, {"SORT.EXE is not on the default disk. Aborting."}, true},
    {SortMessage::NoRoomForSwapFile,
     {"There is no room in the data disk directory forthe temporary file.", "Aborting."},
     false},
    {SortMessage::DataDiskFull, {"Have run out of space on the data disk. Aborting."}, false},
    {SortMessage::JumpTableMissing,
     {"The file JMPTABLE is not present on the program disk.",
      "Please run the INSTALL program to put JMPTABLE on the program disk."},
     false},
    {SortMessage::JumpTableUnreadable,
     {"An error was encountered reading JMPTABLE. Please run INSTALL",
      "to ensure that a correct JMPTABLE is on the program disk."},
     false},
    {SortMessage::InternalError, {"LOADER internal error. Aborting."}, false},
};

const SortMessageText& textOf(SortMessage message) {
  for (const SortMessageText& text : kSortMessages) {
    if (text.message == message) return text;
  }
  return kSortMessages[std::size(kSortMessages) - 1];  // the internal error
}

[[noreturn]] void showAndExit(ConsoleDevice& console, SortMessage failure) {
  const SortMessageText& text = textOf(failure);
  std::string message;
  for (const std::string_view line : text.lines) {
    // A one-line entry leaves its second view empty; without this skip it would add a blank screen
    // line and a trailing space to the message.
    if (line.empty()) continue;
    console.screen().newLine();
    console.screen().write(line);
    // The space goes in only from the second line on: "...program disk. Please run...".
    if (!message.empty()) message += ' ';
    message += line;
  }
  if (text.endsWithNewLine) console.screen().newLine();
  throw ProgramExit{1, message};
}

}  // namespace

void runSortOrExit(ConsoleDevice& console, Drives& drives, ProgramStarter& programs, char reportDrive) {
  const std::optional<SortFailure> failed = runSort(drives, programs, reportDrive, [&console] { console.present(); });
  // An empty optional means success, and sortAndOpenFiles goes on to open the sorted list.
  if (failed) showAndExit(console, failed->message);
}

}  // namespace lb
