// A register written as a plain-text accounting journal, one transaction per entry.
#include "tools/ledger_journal.h"

#include <cmath>
#include <cstdint>
#include <sstream>

#include "tools/host_output.h"

namespace lb::demo {

namespace {

// 2000 and 2024 are leap years, 2100 is not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table, so it must be 1 to 12 before this is called; journalDate checks
// that first.
int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Two characters of the stored date as a number; a blank counts as a leading zero.
int twoDigitField(const std::string& date, std::size_t at) {
  // " 7" gives 7, "7 " gives 70 and two blanks give 0. Places past the end of the date count as
  // blanks, and any other character gives -1.
  int value = 0;
  for (std::size_t i = at; i < at + 2; ++i) {
    const char c = i < date.size() ? date[i] : ' ';
    if (c == ' ') {
      value *= 10;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
    } else {
      return -1;
    }
  }
  return value;
}

std::string padded(int value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

// Stored YY-MM-DD as 20YY/MM/DD.
std::string journalDate(const std::string& date, std::size_t recordNumber) {
  const int year = twoDigitField(date, 0);
  const int month = twoDigitField(date, 3);
  const int day = twoDigitField(date, 6);
  // The order matters: daysInMonth is reached only with a month of 1 to 12. A blank month or day
  // reads as 0 and is refused, while a blank year reads as 2000.
  if (year < 0 || month < 1 || month > 12 || day < 1 || day > daysInMonth(2000 + year, month)) {
    throw ToolError("record " + std::to_string(recordNumber) + ": \"" + date +
                    "\" is not a date YY-MM-DD");
  }
  return padded(2000 + year, 4) + "/" + padded(month, 2) + "/" + padded(day, 2);
}

// Printable characters only, each run of blanks as one: the journal reads two blanks
// as the end of an account name and a line end as the end of a payee.
std::string journalWords(const std::string& text) {
  std::string words;
  for (char c : text) {
    // Bytes from 0x80 up fail this test whether char is signed or not, and so act as blanks.
    const bool printable = c > ' ' && c < 0x7F;
    if (printable) {
      // Blanks at the start add nothing because the result is still empty, and the one left at the
      // end is removed after the loop: "  AB   C " becomes "AB C".
      words += c;
    } else if (!words.empty() && words.back() != ' ') {
      words += ' ';
    }
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

std::string checkNumberText(long double number) {
  // Below 1e18 a whole number fits a long long and is written with all its digits. Others get up
  // to 15 significant digits, such as 101.5.
  if (number == std::floor(number) && number < 1e18L) {
    return std::to_string(static_cast<long long>(number));
  }
  std::ostringstream text;
  text.precision(15);
  text << static_cast<double>(number);
  return text.str();
}

// Rounding to whole cents before splitting lets the carry reach the dollars: 19.999 becomes 2000
// cents and "$20.00". The sign is written apart because the dollars of -0.50 are 0 and would lose
// it: "$-0.50".
std::string dollars(long double amount) {
  const long long cents = std::llround(amount * 100.0L);
  const long long magnitude = cents < 0 ? -cents : cents;
  return std::string(cents < 0 ? "$-" : "$") + std::to_string(magnitude / 100) + "." +
         padded(static_cast<int>(magnitude % 100), 2);
}

std::string expenseAccount(const CheckRecord& record, const CategoryTable* labels) {
  // The label is cleaned before the test for empty, so one made only of blanks also falls back to
  // the category number.
  const std::string label = labels ? journalWords(labels->lookup(record.categoryCode)) : "";
  return "Expenses:" + (label.empty() ? "Category" + std::to_string(record.categoryCode) : label);
}

std::string transaction(const CheckRecord& record, std::size_t recordNumber,
                        const CategoryTable* labels) {
  std::string text = journalDate(record.date, recordNumber);
  if (const auto check = decodeCheckNumber(record)) {
    text += " (" + checkNumberText(check->number) + ")";
  }
  const std::string payee = journalWords(record.payeeName);
  if (!payee.empty()) text += " " + payee;
  // The sign alone decides, so a zero amount goes to the expense account.
  const std::string account =
      record.amount < 0 ? std::string("Income:Deposits") : expenseAccount(record, labels);
  // The amount keeps its stored sign, and the last posting has none, so the journal works it out:
  // a deposit stored as -250 posts "$-250.00" to income and adds 250 to checking.
  text += "\n    " + account + "  " + dollars(record.amount) + "\n";
  text += "    Assets:Checking\n\n";
  return text;
}

}  // namespace

std::string journalText(const std::vector<CheckRecord>& entries, const CategoryTable* labels) {
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // One bad date throws out of the loop, so no partial journal is returned.
    text += transaction(entries[i], i + 1, labels);
  }
  return text;
}

}  // namespace lb::demo
