// Report pictures: every picture of the reports at its largest value and just beyond,
// the worked examples, and the forms for values that overflow the field.
#include "shared/picture/format_picture.h"
#include "support/case_names.h"
#include "support/picture_text.h"

#include <gtest/gtest.h>

#include <string>

namespace lb {
namespace {

// Formats values and texts through report pictures and compares the whole line, literal text
// included. One test body serves five tables of numeric cases and another serves two tables of
// string cases; separate tests cover the width of the report pictures and pictures without a
// numeric field. Numeric fields are filled from the right and grow behind a "%" when the value
// does not fit, whereas string fields cut the text and never grow. The cases depend on exact
// column counts, so a changed picture needs its expected text counted again.
struct NumberCase {
  // Literal text around one field. In " $$#####,.##" the field is everything after the blank:
  // eight positions before the point, counting both "$" and the ",", then the point and two
  // decimals, 11 columns in all.
  const char* picture;
  // Rows written as double literals are not exact decimals. 999999.995 must still round up at two
  // decimals, which works because rounding starts from the 16-digit decimal form.
  long double value;
  // The length of the finished number, with sign, "$", commas and decimals, is set against the
  // field. 123456789 in " $$#####,.##" needs 15 columns for a field of 11: four too many, so "%"
  // and the full number. With a minus sign it needs 16, five too many, and turns into
  // "-$1.23456789E+08" behind the "%".
  const char* expected;
};

// gtest finds this function by the type's namespace and uses it to show the parameter of a failing
// test. A stream's default six digits print 999999.99 as 1e+06, the same as 1000000, so tell such
// neighbours apart by the expected text.
void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << '"' << c.picture << "\" with " << static_cast<double>(c.value);
}

// Empty, because a case needs nothing but its parameter. The tables below add their cases under
// different prefixes, which keeps their test names apart.
class NumericPictureTest : public testing::TestWithParam<NumberCase> {};

// With 1234.5 in " $$#####,.##" the number "$1,234.50" has 9 columns, so two blanks fill the field
// to 11 and the literal blank comes before them. 7 in "(**$####,.##)" gives "$7.00", 5 columns of
// 11, and six asterisks.
TEST_P(NumericPictureTest, RendersTheValue) {
  // The sign is decided before rounding and takes a position of its own. In "#.##" the value -0.5
  // uses all four columns as "-.50", leaving none for a zero, and -0.995 rounds to "-1.00", five
  // columns, hence "%-1.00". In "#" the value -0.4 leaves just "-", since the minus sign takes the
  // only position.
  EXPECT_EQ(pictureText(GetParam().picture, GetParam().value), GetParam().expected);
}

// The worked examples.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, NumericPictureTest,
    testing::Values(NumberCase{" $$#####,.##", 1234.5, "   $1,234.50"},
                    NumberCase{" $$######,.##", -1234.5, "   -$1,234.50"},
                    NumberCase{" $$#####,.##", 0, "       $0.00"}, NumberCase{"(**$####,.##)", 7, "(******$7.00)"},
                    NumberCase{"No:######,.# ; ", 234567, "No:234,567.0 ; "},
                    NumberCase{" $$#####,.##", 1000000, " %$1,000,000.00"}, NumberCase{"######", 1234.5, "  1235"},
                    NumberCase{" $$#####,.##", -0.001, "      -$0.00"}),
    [](const auto& info) {
      // The name holds value and picture because neither is unique: " $$#####,.##" comes back with
      // several values. gtest allows just letters, digits and underscores in such a name, so the
      // text goes through caseName.
      return ::lb::test::caseName(info.index, ::lb::test::numberName(info.param.value) + " " + info.param.picture);
    });

