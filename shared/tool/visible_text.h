// Text from an input file made safe for a message: UTF-8 kept, control bytes and broken bytes shown as escapes.
#pragma once

#include <string>
#include <string_view>

namespace lb::tool {

// `text` as one line of a message to a terminal: every UTF-8 character stays as it is
// but a control character, which is shown as the escapes of its bytes ("\x1b" for ESC,
// "\x0d" and "\x0a" for CR and LF, "\x7f" for DEL, "\xc2\x9b" for U+009B); a byte that
// starts no UTF-8 character is shown the same way ("\xe9"). So an escape sequence in a
// bank's file never acts in the user's terminal, and a line break never splits a message.
std::string visibleText(std::string_view text);

}  // namespace lb::tool
