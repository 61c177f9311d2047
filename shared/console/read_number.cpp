// The numeric answer: one number on the line, or "?Redo from start".
#include <string>

#include "shared/console/console.h"
#include "shared/number/number_scan.h"

namespace lb {

namespace {

// `value` means something only with Number; the other two kinds leave it at 0.
struct NumberAnswer {
  enum Kind { Number, TooLarge, NotANumber } kind;
  double value = 0;
};

bool onlyBlanks(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// A line of blanks is 0; otherwise the line must hold one number and blanks around it.
NumberAnswer parseNumberAnswer(std::string_view text, NumberForm form) {
  if (onlyBlanks(text)) return {NumberAnswer::Number, 0};
  const ScannedNumber<double> number = scanNumber<double>(text, form);
  if (number.length == 0 || !onlyBlanks(text.substr(number.length))) return {NumberAnswer::NotANumber};
  if (number.range == NumberRange::TooLarge) return {NumberAnswer::TooLarge};
  if (number.range == NumberRange::TooSmall) return {NumberAnswer::Number, 0};
  return {NumberAnswer::Number, number.value};
}

}  // namespace

double Console::readNumber(std::string_view prompt, NumberForm form) {
  for (;;) {
    print(prompt);
    print("? ");
    const NumberAnswer answer = parseNumberAnswer(readLine(), form);
    if (answer.kind == NumberAnswer::Number) return answer.value;
    // The message needs a line of its own, so a line still open is ended first.
    if (column() != 1) endLine();
    if (answer.kind == NumberAnswer::TooLarge) lineAt(1, "Overflow");
    lineAt(1, "?Redo from start");
  }
}

}  // namespace lb
