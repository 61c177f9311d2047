// Loading the category texts of a category file and looking them up by category code.
#include "shared/data/category_table.h"

#include <algorithm>
#include <utility>

namespace lb {

// Walks three-line entries from wherever the input stands; counting uses up lines too, so a later
// read on the same input carries on where the count stopped. load gathers its texts in a separate
// vector first, so a read that throws has not touched the table. Lookups then serve the kept texts
// by code.
void CategoryTable::load(LineInput& input, Field field) {
  std::vector<std::string> texts = readEntryLines(input, static_cast<int>(texts_.size()), field);
  std::move(texts.begin(), texts.end(), texts_.begin());
}

std::string CategoryTable::lookup(int code) const { return text(code); }

const std::string& CategoryTable::text(int code) const {
  static const std::string kNone;
  // Code 71 reads index 70; 0 and 72 get the shared empty string, static so that the reference
  // outlives the call.
  if (code < 1 || code > static_cast<int>(texts_.size())) return kNone;
  return texts_[static_cast<std::size_t>(code - 1)];
}

int countCategories(LineInput& input) {
  int count = 0;
  while (count < kMostCategories) {
    const std::string label = input.readLine();
    if (!label.empty() && label.front() == '|') break;
    input.readLine();
    input.readLine();
    ++count;
  }
  return count;
}

std::vector<std::string> readEntryLines(LineInput& input, int count, CategoryTable::Field field) {
  std::vector<std::string> texts;
  // A negative count cast to size_t would ask for a huge reserve; taken as 0, it gives an empty
  // result.
  texts.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int k = 0; k < count; ++k) {
    std::string label = input.readLine();
    std::string name = input.readLine();
    input.readLine();  // the third line of an entry is not used
    texts.push_back(field == CategoryTable::Field::Label ? std::move(label) : std::move(name));
  }
  return texts;
}

std::vector<std::string> readLabels(LineInput& input, int count) {
  return readEntryLines(input, count, CategoryTable::Field::Label);
}

}  // namespace lb
