// The sort request: the one-line parameter text for the sort engine, built and checked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lb {

inline constexpr const char* kParameterFileName = "$$$$$$$$.PRM";
inline constexpr const char* kSortedListName = "NEWSORT";

// "2\A\" rd "\" regd "\" NAME ".LBD\" rd "\NEWSORT\0\53\N\N\" rd "\" keyText
std::string buildSortRequest(char reportDrive, char registerDrive, std::string_view registerName,
                             std::string_view keyText);

// One key group: 1-based first byte, length, and the type A (text), D (MBF double), I (16-bit).
struct SortKey {
  int position = 0;
  int length = 0;
  char type = 'A';
};

// A request as the engine relies on it.
struct ParsedSortRequest {
  char workDrive = 'A';
  char inputDrive = 'A';
  std::string inputName;  // "HOUSE.LBD"
  char outputDrive = 'A';
  std::string outputName;  // "NEWSORT"
  int recordLength = 0;
  std::vector<SortKey> keys;
};

// Checks every item: drives A to L, single 8.3 names, record length 53, one to three
// keys inside the record with widths that fit their types, output not the input, the
// fixed items and tail. On failure: nullopt and `why` says what is wrong.
std::optional<ParsedSortRequest> parseSortRequest(std::string_view line, std::string* why);

}  // namespace lb
