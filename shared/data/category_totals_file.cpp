// Writing and reading the category totals file.
#include "shared/data/category_totals_file.h"

#include <string>
#include <utility>

#include "platform/error.h"
#include "shared/number/number_scan.h"
#include "shared/number/number_text.h"

namespace lb {

// Turns category subtotals into the lines of a text file and hands such lines back one at a time.
// The writer opens its output on construction and expects the entries, then one trailer, then
// close; it does not check that order. The reader returns raw lines, which its caller interprets
// with the number and marker functions at the end.
DosPath categoryTotalsPath(char drive, std::string_view name) { return DosPath{drive, std::string(name) + ".CTD"}; }

// out_ is opened from path_, so path_ must stay declared before out_ in the class.
CategoryTotalsWriter::CategoryTotalsWriter(Drives& drives, char registerDrive, std::string_view registerName)
    : path_(categoryTotalsPath(registerDrive, registerName)), out_(drives.createText(path_)) {}

TextOutput& CategoryTotalsWriter::output() {
  if (!out_) throw LbError(ErrorNumber::BadFileNumber, path_.text() + " is closed");
  return *out_;
}

std::string categoryTotalEntry(int code, long double subtotal) {
  std::string entry;
  if (code == kCategoryTotalsEndMarker) return entry;
  appendNumberItem(entry, code);
  entry += "\r\n";
  appendNumberItem(entry, subtotal);
  entry += "\r\n";
  return entry;
}

std::string categoryTotalsTrailer(std::string_view startDate, std::string_view endDate) {
  // The marker goes out without the blanks of a number item; a reader comparing numbers sees 72
  // either way.
  std::string trailer =
      std::to_string(kCategoryTotalsEndMarker) + "\r\n" + std::to_string(kCategoryTotalsFiller) + "\r\n";
  trailer.append(startDate).append("\r\n");
  trailer.append(endDate).append("\r\nX\r\n");
  return trailer;
}

void CategoryTotalsWriter::writeCategoryTotal(int code, long double subtotal) {
  // Fetched before the entry is made, so a closed writer throws even for code 72, which writes
  // nothing.
  TextOutput& out = output();
  const std::string entry = categoryTotalEntry(code, subtotal);
  if (!entry.empty()) out.write(entry);
}

void CategoryTotalsWriter::finishCategoryTotals(std::string_view startDate, std::string_view endDate) {
  output().write(categoryTotalsTrailer(startDate, endDate));
}

void CategoryTotalsWriter::close() {
  if (!out_) return;
  // Dropped first, so that a close that fails is not tried again by a later close.
  std::unique_ptr<TextOutput> out = std::move(out_);
  out->close();
}

CategoryTotalsReader::CategoryTotalsReader(Drives& drives, char drive, std::string_view name)
    : in_(drives.openLineInput(categoryTotalsPath(drive, name))) {}

std::optional<std::string> CategoryTotalsReader::nextItem() {
  // Asking first turns the end of the file into nullopt instead of a read past the end.
  if (in_->atEnd()) return std::nullopt;
  return in_->readLine();
}

void CategoryTotalsReader::close() { in_->close(); }

long double categoryTotalsNumber(std::string_view item) { return leadingNumberWithExponent(item); }

// A subtotal of 72 passes as well, so only the code line of a pair may be tested with this.
bool isCategoryTotalsEndMarker(std::string_view item) { return categoryTotalsNumber(item) == kCategoryTotalsEndMarker; }

}  // namespace lb
