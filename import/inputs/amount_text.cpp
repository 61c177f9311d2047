// Amounts read exactly to the cent.
#include "import/inputs/amount_text.h"

#include <algorithm>
#include <string>

#include "import/inputs/field_text.h"

namespace lb::importing {
namespace {

// Turns an amount's text into a whole number of cents by string and integer work alone, so no
// floating-point rounding enters. The text is peeled from outside in: blanks, currency,
// parentheses, sign, then currency again. What remains is split at the decimal mark, and the part
// before it is checked for its grouping. Anything left over that is not a digit or a well-placed
// separator makes the result none.
constexpr int kMostIntegerDigits = 13;

// "1,234" or "1234": the digits, when every separator stands before a group of three.
std::optional<std::string> integerDigits(std::string_view text, char separator) {
  // An empty text gives empty digits, not none, which lets ".50" through; the caller refuses the
  // case where both parts are empty.
  std::string digits;
  int sinceSeparator = -1;  // -1: no separator seen yet
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digits += c;
      if (sinceSeparator >= 0) ++sinceSeparator;
    } else if (c == separator && !digits.empty() && (sinceSeparator < 0 || sinceSeparator == 3)) {
      // The first group may hold one to three digits: "1234,567" stops here, while "12,34" fails
      // at the end with only two digits after its separator.
      if (sinceSeparator < 0 && digits.size() > 3) return std::nullopt;
      sinceSeparator = 0;
    } else {
      return std::nullopt;
    }
  }
  if (sinceSeparator >= 0 && sinceSeparator != 3) return std::nullopt;
  return digits;
}

// The text without a currency sign or code before or after the number ("$", "EUR", "€").
std::string_view withoutCurrency(std::string_view text) {
  // The longer signs come first; otherwise "12 US$" would lose only its "$" and keep "US".
  static constexpr std::string_view kSigns[] = {"US$", "CA$", "$", "\xE2\x82\xAC", "\xC2\xA3", "\xC2\xA5"};
  const auto isCode = [](std::string_view t) {
    return t.size() == 3 && std::all_of(t.begin(), t.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  };
  for (std::string_view sign : kSigns) {
    if (text.starts_with(sign)) return trimmedView(text.substr(sign.size()));
    if (text.ends_with(sign)) return trimmedView(text.substr(0, text.size() - sign.size()));
  }
  if (text.size() > 3 && isCode(text.substr(0, 3))) return trimmedView(text.substr(3));
  if (text.size() > 3 && isCode(text.substr(text.size() - 3))) return trimmedView(text.substr(0, text.size() - 3));
  return text;
}

// A no-break space (U+00A0, U+202F) between the thousands, as a blank.
std::string_view plainBlanks(std::string_view text, std::string& room) {
  if (text.find('\xC2') == std::string_view::npos && text.find('\xE2') == std::string_view::npos) return text;
  room.assign(text);
  for (std::string_view wide : {std::string_view("\xC2\xA0"), std::string_view("\xE2\x80\xAF")}) {
    for (std::size_t at = room.find(wide); at != std::string::npos; at = room.find(wide, at))
      room.replace(at, wide.size(), " ");
  }
  // The view points into the caller's string, which must outlive it and stay unchanged.
  return room;
}

}  // namespace

std::optional<Cents> readCents(std::string_view text, bool decimalComma) {
  std::string room;
  text = withoutCurrency(trimmedView(plainBlanks(text, room)));
  bool negative = false;
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    negative = true;
    text = trimmedView(text.substr(1, text.size() - 2));
  }
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    // The sign flips what the parentheses set, so "(-5.00)" comes out as 500.
    negative = negative != (text.front() == '-');
    text = trimmedView(text.substr(1));
  } else if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
    negative = negative != (text.back() == '-');
    text = trimmedView(text.substr(0, text.size() - 1));
  }
  // In "-$12.50" or "($12.50)" the currency is reached only now that the sign or parentheses are
  // off.
  text = withoutCurrency(text);
  if (!text.empty() && (text.front() == '-' || text.front() == '+') && !negative) {
    negative = text.front() == '-';  // "$-12.50", as ledgers write a negative dollar amount
    text = text.substr(1);
  }
  const char point = decimalComma ? ',' : '.';
  const std::size_t at = text.find(point);
  std::string_view whole = text.substr(0, at);
  std::string_view fraction = at == std::string_view::npos ? std::string_view{} : text.substr(at + 1);
  if (at != std::string_view::npos && fraction.empty() && whole.empty()) return std::nullopt;
  std::optional<std::string> digits = integerDigits(whole, decimalComma ? '.' : ',');
  // One separator serves the whole number: "1 234 567" reads, "1.234 567" does not.
  if (!digits && decimalComma) digits = integerDigits(whole, ' ');
  if (!digits || fraction.size() > 2) return std::nullopt;
  if (digits->empty() && fraction.empty()) return std::nullopt;
  for (char c : fraction) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::size_t first = digits->find_first_not_of('0');
  // Leading zeros do not count; 13 digits and two for the cents stay far inside 64 bits.
  if (first != std::string::npos && digits->size() - first > kMostIntegerDigits) return std::nullopt;
  std::int64_t cents = 0;
  for (char c : *digits) cents = cents * 10 + (c - '0');
  // A missing decimal counts as zero: "12.5" goes 12, 125, 1250.
  for (std::size_t i = 0; i < 2; ++i) cents = cents * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
  return Cents{negative ? -cents : cents};
}

}  // namespace lb::importing
