// The category totals file (.CTD): category subtotals and the report period, written and read.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/drives.h"

namespace lb {

// The code of the pair that ends the entries, and the filler that completes that pair.
inline constexpr int kCategoryTotalsEndMarker = 72;
inline constexpr int kCategoryTotalsFiller = 73;

// The totals file of a register: drive:NAME.CTD (B and HOUSE give B:HOUSE.CTD).
DosPath categoryTotalsPath(char drive, std::string_view name);

// The file's text is made here only, whoever writes it.
// One category's entry: the code line and the subtotal line, number items ended by
// CR LF (" 3 ", "-40 "). Nothing for code 72: every reader would take it for the end
// marker and lose the categories behind it and the period (the chart has no column
// for 72 either).
std::string categoryTotalEntry(int code, long double subtotal);
// The trailer: "72", "73", the two dates exactly as given, "X", each ended by CR LF.
std::string categoryTotalsTrailer(std::string_view startDate, std::string_view endDate);

// Writes one report's totals file: one entry (code line, subtotal line, each a number
// item such as " 3 " and "-40 ") per category, then the trailer "72", "73", the
// starting date, the ending date and "X". Lines end with CR LF.
class CategoryTotalsWriter {
 public:
  // Creates the register's totals file afresh on its drive (an older one is replaced).
  // The error of a drive that cannot take it (not ready, write-protected, full, a bad
  // name) is thrown from here.
  CategoryTotalsWriter(Drives& drives, char registerDrive, std::string_view registerName);

  // One category's entry, the subtotal with its sign (none for code 72).
  void writeCategoryTotal(int code, long double subtotal);
  // The trailer; the dates are written exactly as given.
  void finishCategoryTotals(std::string_view startDate, std::string_view endDate);
  // Flushes, syncs and closes: the file is complete on the disk. A second close does
  // nothing; writing after the close is a bad file number (52).
  void close();

  const DosPath& path() const { return path_; }

 private:
  TextOutput& output();

  DosPath path_;
  std::unique_ptr<TextOutput> out_;
};

// Reads a totals file item by item: each line whole, blanks included, as line files
// are read. What the pairs and the marker mean to a chart is the chart's own.
class CategoryTotalsReader {
 public:
  // Opens drive:NAME.CTD; missing: file not found (53).
  CategoryTotalsReader(Drives& drives, char drive, std::string_view name);

  // The next line; nullopt at the end of the file. A failing read throws its error.
  std::optional<std::string> nextItem();
  void close();

 private:
  std::unique_ptr<LineInput> in_;
};

// An item read as a number: leading blanks, sign, digits, point and fraction, and an
// exponent; a text without a number reads as 0 (" 120.5 " gives 120.5, "1E4" gives
// 10000, "X" gives 0).
long double categoryTotalsNumber(std::string_view item);
// True when the item reads as the end marker 72 (" 72 " and "72" both do).
bool isCategoryTotalsEndMarker(std::string_view item);

}  // namespace lb
