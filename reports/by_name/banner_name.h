// The banner name of a payee: the label of its group in the report by payee name.
#pragma once

#include <string>
#include <string_view>

namespace lb {

// The 19 characters of `payeeName` with a to z in capitals and every blank that is
// followed by another blank removed, so that a run of blanks becomes one and a name
// shorter than its field keeps one trailing blank: "Safeway" and 12 blanks gives
// "SAFEWAY ". Every other byte (control bytes, bytes above 127) stays as it is.
std::string bannerName(std::string_view payeeName);

}  // namespace lb
