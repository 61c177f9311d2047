// The table of error numbers: every number in it once, and the manual page and --help
// saying what it says.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/error_meanings.h"
#include "shared/console/program_info.h"

#ifndef LB_SOURCE_DIR
#error "LB_SOURCE_DIR names the source tree"
#endif

namespace lb {
namespace {

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ErrorTable, HoldsEachErrorNumberOnce) {
  const std::set<int> expected{5, 6, 7, 24, 25, 27, 52, 53, 54, 55, 57, 61, 62, 63, 64, 67, 68, 70, 71, 72};
  std::set<int> seen;
  for (const ErrorMeaning& e : kErrorMeanings) {
    EXPECT_TRUE(seen.insert(number(e.number)).second) << number(e.number) << " twice";
    EXPECT_EQ(&meaningOf(e.number), &e);
    EXPECT_FALSE(e.name.empty());
    EXPECT_FALSE(e.meaning.empty());
  }
  EXPECT_EQ(seen, expected);
}

// The manual page's list of error numbers is the table, entry for entry, in its order.
TEST(ErrorTable, TheManualPageListsTheTable) {
  const std::string page = fileText(std::string(LB_SOURCE_DIR) + "/man/checkbook-reports.1");
  const std::size_t section = page.find("\n.SH ERROR NUMBERS\n");
  ASSERT_NE(section, std::string::npos);
  const std::size_t first = page.find("\n.TP\n", section);
  const std::size_t end = page.find("\n.SH ", section + 1);
  ASSERT_LT(first, end);
  std::string expected;
  for (const ErrorMeaning& e : kErrorMeanings) {
    expected += ".TP\n.B " + std::to_string(number(e.number)) + "\n" + std::string(e.name) + ": " +
                std::string(e.meaning) + ".\n";
  }
  EXPECT_EQ(page.substr(first + 1, end - first), expected);
}

TEST(ErrorTable, HelpListsTheTable) {
  std::string help = helpText(ProgramDescription{.name = "LBSERIAL", .purpose = "a report"});
  ASSERT_NE(help.find("\nError numbers:\n"), std::string::npos);
  // An entry's words may go on in lines indented by six: join them to its first.
  for (std::size_t at = help.find("\n      "); at != std::string::npos; at = help.find("\n      ", at)) {
    help.replace(at, 7, " ");
  }
  for (const ErrorMeaning& e : kErrorMeanings) {
    std::string entry = "  " + std::to_string(number(e.number));
    entry.resize(6, ' ');
    entry += std::string(e.name) + ": " + std::string(e.meaning);
    EXPECT_NE(help.find("\n" + entry + "\n"), std::string::npos) << entry;
  }
}

}  // namespace
}  // namespace lb
