// The sort loader: runs the sort engine beside the programs and waits for it.
#pragma once

#include <functional>
#include <optional>

#include "platform/drives.h"
#include "platform/error.h"
#include "platform/program_start.h"

namespace lb {

inline constexpr const char* kSortEngineName = "SORT.EXE";
inline constexpr const char* kSwapFileName = "ZZYXTYTW.VEV";
inline constexpr const char* kJumpFileName = "JMP";

// The loader's failures, each with a message of its own for the user.
enum class SortMessage {
  EngineMissing = 1,
  NoRoomForSwapFile,
  DataDiskFull,
  JumpTableMissing,
  JumpTableUnreadable,
  InternalError,
};

// A sort that could not be run: the message it earns, and the failure met (its error
// number, its step where it has one, and the file or program it met).
struct SortFailure {
  SortMessage message;
  LbError error;
};

// Writes the swap file on the report drive, reads the jump table JMP on drive A,
// calls `beforeEngine` (the screen is shown then), runs SORT.EXE to completion and
// removes the swap file. Returns the first failure, which ends the sort there.
[[nodiscard]] std::optional<SortFailure> runSort(Drives& drives, ProgramStarter& programs, char reportDrive,
                                                 const std::function<void()>& beforeEngine);

}  // namespace lb
