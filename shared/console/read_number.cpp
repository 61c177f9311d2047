// The numeric answer: one number on the line, or "?Redo from start".
#include <charconv>
#include <string>
#include <system_error>

#include "shared/console/console.h"

namespace lb {

namespace {

// `value` means something only with Number; the other two kinds leave it at 0.
struct NumberAnswer {
  enum Kind { Number, TooLarge, NotANumber } kind;
  double value = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the form by hand, then gives std::from_chars a rewritten copy, since that takes neither a
// leading plus nor D as the exponent letter.
NumberAnswer parseNumberAnswer(std::string_view text, NumberForm form) {
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return std::string(text.substr(from, i - from));
  };

  skipBlanks();
  // A blank answer counts as the number 0, not as a mistake.
  if (i == text.size()) return {NumberAnswer::Number, 0};
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  const std::string whole = digits();
  std::string fraction;
  if (i < text.size() && text[i] == '.') {
    ++i;
    fraction = digits();
  }
  // One side of the point is enough: "5." and ".5" pass, "." and "-" do not.
  if (whole.empty() && fraction.empty()) return {NumberAnswer::NotANumber};
  bool exponentNegative = false;
  std::string exponent;
  // In the other form the letter stays unread, and the end test below refuses the answer.
  if (form == NumberForm::WithExponent && i < text.size() &&
      (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
    // May come back empty: "1E" is accepted and reads as 1, as the exponent is then left out.
    exponent = digits();
  }
  skipBlanks();
  if (i != text.size()) return {NumberAnswer::NotANumber};

  // For example "+.5D2" becomes "0.5e2", which is 50.
  std::string normal = (negative ? "-" : "") + (whole.empty() ? "0" : whole);
  if (!fraction.empty()) normal += "." + fraction;
  if (!exponent.empty()) normal += std::string("e") + (exponentNegative ? "-" : "") + exponent;
  double value = 0;
  const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (error == std::errc() && end == normal.data() + normal.size()) {
    return {NumberAnswer::Number, value};
  }
  // Out of range: too large, or too small (which is 0). The first significant digit's
  // power of ten tells which.
  const std::string mantissa = whole + fraction;
  const std::size_t first = mantissa.find_first_not_of('0');
  if (first == std::string::npos) return {NumberAnswer::Number, 0};
  // "12E400" gives 1, then 401 with its exponent: too large. ".001E-400" gives -3, then -403: it
  // reads as 0.
  long long power = static_cast<long long>(whole.size()) - 1 - static_cast<long long>(first);
  long long e = 0;
  // The cap keeps a long row of exponent digits from overflowing `e`.
  for (char c : exponent) e = std::min(e * 10 + (c - '0'), 1000000LL);
  power += exponentNegative ? -e : e;
  if (power >= 0) return {NumberAnswer::TooLarge};
  return {NumberAnswer::Number, 0};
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