// Each picture of the reports at its largest value shown without "%" (which fills the
// field exactly or leaves the one position a minus sign would take) and one unit beyond.
INSTANTIATE_TEST_SUITE_P(
    ReportPictures, NumericPictureTest,
    testing::Values(
        NumberCase{"No:######,.# ; ", 999999.9, "No:999,999.9 ; "},
        NumberCase{"No:######,.# ; ", 1000000, "No:%1,000,000.0 ; "},
        NumberCase{"No:######,.# ;", 999999.9, "No:999,999.9 ;"},
        NumberCase{"No:######,.# ;", 1000000, "No:%1,000,000.0 ;"},
        NumberCase{" $$#####,.##", 999999.99, " $999,999.99"}, NumberCase{" $$#####,.##", 1000000, " %$1,000,000.00"},
        NumberCase{" $$#####,.## ", 999999.99, " $999,999.99 "},
        NumberCase{" $$#####,.## ", 1000000, " %$1,000,000.00 "},
        NumberCase{"  $$#####,.## ; ", 999999.99, "  $999,999.99 ; "},
        NumberCase{"  $$#####,.## ; ", 1000000, "  %$1,000,000.00 ; "},
        NumberCase{"$$#####,.##", 999999.99, "$999,999.99"}, NumberCase{"$$#####,.##", 1000000, "%$1,000,000.00"},
        NumberCase{" $$######,.##", 999999.99, "  $999,999.99"},
        NumberCase{" $$######,.##", 1000000, " %$1,000,000.00"},
        NumberCase{" $$#######,.##", 9999999.99, " $9,999,999.99"},
        NumberCase{" $$#######,.##", 10000000, " %$10,000,000.00"},
        NumberCase{"(**$####,.##)", 999999.99, "($999,999.99)"},
        NumberCase{"(**$####,.##)", 1000000, "(%$1,000,000.00)"},
        NumberCase{" (**$####,.##); ", 999999.99, " ($999,999.99); "},
        NumberCase{" (**$####,.##); ", 1000000, " (%$1,000,000.00); "},
        NumberCase{"(**$#####,.##)", 999999.99, "(*$999,999.99)"},
        NumberCase{"(**$#####,.##)", 1000000, "(%$1,000,000.00)"},
        NumberCase{"(**$######,.##)", 9999999.99, "($9,999,999.99)"},
        NumberCase{"(**$######,.##)", 10000000, "(%$10,000,000.00)"},
        NumberCase{"       --- BEGINNING BALANCE IS:$$######,.##  ---", 999999.99,
                   "       --- BEGINNING BALANCE IS: $999,999.99  ---"},
        NumberCase{"       --- BEGINNING BALANCE IS:$$######,.##  ---", 1000000,
                   "       --- BEGINNING BALANCE IS:%$1,000,000.00  ---"},
        NumberCase{"   TOTAL OF ALL CHECKS =   $$######,.##", 999999.99, "   TOTAL OF ALL CHECKS =    $999,999.99"},
        NumberCase{"   TOTAL OF ALL CHECKS =   $$######,.##", 1000000, "   TOTAL OF ALL CHECKS =   %$1,000,000.00"},
        NumberCase{"   TOTAL OF ALL CHECKS =    $$######,.##", 999999.99, "   TOTAL OF ALL CHECKS =     $999,999.99"},
        NumberCase{"   TOTAL OF ALL CHECKS =    $$######,.##", 1000000, "   TOTAL OF ALL CHECKS =    %$1,000,000.00"},
        NumberCase{"   TOTAL OF ALL CHECKS =    $$#######,.##", 9999999.99,
                   "   TOTAL OF ALL CHECKS =    $9,999,999.99"},
        NumberCase{"   TOTAL OF ALL CHECKS =    $$#######,.##", 10000000,
                   "   TOTAL OF ALL CHECKS =    %$10,000,000.00"},
        NumberCase{"   TOTAL OF ALL DEPOSITS =(**$#####,.##)", 999999.99, "   TOTAL OF ALL DEPOSITS =(*$999,999.99)"},
        NumberCase{"   TOTAL OF ALL DEPOSITS =(**$#####,.##)", 1000000, "   TOTAL OF ALL DEPOSITS =(%$1,000,000.00)"},
        NumberCase{"   TOTAL OF ALL DEPOSITS = (**$#####,.##)", 999999.99, "   TOTAL OF ALL DEPOSITS = (*$999,999.99)"},
        NumberCase{"   TOTAL OF ALL DEPOSITS = (**$#####,.##)", 1000000, "   TOTAL OF ALL DEPOSITS = (%$1,000,000.00)"},
        NumberCase{"   TOTAL OF ALL DEPOSITS =(**$#######,.##)", 99999999.99,
                   "   TOTAL OF ALL DEPOSITS =($99,999,999.99)"},
        NumberCase{"   TOTAL OF ALL DEPOSITS =(**$#######,.##)", 100000000,
                   "   TOTAL OF ALL DEPOSITS =(%$100,000,000.00)"},
        NumberCase{" TOTAL OF ALL CHECKS LESS ALL DEPOSITS = $$######,.##", 999999.99,
                   " TOTAL OF ALL CHECKS LESS ALL DEPOSITS =  $999,999.99"},
        NumberCase{" TOTAL OF ALL CHECKS LESS ALL DEPOSITS = $$######,.##", 1000000,
                   " TOTAL OF ALL CHECKS LESS ALL DEPOSITS = %$1,000,000.00"},
        NumberCase{" TOTAL OF ALL CHECKS LESS ALL DEPOSITS =$$######,.##", 999999.99,
                   " TOTAL OF ALL CHECKS LESS ALL DEPOSITS = $999,999.99"},
        NumberCase{" TOTAL OF ALL CHECKS LESS ALL DEPOSITS =$$######,.##", 1000000,
                   " TOTAL OF ALL CHECKS LESS ALL DEPOSITS =%$1,000,000.00"},
        NumberCase{"   TOTAL OF ALL CHECKS LESS ALL DEPOSITS = $$######,.##", 999999.99,
                   "   TOTAL OF ALL CHECKS LESS ALL DEPOSITS =  $999,999.99"},
        NumberCase{"   TOTAL OF ALL CHECKS LESS ALL DEPOSITS = $$######,.##", 1000000,
                   "   TOTAL OF ALL CHECKS LESS ALL DEPOSITS = %$1,000,000.00"},
        NumberCase{"######", 999999, "999999"}, NumberCase{"######", 1000000, "%1000000"}),
    [](const auto& info) {
      return ::lb::test::caseName(info.index, ::lb::test::numberName(info.param.value) + " " + info.param.picture);
    });

