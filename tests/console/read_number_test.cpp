// The numeric answer: what counts as one number, and the refusals.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shared/console/console.h"
#include "support/case_names.h"
#include "support/fake_console_device.h"

namespace lb {
namespace {

// A typed answer and the number readNumber must make of it.
struct Number {
  const char* typed;
  double value;
};

// Shown in test names: what was typed, quoted.
void PrintTo(const Number& n, std::ostream* os) { *os << ::testing::PrintToString(n.typed); }

class GoodNumber : public ::testing::TestWithParam<Number> {};

// The script holds a single answer, so a wrong refusal would ask again, run out of keys and end in
// InputEnded.
TEST_P(GoodNumber, IsTaken) {
  FakeConsoleDevice device(std::string(GetParam().typed) + "\r");
  Console console(device);
  EXPECT_DOUBLE_EQ(console.readNumber("BALANCE"), GetParam().value);
  EXPECT_EQ(device.keysLeft(), 0u);
  EXPECT_EQ(device.row(2), "");  // no refusal
}

// Nothing typed, or only blanks, counts as 0, and blanks around a number are ignored. D marks an
// exponent just as E does, so 2D2 is 200. An E without digits adds nothing: 3E is 3. Too small a
// value quietly becomes 0, as 1E-400 does, while the last case is the largest double and must
// still pass.
INSTANTIATE_TEST_SUITE_P(Answers, GoodNumber,
                         ::testing::Values(Number{"12.50", 12.5}, Number{"", 0}, Number{"   ", 0}, Number{"62", 62},
                                           Number{"-3", -3}, Number{"+4.25", 4.25}, Number{"  7  ", 7},
                                           Number{".5", 0.5}, Number{"5.", 5}, Number{"1E3", 1000}, Number{"1e3", 1000},
                                           Number{"2D2", 200}, Number{"2.5E-1", 0.25}, Number{"1E+2", 100},
                                           Number{"3E", 3}, Number{"-0.125", -0.125}, Number{"1E-400", 0},
                                           Number{"00012.000", 12},
                                           Number{"1.7976931348623157E308", 1.7976931348623157e308}),
                         [](const auto& info) { return ::lb::test::caseName(info.index, info.param.typed); });

// The question mark and the blank behind it come from readNumber; the prompt is passed without
// them.
TEST(ReadNumber, ShowsThePromptAndQuestionMark) {
  FakeConsoleDevice device("12.50\r");
  Console console(device);
  console.tab(15);
  EXPECT_DOUBLE_EQ(console.readNumber("BEGINNING BALANCE"), 12.5);
  EXPECT_EQ(device.row(1), std::string(14, ' ') + "BEGINNING BALANCE? 12.50");
  EXPECT_EQ(device.screen().row(), 2);
  EXPECT_EQ(console.column(), 1);
}

class BadNumber : public ::testing::TestWithParam<const char*> {};

// The second answer, 3, is there to end the loop of questions. Each refusal takes two rows, the
// answer and the message, so the repeated prompt stands on row 3 and the cursor ends on row 4.
TEST_P(BadNumber, IsRefusedAndAskedAgain) {
  FakeConsoleDevice device(std::string(GetParam()) + "\r" + "3\r");
  Console console(device);
  EXPECT_DOUBLE_EQ(console.readNumber("AMOUNT"), 3);
  EXPECT_EQ(device.row(1), "AMOUNT? " + std::string(GetParam()));
  EXPECT_EQ(device.row(2), "?Redo from start");
  EXPECT_EQ(device.row(3), "AMOUNT? 3");
  EXPECT_EQ(device.screen().row(), 4);
}

// Refused are answers without a digit before the exponent ("+", ".", "E5") and those with
// something left after the number. Thus "1 2" fails on the inner blank, "12,50" on the comma and
// "0x10" on the x. "1E+-2" fails although "3E" is accepted, because the signs remain as stray
// text.
INSTANTIATE_TEST_SUITE_P(Answers, BadNumber,
                         ::testing::Values("12,50", "12X", "X", "1 2", "1.2.3", "+", "-", ".", "E5", "1E5X", "--1",
                                           "1,", "$5", "\"1\"", "1E+-2", "0x10"),
                         [](const auto& info) { return ::lb::test::caseName(info.index, info.param); });

// In this form the number ends after the 1, and the "E3" left over causes the refusal; by default
// the same answer is 1000.
TEST(ReadNumber, WithoutExponentAnExponentIsTextAfterTheNumber) {
  FakeConsoleDevice device("1E3\r2.5\r");
  Console console(device);
  EXPECT_DOUBLE_EQ(console.readNumber("AMOUNT", NumberForm::WithoutExponent), 2.5);
  EXPECT_EQ(device.row(2), "?Redo from start");
}

// Both answers are well formed but beyond the largest double, about 1.8E308, one on each side of
// zero. The extra "Overflow" line tells them from malformed answers, and each costs three rows
// before the prompt returns.
TEST(ReadNumber, ATooLargeNumberIsOverflowThenRedo) {
  FakeConsoleDevice device("1E400\r-2D309\r99\r");
  Console console(device);
  EXPECT_DOUBLE_EQ(console.readNumber("AMOUNT"), 99);
  EXPECT_EQ(device.row(1), "AMOUNT? 1E400");
  EXPECT_EQ(device.row(2), "Overflow");
  EXPECT_EQ(device.row(3), "?Redo from start");
  EXPECT_EQ(device.row(4), "AMOUNT? -2D309");
  EXPECT_EQ(device.row(5), "Overflow");
  EXPECT_EQ(device.row(6), "?Redo from start");
  EXPECT_EQ(device.row(7), "AMOUNT? 99");
}

// The prompt takes 8 columns, so row 1 holds 72 of the nines and row 2 the last three and the X.
// The message must go below both, on row 3.
TEST(ReadNumber, ALongAnswerThatWrapsIsRefusedOnALineOfItsOwn) {
  const std::string typed(75, '9');  // 8 + 75 columns: the answer ends on row 2
  FakeConsoleDevice device(typed + "X\r1\r");
  Console console(device);
  EXPECT_DOUBLE_EQ(console.readNumber("AMOUNT"), 1);
  EXPECT_EQ(device.row(3), "?Redo from start");
  EXPECT_EQ(device.row(4), "AMOUNT? 1");
}

}  // namespace
}  // namespace lb
