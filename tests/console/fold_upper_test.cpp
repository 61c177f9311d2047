// Upper-case folding of answers.
#include <gtest/gtest.h>

#include <ostream>

#include "shared/console/console.h"
#include "support/case_names.h"

namespace lb {
namespace {

// An answer as typed and the text foldUpper must make of it.
struct Fold {
  const char* answer;
  const char* folded;
};

// Shown in test names: the answer, quoted.
void PrintTo(const Fold& f, std::ostream* os) { *os << ::testing::PrintToString(f.answer); }

class FoldUpper : public ::testing::TestWithParam<Fold> {};

TEST_P(FoldUpper, Folds) { EXPECT_EQ(foldUpper(GetParam().answer), GetParam().folded); }

// The cases fix three rules. A run of blanks shrinks to one, even at the ends, so "  b  " gives "
// B " and four blanks give one. Tabs are not shrunk. Letters a to z change, while digits,
// punctuation and bytes above 127 pass through as they are.
INSTANTIATE_TEST_SUITE_P(Answers, FoldUpper,
                         ::testing::Values(Fold{"  b  ", " B "}, Fold{"my  house", "MY HOUSE"},
                                           Fold{"house.lbd", "HOUSE.LBD"}, Fold{"", ""}, Fold{" ", " "},
                                           Fold{"    ", " "}, Fold{"a b", "A B"}, Fold{"Zz09,'\"", "ZZ09,'\""},
                                           Fold{"\x82t\xE9", "\x82T\xE9"},  // é stays é
                                           Fold{"a\t\tb", "A\t\tB"}),
                         [](const auto& info) { return ::lb::test::caseName(info.index, info.param.answer); });

}  // namespace
}  // namespace lb
