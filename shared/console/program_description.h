// What a program says about itself for --help and --version: its name, purpose and files.
#pragma once

#include <span>
#include <string_view>

namespace lb {

// One file a program reads or writes, as the user names it ("A:DISKDRVE",
// "report drive:NAME.NBR"), and what the program does with it.
struct FileUse {
  std::string_view file = {};
  std::string_view use = {};
};

// One exit status and its meaning, for a program whose statuses are not the
// dialogue's usual ones.
struct ExitStatusUse {
  int status = 0;
  std::string_view meaning = {};
};

// Each program's main passes its own description to runProgramMain; the parts
// every program shares (drives, environment, keyboard, exit statuses) are written
// once by the help text itself.
struct ProgramDescription {
  std::string_view name = {};     // "LBSERIAL"
  std::string_view purpose = {};  // one line: "the report of checks by account and check number"
  std::string_view details = {};  // a few sentences on what a run does (may be empty)
  // Files read and written by every program of its kind (the report programs' run
  // framework), listed first, then the program's own.
  std::span<const FileUse> sharedReads = {};
  std::span<const FileUse> sharedWrites = {};
  std::span<const FileUse> reads = {};
  std::span<const FileUse> writes = {};
  std::string_view starts = {};  // programs it starts by name, and when (may be empty)
  // False for a program without a dialogue (the sort engine): no keyboard section,
  // and its own exit statuses below.
  bool dialogue = true;
  std::span<const ExitStatusUse> exitStatuses = {};
};

}  // namespace lb
