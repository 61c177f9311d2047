// The sort request text: built from the run's drives and register, and checked item by item.
#include "shared/sort/sort_request.h"

#include <gtest/gtest.h>

#include <string>

namespace lb {
namespace {

// Checks the text of a sort request from both sides: buildSortRequest() must give an exact line,
// and parseSortRequest() must read it back or refuse it with a reason. The line is made of items
// parted by backslashes: twelve for the drives, names and fixed values, then one to three key
// groups of four, then a fixed tail. Most refused lines are a good line with one small change, so
// a refusal can be traced to the item changed.
constexpr const char* kCheckNumberKeys = "1\\8\\A\\D\\17\\19\\A\\A\\0\\N\\D\\1\\8\\D\\L\\1\\0";
constexpr const char* kExample =
    "2\\A\\C\\B\\HOME.LBD\\C\\NEWSORT\\0\\53\\N\\N\\C\\1\\8\\A\\D\\17\\19\\A\\A\\0\\N\\D\\1\\8\\D\\L\\1\\0";
// Ends with a backslash, and kTail begins with one, so the key groups between them are written
// without one at either end. The tail's first item, 0, ends the key list.
constexpr const char* kHead = "2\\A\\C\\B\\HOME.LBD\\C\\NEWSORT\\0\\53\\N\\N\\C\\";
constexpr const char* kTail = "\\0\\N\\D\\1\\8\\D\\L\\1\\0";

TEST(SortRequest, BuildsTheItemsInOrder) {
  // The first drive fills items 3, 6 and 12, the second fills item 4, and the name gains .LBD.
  // kCheckNumberKeys holds the tail as well as the keys.
  EXPECT_EQ(buildSortRequest('C', 'B', "HOME", kCheckNumberKeys), kExample);
  EXPECT_EQ(buildSortRequest('A', 'A', "X", "42\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0"),
            "2\\A\\A\\A\\X.LBD\\A\\NEWSORT\\0\\53\\N\\N\\A\\42\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0");
}

TEST(SortRequest, ParsesWhatItBuilds) {
  std::string why;
  const auto request = parseSortRequest(kExample, &why);
  ASSERT_TRUE(request) << why;
  EXPECT_EQ(request->workDrive, 'C');
  EXPECT_EQ(request->inputDrive, 'B');
  EXPECT_EQ(request->inputName, "HOME.LBD");
  EXPECT_EQ(request->outputDrive, 'C');
  EXPECT_EQ(request->outputName, "NEWSORT");
  EXPECT_EQ(request->recordLength, 53);
  // Stops here on a wrong count, since the checks below index both keys. Their positions stay
  // counted from 1, as in the text.
  ASSERT_EQ(request->keys.size(), 2u);
  EXPECT_EQ(request->keys[0].position, 1);
  EXPECT_EQ(request->keys[0].length, 8);
  EXPECT_EQ(request->keys[0].type, 'D');
  EXPECT_EQ(request->keys[1].position, 17);
  EXPECT_EQ(request->keys[1].length, 19);
  EXPECT_EQ(request->keys[1].type, 'A');
}

TEST(SortRequest, AcceptsEdgesOfTheKeyList) {
  // A key must end by byte 53: 1 + 53 - 1 and 53 + 1 - 1 both give 53, while 50 + 5 - 1 gives 54
  // and is refused further down.
  const char* accepted[] = {
      "50\\2\\A\\I\\9\\8\\A\\A\\1\\8\\A\\D",  // three keys, one an integer
      "1\\53\\A\\A",                          // the whole record as one text key
      "53\\1\\A\\A",                          // the last byte alone
  };
  for (const char* keys : accepted) {
    std::string why;
    EXPECT_TRUE(parseSortRequest(std::string(kHead) + keys + kTail, &why)) << keys << ": " << why;
  }
  std::string why;
  // L is the last drive letter accepted; M is among the refused cases.
  EXPECT_TRUE(
      parseSortRequest("2\\A\\L\\A\\home.lbd\\L\\SORTED.TXT\\0\\53\\N\\N\\L\\1\\8\\A\\D" + std::string(kTail), &why))
      << "an output name with an extension, a lower-case input name: " << why;
  EXPECT_TRUE(
      parseSortRequest("2\\A\\C\\B\\HOME.LBD\\C\\HOME.LBD\\0\\53\\N\\N\\C\\1\\8\\A\\D" + std::string(kTail), &why))
      << "the input's name on another drive: " << why;
}

struct Malformed {
  const char* what;
  std::string line;
};

std::string withKeys(const std::string& keys) { return kHead + keys + kTail; }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(SortRequest, RefusesEveryMalformedItem) {
  const std::string good = kExample;
  // The four key groups would each be good alone; their number is refused. In the group cut short,
  // 0 stands where the type is due; in the list not ended, N stands where a position or the
  // closing 0 is due. The last case names the input in lower case, so the two names must be
  // compared without regard to case.
  const Malformed cases[] = {
      {"empty line", ""},
      {"too few items", "2\\A\\C\\B\\HOME.LBD\\C"},
      {"first item", replaced(good, "2\\A\\", "3\\A\\")},
      {"second item", replaced(good, "2\\A\\", "2\\D\\")},
      {"work drive past L", replaced(good, "2\\A\\C\\", "2\\A\\M\\")},
      {"lower-case drive", replaced(good, "2\\A\\C\\", "2\\A\\c\\")},
      {"two-letter drive", replaced(good, "\\B\\HOME", "\\BB\\HOME")},
      {"empty input drive", replaced(good, "\\B\\HOME", "\\\\HOME")},
      {"input name without extension", replaced(good, "HOME.LBD", "HOME")},
      {"input name of 9 characters", replaced(good, "HOME.LBD", "HOMEHOMEX.LBD")},
      {"input extension of 4", replaced(good, "HOME.LBD", "HOME.LBDX")},
      {"input name with a path", replaced(good, "HOME.LBD", "../HOME.LBD")},
      {"input name with a slash", replaced(good, "HOME.LBD", "A/B.LBD")},
      {"input name with a drive", replaced(good, "HOME.LBD", "B:HOME.LBD")},
      {"input name with a control character", replaced(good, "HOME.LBD", "HO\tME.LBD")},
      {"input name with two periods", replaced(good, "HOME.LBD", "HO.ME.LBD")},
      {"empty input base", replaced(good, "HOME.LBD", ".LBD")},
      {"output drive", replaced(good, "\\C\\NEWSORT", "\\Z\\NEWSORT")},
      {"empty output name", replaced(good, "NEWSORT", "")},
      {"output name too long", replaced(good, "NEWSORT", "NEWSORTED")},
      {"output name with a slash", replaced(good, "NEWSORT", "NEW/SORT")},
      {"item 8", replaced(good, "NEWSORT\\0\\", "NEWSORT\\1\\")},
      {"record length 52", replaced(good, "\\53\\", "\\52\\")},
      {"record length 053", replaced(good, "\\53\\", "\\053\\")},
      {"item 10", replaced(good, "\\N\\N\\", "\\Y\\N\\")},
      {"item 11", replaced(good, "\\N\\N\\", "\\N\\Y\\")},
      {"item 12", replaced(good, "\\N\\N\\C\\", "\\N\\N\\Q\\")},
      {"no key group", withKeys("")},
      {"four key groups", withKeys("1\\8\\A\\D\\9\\8\\A\\A\\17\\19\\A\\A\\42\\8\\A\\D")},
      {"position 0", withKeys("0\\8\\A\\D")},
      {"position 54", withKeys("54\\1\\A\\A")},
      {"position with a sign", withKeys("+1\\8\\A\\D")},
      {"position not a number", withKeys("X\\8\\A\\D")},
      {"length 0", withKeys("17\\0\\A\\A")},
      {"key past byte 53", withKeys("50\\5\\A\\A")},
      {"descending order", withKeys("17\\19\\D\\A")},
      {"unknown type", withKeys("17\\19\\A\\S")},
      {"double of 4 bytes", withKeys("42\\4\\A\\D")},
      {"integer of 4 bytes", withKeys("50\\4\\A\\I")},
      {"key group cut short", kHead + std::string("1\\8\\A\\0\\N\\D\\1\\8\\D\\L\\1\\0")},
      {"key list not ended", kHead + std::string("1\\8\\A\\D\\N\\D\\1\\8\\D\\L\\1\\0")},
      {"tail changed", replaced(good, "\\D\\L\\1\\0", "\\D\\L\\2\\0")},
      {"tail missing an item", replaced(good, "\\D\\L\\1\\0", "\\D\\L\\1")},
      {"an item after the tail", good + "\\0"},
      {"an empty item at the end", good + "\\"},
      {"trailing blank", good + " "},
      {"output is the input", replaced(good, "\\C\\NEWSORT", "\\B\\home.lbd")},
  };
  for (const Malformed& c : cases) {
    // New for each case, so a reason left from the case before cannot satisfy the check below.
    std::string why;
    EXPECT_FALSE(parseSortRequest(c.line, &why)) << c.what << ": " << c.line;
    EXPECT_FALSE(why.empty()) << c.what;
  }
}

}  // namespace
}  // namespace lb
