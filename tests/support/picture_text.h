// Test support: what formatPicture writes of a value or a text, as a string of its own.
// It is written in a buffer of exactly the room the picture asks for, so that the
// sanitizers see a write beyond it.
//
//   EXPECT_EQ(lb::pictureText(" $$#####,.##", 1234.5L), "   $1,234.50");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/picture/format_picture.h"

namespace lb {

inline std::string pictureText(const Picture& picture, const long double& value) {
  std::vector<char> room(picture.longestText());
  return std::string(room.data(), formatPicture(room.data(), picture, value));
}

inline std::string pictureText(const Picture& picture, std::string_view text) {
  std::vector<char> room(picture.longestText());
  return std::string(room.data(), formatPicture(room.data(), picture, text));
}

}  // namespace lb
