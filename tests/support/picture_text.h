// Test support: what formatPicture writes of a value or a text, as a string of its own.
//
//   EXPECT_EQ(lb::pictureText(" $$#####,.##", 1234.5L), "   $1,234.50");
#pragma once

#include <string>
#include <string_view>

#include "shared/picture/format_picture.h"

namespace lb {

inline std::string pictureText(const Picture& picture, const long double& value) {
  std::string out;
  formatPicture(out, picture, value);
  return out;
}

inline std::string pictureText(const Picture& picture, std::string_view text) {
  std::string out;
  formatPicture(out, picture, text);
  return out;
}

}  // namespace lb
