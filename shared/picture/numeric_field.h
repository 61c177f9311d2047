// The numeric field of a report picture: where it lies and what it asks for.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lb {

// Where a picture's numeric field lies and what it asks for: L (leading) and D
// (decimals) as format_picture.h describes them.
struct NumericField {
  std::size_t begin = 0;  // the field's first character in the picture
  std::size_t end = 0;    // one past its last: the field is L + (point ? 1 + D : 0) wide
  int leading = 0;
  int decimals = 0;
  bool point = false;
  bool dollar = false;
  bool asteriskFill = false;
  bool commas = false;
  // The integer parts that fit without "%": those below fitsBelow[0] for a value of
  // zero or more, below fitsBelow[1] for a negative one (whose sign takes a position).
  std::uint64_t fitsBelow[2] = {0, 0};
};

}  // namespace lb
