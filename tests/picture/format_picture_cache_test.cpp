// A picture's field is looked up by the picture's text: what was formatted before,
// and where the picture's text is kept, make no difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/picture/format_picture.h"

namespace lb {
namespace {

const std::vector<std::string> kPictures = {
    "No:######,.# ; ", " $$#####,.##", "(**$####,.##)", "   TOTAL =   $$######,.##",
    "##.##", "**##", "$$#", ".##", "#,###", "x ### y", "TOTAL", "", "##", "**$##.#"};
const std::vector<std::string> kTextPictures = {
    " ; \\                       \\- ", "\\      \\ -", "\\\\", "\\ \\ x", "no field", "a\\  \\b\\ \\"};

TEST(FormatPictureCache, ResultsDoNotDependOnWhatWasFormattedBefore) {
  // First each picture alone, then all of them interleaved many times over, more
  // pictures than are kept, each time from a fresh copy of its text.
  std::vector<std::string> numbers;
  std::vector<std::string> texts;
  for (const std::string& picture : kPictures) numbers.push_back(formatPicture(picture, -1234.5L));
  for (const std::string& picture : kTextPictures) texts.push_back(formatPicture(picture, "PAYEE NAME"));
  for (int round = 0; round < 50; ++round) {
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
      const std::size_t at = (i * 7 + static_cast<std::size_t>(round)) % kPictures.size();
      const std::string copy = kPictures[at];
      ASSERT_EQ(formatPicture(copy, -1234.5L), numbers[at]) << copy;
      const std::string text = kTextPictures[at % kTextPictures.size()];
      ASSERT_EQ(formatPicture(text, "PAYEE NAME"), texts[at % kTextPictures.size()]) << text;
    }
  }
}

TEST(FormatPictureCache, ANewTextInTheSameStorageIsANewPicture) {
  std::string picture = "##.## ";
  EXPECT_EQ(formatPicture(picture, 1.5L), " 1.50 ");
  picture = "#.### ";
  EXPECT_EQ(formatPicture(picture, 1.5L), "1.500 ");
  picture = "\\  \\  ";
  EXPECT_EQ(formatPicture(picture, "ABCDEF"), "ABCD  ");
  picture = "\\ \\   ";
  EXPECT_EQ(formatPicture(picture, "ABCDEF"), "ABC   ");
}

}  // namespace
}  // namespace lb
