// Input text in a message: UTF-8 as it is, control bytes and bytes that are no UTF-8 as visible escapes.
#include "shared/tool/visible_text.h"

#include <gtest/gtest.h>

#include <sstream>

#include "shared/tool/tool_failure.h"
#include "shared/tool/tool_main.h"
#include "support/temp_drives.h"

namespace lb::tool {
namespace {

// Checks that visibleText turns bytes which could steer a terminal or break a line into \x escapes
// with two lowercase hex digits, while valid UTF-8 text and backslashes pass unchanged. The later
// tests follow such text and a partly done failure through runToolWork to the printed line and the
// exit status.
TEST(VisibleText, ControlBytesAndBrokenBytesAreEscapedTextStays) {
  const struct {
    const char* what;
    // A std::string, not a char pointer, because the NUL row has a zero byte inside and gives its
    // length of 4 explicitly.
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text", "GROCER, \"FOOD\" 12.50", "GROCER, \"FOOD\" 12.50"},
      {"UTF-8", "Caf\xc3\xa9 Ol\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\xa0",
       "Caf\xc3\xa9 Ol\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\xa0"},
      {"a title change", "\x1b]0;owned\x07PAYEE", "\\x1b]0;owned\\x07PAYEE"},
      {"a screen clear", "A\x1b[2JB", "A\\x1b[2JB"},
      {"line ends and a tab", "ONE\r\nTWO\tTHREE\n", "ONE\\x0d\\x0aTWO\\x09THREE\\x0a"},
      {"NUL and DEL", std::string("A\0B\x7f", 4), "A\\x00B\\x7f"},
      {"a C1 control (CSI)",
       "A\xc2\x9b"
       "2JB",
       "A\\xc2\\x9b2JB"},
      {"Latin-1 and a cut sequence", "CAF\xe9 \xe2\x82", "CAF\\xe9 \\xe2\\x82"},
      {"a backslash stays", "A\\B", "A\\B"},
  };
  for (const auto& c : cases) EXPECT_EQ(visibleText(c.text), c.shown) << c.what;
}

// The tools' failure line quotes input fields: it stays one line, its escapes visible.
TEST(VisibleText, AToolsFailureLineIsOneLine) {
  TempDrives temp("D");
  std::ostringstream err;
  const int status = runToolWork(
      "lbtest", temp.drives(),
      []() -> int { throw lineFailure("in.csv", 3, "amount \"1\r\n\x1b[2J\" is not an amount"); }, err);
  EXPECT_EQ(status, 1);
  // The CR and LF in the quoted amount come out as \x0d\x0a, so the only real line end is the
  // final one.
  EXPECT_EQ(err.str(), "lbtest: in.csv:3: amount \"1\\x0d\\x0a\\x1b[2J\" is not an amount\n");
}

// partlyDone adds its words after a semicolon and replaces the usual status 1, here with 6; the
// error number and the system's words stay in front.
TEST(PartlyDone, GoesOnAfterTheLineAndEndsWithItsStatus) {
  TempDrives temp("D");
  std::ostringstream err;
  const int status = runToolWork(
      "lbtest", temp.drives(),
      []() -> int { throw hostFileFailure(EIO, "cannot write x").partlyDone(6, "A is in place"); }, err);
  EXPECT_EQ(status, 6);
  EXPECT_EQ(err.str(), "lbtest: error 57: cannot write x: Input/output error; A is in place\n");
}

}  // namespace
}  // namespace lb::tool
