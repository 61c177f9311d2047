// File-name answers checked and folded, with the refusal screens they give.
#include "shared/console/name_answer.h"

namespace lb {

void showRefusal(Console& console, std::string_view message) {
  console.clearScreen();
  console.blankLine();
  console.lineAt(15, message);
  console.blankLine();
}

NameCheck checkNameAnswer(Console& console, std::string_view answer, std::size_t longest,
                          std::string_view noPeriodMessage) {
  // An empty answer returns before any screen call, so whatever is on display stays there.
  if (answer.empty()) return {NameAnswer::Empty, {}};
  if (answer.find('.') != std::string_view::npos) {
    showRefusal(console, noPeriodMessage);
    return {NameAnswer::Refused, {}};
  }
  // `longest` itself still passes: with 8, a name of eight characters is accepted and one of nine
  // is refused.
  if (answer.size() > longest) {
    showRefusal(console, kTooLongMessage);
    return {NameAnswer::Refused, {}};
  }
  return {NameAnswer::Accepted, foldUpper(answer)};
}

}  // namespace lb