// The result keeps the picture's width while the value fits.
TEST(NumericPictureWidth, EveryReportPictureKeepsItsWidthUpToItsLargestValue) {
  struct Width {
    const char* picture;
    // Columns of the whole result, literal text included: " $$#####,.##" is one blank and a field
    // of 11, so 12.
    std::size_t width;
    // The largest value shown without "%" at the picture's decimals. It need not fill the field:
    // in "$$######,.##", 12 columns wide, 999999.99 takes 11, but one cent more adds a digit and a
    // comma and needs 13.
    long double largest;
  };
  const Width widths[] = {
      {"No:######,.# ; ", 15, 999999.9},
      {"No:######,.# ;", 14, 999999.9},
      {" $$#####,.##", 12, 999999.99},
      {" $$#####,.## ", 13, 999999.99},
      {"  $$#####,.## ; ", 16, 999999.99},
      {"$$#####,.##", 11, 999999.99},
      {" $$######,.##", 13, 999999.99},
      {" $$#######,.##", 14, 9999999.99},
      {"(**$####,.##)", 13, 999999.99},
      {" (**$####,.##); ", 16, 999999.99},
      {"(**$#####,.##)", 14, 999999.99},
      {"(**$######,.##)", 15, 9999999.99},
      {"       --- BEGINNING BALANCE IS:$$######,.##  ---", 49, 999999.99},
      {"   TOTAL OF ALL CHECKS =   $$######,.##", 39, 999999.99},
      {"   TOTAL OF ALL CHECKS =    $$######,.##", 40, 999999.99},
      {"   TOTAL OF ALL CHECKS =    $$#######,.##", 41, 9999999.99},
      {"   TOTAL OF ALL DEPOSITS =(**$#####,.##)", 40, 999999.99},
      {"   TOTAL OF ALL DEPOSITS = (**$#####,.##)", 41, 999999.99},
      {"   TOTAL OF ALL DEPOSITS =(**$#######,.##)", 42, 99999999.99},
      {" TOTAL OF ALL CHECKS LESS ALL DEPOSITS = $$######,.##", 53, 999999.99},
      {" TOTAL OF ALL CHECKS LESS ALL DEPOSITS =$$######,.##", 52, 999999.99},
      {"   TOTAL OF ALL CHECKS LESS ALL DEPOSITS = $$######,.##", 55, 999999.99},
      {"######", 6, 999999},
  };
  for (const Width& w : widths) {
    // Zero, a value below 1 and a short one test the fill on the left, the largest one the field
    // with the least fill. All are positive, since a minus sign would push the tightest pictures
    // into the "%" form.
    for (long double value : {0.0L, 0.5L, 12.34L, w.largest}) {
      // Just the length is compared, so the same four values can serve pictures with two, one or
      // no decimals; "######" rounds 12.34 to 12.
      EXPECT_EQ(pictureText(w.picture, value).size(), w.width)
          << '"' << w.picture << "\" with " << static_cast<double>(value);
    }
  }
}

