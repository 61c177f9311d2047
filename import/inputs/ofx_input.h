// OFX 1 (SGML) and OFX 2 (XML) bank and card statements, QFX too, read through libofx.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "import/inputs/byte_source.h"
#include "import/inputs/import_entry.h"
#include "import/inputs/line_problems.h"

namespace lb::importing {

// True when the input's first bytes are an OFX file's: the OFX 1 header, or an XML
// declaration followed by the OFX processing instruction.
bool looksLikeOfx(std::string_view head);

// Hands each transaction of the statements to `sink`: CHECKNUM (else a numeric REFNUM)
// as the check number, NAME (else PAYEE) as the payee, MEMO, TRNAMT, DTPOSTED. The
// account is `account`, an ACCTID of the file, where the file holds several (a
// ToolFailure listing them when none is given); with one, `account` names it (default
// its ACCTID). A file libofx reads no statement from is a ToolFailure.
InputNotes readOfxInput(ByteSource& input, const std::optional<std::string>& account, LineProblems& problems,
                        EntrySink& sink);

}  // namespace lb::importing
