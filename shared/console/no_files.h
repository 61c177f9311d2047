// A file listing that finds nothing, and the screen that says so.
#pragma once

#include <string_view>

#include "platform/drives.h"
#include "shared/console/console.h"

namespace lb {

// A listing found no file (or could not be made): the caller takes its no-files path.
struct NoFilesListed {};

// Console::listFiles, with any failure of the listing (no file matches, a drive that
// is not ready) thrown as NoFilesListed.
void listFilesOrNoFiles(Console& console, Drives& drives, char drive, std::string_view pattern, int startColumn);

// Console::listFiles where only a listing that finds no file is thrown as NoFilesListed;
// any other failure (a drive directory that cannot be read) is the error it is, at `step`,
// never taken for an empty drive.
void listFilesOrNoneFound(Console& console, Drives& drives, char drive, std::string_view pattern, int startColumn,
                          int step);

// The no-files screen: cleared, a blank line, the message at column 15 and, when
// asked, a blank line after it.
void showNoFiles(Console& console, std::string_view message, bool blankAfter);

}  // namespace lb