// The zero before the point needs a free position. "$$.##" has two: with 0.25 one goes to "$" and
// one to "0", while with -0.25 the minus sign takes the second and the result is "-$.25". Rounding
// comes before the fit is judged, so 999999.995 is measured as 1,000,000.00 and gets a "%", though
// 999999.994 fits exactly. The place of the comma does not matter: "#,######" and "#######," both
// have eight positions and give " 123,456".
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, NumericPictureTest,
    testing::Values(
        // Below 1: a "0" before the point where a fill position is free.
        NumberCase{" $$#####,.##", 0.5, "       $0.50"}, NumberCase{"######", 0, "     0"},
        NumberCase{"(**$####,.##)", 0.05, "(******$0.05)"}, NumberCase{" ##.##", 0, "  0.00"},
        // No free position: no "0".
        NumberCase{".##", 0.5, ".50"}, NumberCase{"$$.##", 0.25, "$0.25"}, NumberCase{"$$.##", -0.25, "-$.25"},
        // Rounding carries into the "%" form.
        NumberCase{" $$#####,.##", 999999.995, " %$1,000,000.00"},
        NumberCase{" $$#####,.##", 999999.994, " $999,999.99"}, NumberCase{"#.##", 1.005, "1.01"},
        // Negative values need one position more.
        NumberCase{" $$#####,.##", -99999.99, " -$99,999.99"}, NumberCase{" $$#####,.##", -999999.99, " %-$999,999.99"},
        NumberCase{"(**$####,.##)", -5, "(*****-$5.00)"}, NumberCase{"######", -5, "    -5"},
        NumberCase{"######", -0.4, "    -0"},
        // A "," anywhere before the point groups; without one nothing is grouped.
        NumberCase{"#,######", 123456, " 123,456"}, NumberCase{"#######,", 123456, " 123,456"},
        NumberCase{"#######.##", 1234567.891, "1234567.89"},
        // A point after the positions belongs to the field, even without decimals.
        NumberCase{"###.", 12.6, " 13."},
        // Only the first field is one: a later "#" is literal text.
        NumberCase{"## #", 5, " 5 #"}, NumberCase{"A. $ #", 3, "A. $ 3"}),
    [](const auto& info) {
      return ::lb::test::caseName(info.index, ::lb::test::numberName(info.param.value) + " " + info.param.picture);
    });

// Negative fractions in the tightest fields of each kind: the minus sign takes the one free
// position, so the "0" before the point shows only where a fill position is left for it.
INSTANTIATE_TEST_SUITE_P(
    NegativeFractions, NumericPictureTest,
    testing::Values(
        // Digits only.
        NumberCase{".##", -0.5, "%-.50"}, NumberCase{"#.##", -0.5, "-.50"}, NumberCase{"##.##", -0.5, "-0.50"},
        NumberCase{"###.##", -0.5, " -0.50"}, NumberCase{"#.##", -0.004, "-.00"}, NumberCase{"##.##", -0.004, "-0.00"},
        NumberCase{"#.##", -0.995, "%-1.00"}, NumberCase{"##.##", -0.995, "-1.00"}, NumberCase{"#", -0.4, "-"},
        NumberCase{"#", -0.5, "%-1"}, NumberCase{"##", -0.4, "-0"},
        // Commas group nothing below 1.
        NumberCase{"#,.##", -0.5, "-0.50"}, NumberCase{"$$,.##", -0.5, "-$0.50"},
        // Dollar sign.
        NumberCase{"$$.##", -0.5, "-$.50"}, NumberCase{"$$#.##", -0.5, "-$0.50"},
        NumberCase{"$$##.##", -0.5, " -$0.50"},
        // Asterisk fill.
        NumberCase{"**.##", -0.5, "-0.50"}, NumberCase{"**#.##", -0.5, "*-0.50"}, NumberCase{"**", -0.4, "-0"},
        // Asterisk fill and dollar sign.
        NumberCase{"**$.##", -0.5, "-$0.50"}, NumberCase{"**$#.##", -0.5, "*-$0.50"},
        NumberCase{"(**$.##)", -0.05, "(-$0.05)"}),
    [](const auto& info) {
      // Small values such as -0.5 repeat all through this table, so it is the picture that tells
      // the names apart.
      return ::lb::test::caseName(info.index, ::lb::test::numberName(info.param.value) + " " + info.param.picture);
    });

// N beyond L by 4 still gives the full number; by 5 or more the exponential form.
INSTANTIATE_TEST_SUITE_P(ExponentialForm, NumericPictureTest,
                         testing::Values(NumberCase{" $$#####,.##", 123456789, " %$123,456,789.00"},
                                         NumberCase{" $$#####,.##", -123456789, " %-$1.23456789E+08"},
                                         NumberCase{" $$#####,.##", 1234567890, " %$1.23456789E+09"},
                                         NumberCase{" $$#####,.##", 1234567890.125L, " %$1.23456789013E+09"},
                                         NumberCase{"(**$####,.##)", 1000000000, "(%$1E+09)"},
                                         NumberCase{"######", 1234567890, "%1234567890"},
                                         NumberCase{"######", 12345678901.0L, "%1.2345678901E+10"},
                                         NumberCase{"######", 1e20L, "%1E+20"},
                                         NumberCase{"######", 12345678901234567890.0L, "%1.234567890123457E+19"},
                                         NumberCase{"#", 1e100L, "%1E+100"}),
                         [](const auto& info) {
                           return ::lb::test::caseName(
                               info.index, ::lb::test::numberName(info.param.value) + " " + info.param.picture);
                         });

