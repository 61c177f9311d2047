// The error line: the not-on-disk message or the error and step numbers.
#include "shared/console/error_line.h"

#include "shared/console/plain_error.h"
#include "shared/number/number_text.h"

namespace lb {

std::string errorNumberLine(const LbError& error) {
  // numberItem brings a blank on each side of the number, and the literals add one more, which
  // makes the two blanks.
  return "*** ERROR NUMBER " + numberItem(number(error.errorNumber())) +
         " AT LINE NUMBER: " + numberItem(error.step()) + " ***";
}

void showErrorLine(ProgramContext& context, const LbError& error, std::string_view notOnDiskMessage,
                   std::string_view numberLine) {
  Console& console = context.console;
  console.clearScreen();
  // File not found replaces the whole number line, so the error and step numbers do not appear on
  // this line then.
  console.lineAt(15, error.errorNumber() == ErrorNumber::FileNotFound ? notOnDiskMessage : numberLine);
  context.notes.say(plainErrorLine(error, context.drives));
}

void showErrorLine(ProgramContext& context, const LbError& error, std::string_view notOnDiskMessage) {
  // The number line is formatted for every error, even when file not found leaves it unused.
  showErrorLine(context, error, notOnDiskMessage, errorNumberLine(error));
}

}  // namespace lb
