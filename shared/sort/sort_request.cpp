// The sort request: building the parameter text and checking every item the engine relies on.
#include "shared/sort/sort_request.h"

#include <array>
#include <charconv>
#include <cstddef>

#include "platform/drives.h"

namespace lb {

namespace {

// The same 53 is written out in the item 9 check, in the text buildSortRequest makes and in the
// key messages, so a change here has to be made in those places too.
constexpr int kRegisterRecordLength = 53;
constexpr std::size_t kMostKeys = 3;
// Items are indexed from 0, so this is also the index of the first key item.
constexpr std::size_t kItemsBeforeKeys = 12;
constexpr std::size_t kItemsPerKey = 4;
constexpr std::array<std::string_view, 8> kTail = {"N", "D", "1", "8", "D", "L", "1", "0"};

// The views point into `line`, so its text must outlive them. Empty pieces are kept: an empty line
// gives one empty item, and a trailing backslash adds an empty item at the end, which makes the
// tail one item too long.
std::vector<std::string_view> splitItems(std::string_view line) {
  std::vector<std::string_view> items;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find('\\', start);
    if (end == std::string_view::npos) {
      items.push_back(line.substr(start));
      return items;
    }
    items.push_back(line.substr(start, end - start));
    start = end + 1;
  }
}

// A drive item: one upper-case letter A to L.
std::optional<char> driveItem(std::string_view item) {
  if (item.size() != 1 || item[0] < 'A' || item[0] > 'L') return std::nullopt;
  return item[0];
}

// A whole number written with digits only.
std::optional<int> countItem(std::string_view item) {
  // Five digits reach 99999 at most, which fits the int, so the conversion below cannot overflow
  // and its result needs no check. Leading zeros pass: "008" gives 8.
  if (item.empty() || item.size() > 5) return std::nullopt;
  for (const char c : item) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int value = 0;
  std::from_chars(item.data(), item.data() + item.size(), value);
  return value;
}

// One DOS file name; the input's must have an extension (NAME.LBD).
bool isDosName(std::string_view name, bool extensionRequired) {
  if (extensionRequired && name.find('.') == std::string_view::npos) return false;
  return isShortDosName(name);
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Only the letters a to z are folded, so "NewSort" equals "NEWSORT" while other characters must
// match exactly.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

// The four items of key group `keyNumber` (from 1), starting at item index `first`.
std::optional<SortKey> keyGroup(const std::vector<std::string_view>& items, std::size_t first, std::size_t keyNumber,
                                std::string* why) {
  const auto fail = [&](const std::string& reason) -> std::optional<SortKey> {
    *why = "key " + std::to_string(keyNumber) + ": " + reason;
    return std::nullopt;
  };
  // The four items are indexed without a bounds check; readKeys makes sure they exist before it
  // calls.
  const std::optional<int> position = countItem(items[first]);
  if (!position || *position < 1 || *position > kRegisterRecordLength) {
    return fail("position \"" + std::string(items[first]) + "\" is not 1 to 53");
  }
  const std::optional<int> length = countItem(items[first + 1]);
  if (!length || *length < 1) {
    return fail("length \"" + std::string(items[first + 1]) + "\" is not a whole number from 1");
  }
  // The last byte of the key must lie inside the record: position 46 with length 8 ends at byte 53
  // and passes, position 47 ends at 54 and fails.
  if (*position + *length - 1 > kRegisterRecordLength) {
    return fail("reaches past byte 53 of the record");
  }
  if (items[first + 2] != "A") return fail("order \"" + std::string(items[first + 2]) + "\" is not A");
  const std::string_view type = items[first + 3];
  if (type != "A" && type != "D" && type != "I") {
    return fail("type \"" + std::string(type) + "\" is not A, D or I");
  }
  if (type == "D" && *length != 8) return fail("an MBF double key must be 8 bytes long");
  if (type == "I" && *length != 2) return fail("an integer key must be 2 bytes long");
  return SortKey{*position, *length, type[0]};
}

// The key groups from item 13 on, up to the "0" that ends them; `next` is the item after it.
bool readKeys(const std::vector<std::string_view>& items, std::vector<SortKey>& keys, std::size_t& next,
              std::string* why) {
  std::size_t at = kItemsBeforeKeys;
  // "0" ends the list only where a group would start; inside a group it is read as that group's
  // item. With one group, "1\8\A\A\0", the index goes from 12 to 16 and stops there.
  while (at < items.size() && items[at] != "0") {
    if (keys.size() == kMostKeys) {
      *why = "more than 3 key groups";
      return false;
    }
    // keyGroup relies on this check, since it reads all four items of the group.
    if (at + kItemsPerKey > items.size()) {
      *why = "the key list ends inside a key group";
      return false;
    }
    const std::optional<SortKey> key = keyGroup(items, at, keys.size() + 1, why);
    if (!key) return false;
    keys.push_back(*key);
    at += kItemsPerKey;
  }
  // The items ran out exactly at the end of a group, or the loop would have returned earlier.
  if (at >= items.size()) {
    *why = "the key list is not ended by \"0\"";
    return false;
  }
  if (keys.empty()) {
    *why = "no key group";
    return false;
  }
  // When "0" is the last item, this equals the item count, and readTail then sees no items left.
  next = at + 1;
  return true;
}

bool readTail(const std::vector<std::string_view>& items, std::size_t next, std::string* why) {
  // `next` must not be past the end, or the unsigned subtraction would wrap. Comparing exact
  // counts refuses extra items as well as missing ones.
  if (items.size() - next != kTail.size()) {
    *why = "the items after the key list are not N\\D\\1\\8\\D\\L\\1\\0";
    return false;
  }
  for (std::size_t i = 0; i < kTail.size(); ++i) {
    if (items[next + i] != kTail[i]) {
      *why = "the items after the key list are not N\\D\\1\\8\\D\\L\\1\\0";
      return false;
    }
  }
  return true;
}

// Needs at least 12 items, which parseSortRequest checks first. The request is filled only after
// every check here has passed.
bool readFixedItems(const std::vector<std::string_view>& items, ParsedSortRequest& request, std::string* why) {
  // Messages count items from 1, while the code indexes them from 0.
  const auto fail = [&](std::size_t item, const std::string& reason) {
    *why = "item " + std::to_string(item + 1) + " \"" + std::string(items[item]) + "\": " + reason;
    return false;
  };
  if (items[0] != "2") return fail(0, "must be 2");
  if (items[1] != "A") return fail(1, "must be A");
  const std::optional<char> work = driveItem(items[2]);
  if (!work) return fail(2, "not a drive A to L");
  const std::optional<char> input = driveItem(items[3]);
  if (!input) return fail(3, "not a drive A to L");
  if (!isDosName(items[4], true)) return fail(4, "not one file name NAME.EXT");
  const std::optional<char> output = driveItem(items[5]);
  if (!output) return fail(5, "not a drive A to L");
  if (!isDosName(items[6], false)) return fail(6, "not one file name");
  if (items[7] != "0") return fail(7, "must be 0");
  if (items[8] != "53") return fail(8, "the record length must be 53");
  if (items[9] != "N") return fail(9, "must be N");
  if (items[10] != "N") return fail(10, "must be N");
  // Only the range of this drive is checked; the request has no field for it.
  if (!driveItem(items[11])) return fail(11, "not a drive A to L");
  request.workDrive = *work;
  request.inputDrive = *input;
  request.inputName = std::string(items[4]);
  request.outputDrive = *output;
  request.outputName = std::string(items[6]);
  request.recordLength = kRegisterRecordLength;
  return true;
}

}  // namespace

// Nothing is checked here. `registerName` comes without its extension, and `keyText` must bring
// the key groups, the "0" that ends them and the tail. Report drive B, register drive C and HOUSE
// give "2\A\B\C\HOUSE.LBD\B\NEWSORT\0\53\N\N\B\" followed by `keyText`.
std::string buildSortRequest(char reportDrive, char registerDrive, std::string_view registerName,
                             std::string_view keyText) {
  const std::string report(1, reportDrive);
  std::string text = "2\\A\\" + report + "\\" + std::string(1, registerDrive) + "\\";
  text += registerName;
  text += ".LBD\\" + report + "\\" + kSortedListName + "\\0\\53\\N\\N\\" + report + "\\";
  text += keyText;
  return text;
}

std::optional<ParsedSortRequest> parseSortRequest(std::string_view line, std::string* why) {
  std::string ignored;
  // A caller may pass null when the reason is not wanted; the helpers write through `why` without
  // testing it.
  if (why == nullptr) why = &ignored;
  const std::vector<std::string_view> items = splitItems(line);
  // At least 13 items are needed, so readFixedItems can index the first twelve freely and readKeys
  // has an item to start on.
  if (items.size() <= kItemsBeforeKeys) {
    *why = "only " + std::to_string(items.size()) + " items";
    return std::nullopt;
  }
  ParsedSortRequest request;
  if (!readFixedItems(items, request, why)) return std::nullopt;
  std::size_t next = 0;
  if (!readKeys(items, request.keys, next, why)) return std::nullopt;
  if (!readTail(items, next, why)) return std::nullopt;
  // Drives are already known to be upper-case letters, so a plain comparison is enough for them;
  // the names may differ in case and still mean the same DOS file.
  if (request.outputDrive == request.inputDrive && sameName(request.outputName, request.inputName)) {
    *why = "the output file is the input file";
    return std::nullopt;
  }
  return request;
}

}  // namespace lb