TEST(NumericPicture, WithoutANumericFieldThePictureIsReturnedUnchanged) {
  EXPECT_EQ(pictureText("TOTAL", 5.0L), "TOTAL");
  EXPECT_EQ(pictureText("", 5.0L), "");
  // A single "$" or "*" starts no field; it takes "$$", "**" or a "#".
  EXPECT_EQ(pictureText("$ *", 5.0L), "$ *");
  // A string field is literal text to a number, just as "##" is literal text to a string.
  EXPECT_EQ(pictureText("\\      \\ -", 5.0L), "\\      \\ -");
}

struct TextCase {
  const char* picture;
  // Blanks at the end count as text, so they are kept as far as the field reaches.
  const char* text;
  const char* expected;
};

class StringPictureTest : public testing::TestWithParam<TextCase> {};

// The width is the two backslashes plus the blanks between them. A longer text loses its end
// without any mark, unlike a number, which is never cut; a shorter one is padded with blanks on
// the right.
TEST_P(StringPictureTest, CutsOrPadsTheTextToTheFieldWidth) {
  EXPECT_EQ(pictureText(GetParam().picture, std::string_view(GetParam().text)), GetParam().expected);
}

// The table goes one character past the field in several pictures. With 23 blanks between the
// backslashes the field is 25 wide, so the alphabet ends at Y; with 24 blanks Z stays and the "!"
// after it is cut. "2-5-82" gets two blanks in a field of eight, which keeps the text behind the
// field in the same column whatever the date's length.
INSTANTIATE_TEST_SUITE_P(
    ReportPictures, StringPictureTest,
    testing::Values(
        TextCase{"\\      \\", "12-31-82", "12-31-82"}, TextCase{"\\      \\", "12-31-821", "12-31-82"},
        TextCase{"\\      \\", "2-5-82", "2-5-82  "}, TextCase{"\\      \\ -", "12-31-82", "12-31-82 -"},
        TextCase{"\\      \\ -", "12-31-82X", "12-31-82 -"}, TextCase{"\\      \\ - ", "12-31-82", "12-31-82 - "},
        TextCase{"\\      \\ ;", "12-31-82", "12-31-82 ;"},
        TextCase{"\\                       \\", "GROCERY STORE      FOOD  ", "GROCERY STORE      FOOD  "},
        TextCase{"\\                       \\", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWXY"},
        TextCase{" \\                       \\", "SHORT", " SHORT                    "},
        TextCase{" \\                        \\", "ABCDEFGHIJKLMNOPQRSTUVWXYZ!", " ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        TextCase{" - \\                       \\", "ABCDEFGHIJKLMNOPQRSTUVWXY", " - ABCDEFGHIJKLMNOPQRSTUVWXY"},
        TextCase{" ; \\                       \\- ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", " ; ABCDEFGHIJKLMNOPQRSTUVWXY- "}),
    [](const auto& info) {
      return ::lb::test::caseName(info.index, std::string(info.param.text) + " " + info.param.picture);
    });

// Two backslashes side by side are the narrowest field here, two wide, so "ABC" gives "AB" and an
// empty text gives two blanks. In the fourth picture the first backslash is followed by a letter,
// so the search goes on to the later pair, a field four wide that turns "XY" into "XY" and two
// blanks.
INSTANTIATE_TEST_SUITE_P(EdgeCases, StringPictureTest,
                         testing::Values(TextCase{"\\\\", "ABC", "AB"}, TextCase{"\\\\", "", "  "},
                                         TextCase{"[\\ \\]", "", "[   ]"},
                                         // A backslash not closed by blanks and a backslash is literal text.
                                         TextCase{"a\\b \\  \\", "XY", "a\\b XY  "},
                                         TextCase{"no field", "XY", "no field"}, TextCase{"##", "XY", "##"}),
                         [](const auto& info) {
                           return ::lb::test::caseName(info.index,
                                                       std::string(info.param.text) + " " + info.param.picture);
                         });

}  // namespace
}  // namespace lb
