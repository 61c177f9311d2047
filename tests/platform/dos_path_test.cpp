// Drive-and-name paths, the names a drive refuses, 8.3 names and DOS patterns.
#include <gtest/gtest.h>

#include <string>

#include "platform/drives.h"
#include "support/expect_error.h"

namespace lb {
namespace {

// One row of the parse table: the input text and the drive and name expected from it. The drive is
// expected as an upper-case letter even when the text has it in lower case.
struct ParseCase {
  const char* text;
  char drive;
  const char* name;
};

TEST(DosPathTest, ParsesDriveAndName) {
  // Only the first colon splits the text, so "D:E:F" gives drive D and name "E:F". Without a colon
  // the drive is A, and the case of the name is kept.
  const ParseCase cases[] = {
      {"B:HOUSE.LBD", 'B', "HOUSE.LBD"},
      {"HOUSE.LBD", 'A', "HOUSE.LBD"},
      {"b:house.lbd", 'B', "house.lbd"},
      {"L:X", 'L', "X"},
      {"a:DISKDRVE", 'A', "DISKDRVE"},
      {"C:", 'C', ""},        // the name is checked when a file is opened
      {"D:E:F", 'D', "E:F"},  // likewise
      {"", 'A', ""},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    DosPath p = DosPath::parse(c.text);
    EXPECT_EQ(p.drive, c.drive);
    EXPECT_EQ(p.name, c.name);
  }
}

TEST(DosPathTest, RefusesADrivePartThatIsNotOneLetterAToL) {
  // "M" is the letter just past L and "@" the character just before "A", so both ends of the range
  // are held. A blank counts as part of the drive, which makes " B" two characters long.
  for (const char* text : {"M:X", "Z:X", "m:X", "1:X", ":X", "AB:X", " B:X", "B :X", "@:X"}) {
    SCOPED_TRACE(text);
    EXPECT_LB_ERROR(DosPath::parse(text), ErrorNumber::BadFileName);
  }
}

TEST(DosPathTest, TextIsDriveColonName) {
  // The text is rebuilt from the parsed parts, so a default drive is written out and "k:x" comes
  // back as "K:x".
  EXPECT_EQ(DosPath::parse("B:HOUSE.LBD").text(), "B:HOUSE.LBD");
  EXPECT_EQ(DosPath::parse("HOUSE.LBD").text(), "A:HOUSE.LBD");
  EXPECT_EQ(DosPath::parse("k:x").text(), "K:x");
}

TEST(FileNameTest, RefusesNamesThatCouldLeaveTheDrive) {
  // These are std::string because a zero byte would end a plain C string: the explicit length 3
  // keeps all of "A\0B".
  const std::string bad[] = {
      "",      ".",
      "..",    "../X",
      "A/B",   "/ETC",
      "A\\B",  "\\",
      "A:B",   std::string("A\0B", 3),
      "A\tB",  "A\nB",
      "A\rB",  std::string(1, '\x1f'),
      "A\x7f", "..\\X",
  };
  for (const std::string& name : bad) {
    // PrintToString escapes control characters, so a failing name stays readable in the trace.
    SCOPED_TRACE(testing::PrintToString(name));
    EXPECT_LB_ERROR(checkFileName(name), ErrorNumber::BadFileName);
  }
}

TEST(FileNameTest, AcceptsOrdinaryNames) {
  // Dots are refused only when "." or ".." is the whole name, so "...X" passes. Length and bytes
  // from 0x80 up are no obstacle either.
  for (const char* name : {"HOUSE.LBD", "house.lbd", "$$$$$$$$.PRM", "A", "...X", ".X", "X.", "A B", "\x80\xff",
                           "LONGER-THAN-EIGHT.TEXT"}) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(checkFileName(name));
  }
}

// This test is stricter than checkFileName: "X." is accepted there, but "A." is no short name
// because a dot needs one to three characters after it.
TEST(ShortDosNameTest, KnowsEightDotThreeNames) {
  struct Case {
    const char* name;
    bool shortName;
  } cases[] = {
      {"HOUSE.LBD", true},
      {"A", true},
      {"ABCDEFGH.XYZ", true},
      {"ABCDEFGH", true},
      {"$$$$$$$$.PRM", true},
      {"house.lbd", true},
      {"A.B", true},
      {"ABCDEFGHI", false},
      {"ABCDEFGHI.LBD", false},
      {"A.LBDX", false},
      {"A.B.C", false},
      {".LBD", false},
      {"A.", false},
      {"", false},
      {".", false},
      {"..", false},
      {"A\tB", false},
      {"A\\B", false},
      {"A:B", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isShortDosName(c.name), c.shortName);
  }
}

TEST(DosPatternTest, MatchesNameAndExtensionSeparately) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"HOUSE.LBD", "*.LBD", true},     {"house.lbd", "*.LBD", true},
      {"HOUSE.LBD", "*.lbd", true},     {"HOUSE.CDE", "*.LBD", false},
      {"HOUSE", "*.LBD", false},        {"HOUSE.LBD", "HOUSE.*", true},
      {"HOUSE", "HOUSE.*", true},       {"HOUSE.LBD", "*.*", true},
      {"HOUSE", "*.*", true},           {"HOUSE", "*", true},
      {"HOUSE.LBD", "*", false},  // no dot in the pattern: no extension
      {"ABC.LBD", "A?C.LBD", true},     {"AXC.LBD", "A?C.LBD", true},
      {"AC.LBD", "A?C.LBD", false},     {"HOUSE.LBD", "HOUSE?.LBD", true},  // "?" also matches the end of a part
      {"HOUSE.LB", "*.LB?", true},      {"HOUSE.LBDX", "*.LBD", false},
      {"HOUSE.LBD", "H*.LBD", true},    {"HOUSE.LBD", "H*Z.LBD", true},  // what follows "*" in a part is ignored
      {"XOUSE.LBD", "H*.LBD", false},   {"HOUSE.LBD", "HOUSE.LBD", true},
      {"HOUSE.LBD", "HOUSE.LB", false}, {"HOUSE.LBD", "????????.???", true},
      {"HOUSE.LBD", "????.???", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
    EXPECT_EQ(matchesDosPattern(c.name, c.pattern), c.matches);
  }
}

}  // namespace
}  // namespace lb
