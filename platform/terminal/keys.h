// Keys as the programs see them: a code page 437 character, or an extended key.
#pragma once

namespace lb {

// 0 to 255: a character of code page 437 (13 is Enter, 8 Backspace, 27 Esc; the
// devices give CR, LF and CR LF as Enter and the DEL byte 127 as Backspace).
// 256 and up: keys that produce no character.
using Key = int;

namespace keys {
inline constexpr Key Backspace = 8;
inline constexpr Key Tab = 9;
inline constexpr Key Enter = 13;
inline constexpr Key Esc = 27;
inline constexpr Key Up = 0x148;
inline constexpr Key Down = 0x150;
inline constexpr Key Left = 0x14B;
inline constexpr Key Right = 0x14D;
inline constexpr Key Home = 0x147;
inline constexpr Key End = 0x14F;
inline constexpr Key PageUp = 0x149;
inline constexpr Key PageDown = 0x151;
inline constexpr Key Insert = 0x152;
inline constexpr Key Delete = 0x153;
inline constexpr Key CtrlEnd = 0x175;
inline constexpr Key Function = 0x13B;  // F1 to F12 and other keys without a character
inline constexpr Key Unknown = 0x1FF;   // a sequence or byte that is no key of ours
}  // namespace keys

inline bool isCharacter(Key k) { return k >= 0 && k <= 255; }

}  // namespace lb
