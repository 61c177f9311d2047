// Code page 437, the PC character set: each byte's glyph in UTF-8, and back.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/terminal/screen.h"

namespace lb {

namespace {

// The Unicode character shown for each byte. 0 and 255 (no-break space) show as a blank.
// clang-format off
constexpr std::array<char32_t, 256> kGlyphs = {
    // 0x00
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    // 0x10
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 0x20
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    // 0x30
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    // 0x40
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    // 0x50
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    // 0x60
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    // 0x70
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 0x80
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    // 0x90
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    // 0xA0
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    // 0xB0
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    // 0xC0
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    // 0xD0
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    // 0xE0
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    // 0xF0
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U' ',
};
// clang-format on

struct Utf8Glyph {
  char bytes[4] = {};
  std::uint8_t size = 0;
};

constexpr Utf8Glyph encode(char32_t c) {
  Utf8Glyph g;
  if (c < 0x80) {
    g.bytes[0] = static_cast<char>(c);
    g.size = 1;
  } else if (c < 0x800) {
    g.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
    g.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
    g.size = 2;
  } else {  // every glyph of the table lies in the Basic Multilingual Plane
    g.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
    g.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    g.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
    g.size = 3;
  }
  return g;
}

constexpr std::array<Utf8Glyph, 256> makeUtf8Table() {
  std::array<Utf8Glyph, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = encode(kGlyphs[i]);
  return table;
}

constexpr std::array<Utf8Glyph, 256> kUtf8 = makeUtf8Table();

// Characters typed in a form the table does not use, for a glyph it has.
struct Alias {
  char32_t unicode;
  int glyph;
};
constexpr Alias kAliases[] = {
    {U'\u00A0', 255},  // no-break space
    {U'\u03B2', 225},  // beta, drawn as sharp s on the PC
    {U'\u03BC', 230},  // Greek mu, drawn as the micro sign
    {U'\u2126', 234},  // ohm sign
    {U'\u2205', 237},  // empty set, drawn as phi
    {U'\u2208', 238},  // element of, drawn as epsilon
};

}  // namespace

std::string_view cp437ToUtf8(std::uint8_t glyph) {
  const Utf8Glyph& g = kUtf8[glyph];
  return std::string_view(g.bytes, g.size);
}

int unicodeToCp437(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);  // ASCII, control codes included
  for (int i = 1; i < 255; ++i) {
    if (kGlyphs[i] == c) return i;
  }
  for (const Alias& a : kAliases) {
    if (a.unicode == c) return a.glyph;
  }
  return -1;
}

}  // namespace lb
