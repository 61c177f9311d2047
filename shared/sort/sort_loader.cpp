// The sort loader: writes the swap file, reads the jump table, runs SORT.EXE and waits for it.
#include "shared/sort/sort_loader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "shared/sort/jump_table.h"
#include "shared/sort/sort_request.h"

namespace lb {

namespace {

constexpr std::size_t kSwapRecordLength = 128;
constexpr std::size_t kJumpRecordLength = 128;
constexpr int kSwapRecords = 524;  // the program window (512 records) and low memory (12)
constexpr std::string_view kSwapHeader = "SORT LOADER SWAP FILE, DATA DRIVE ";

using Outcome = std::optional<SortFailure>;

// The failure `e`, naming `subject` unless it names what it met already.
SortFailure failure(SortMessage message, const LbError& e, ErrorSubject subject) {
  return {message, e.subject().empty() ? e.about(std::move(subject)) : e};
}

// A NEWSORT left from an earlier sort must never drive this report.
Outcome removeStaleSortedList(Drives& drives, const DosPath& sortedList) {
  bool present = false;
  try {
    present = drives.exists(sortedList);
  } catch (const LbError&) {
    return std::nullopt;  // a drive that cannot be looked at holds nothing to remove; the swap file meets it next
  }
  if (!present) return std::nullopt;
  try {
    drives.remove(sortedList);
  } catch (const LbError& e) {
    return failure(SortMessage::InternalError, e, fileSubject(sortedList));
  }
  return std::nullopt;
}

std::string swapRecord(int recordNumber, char reportDrive) {
  std::string record(kSwapRecordLength, '\0');
  if (recordNumber == 1) {
    const std::string header = std::string(kSwapHeader) + reportDrive;
    record.replace(0, header.size(), header);
  }
  return record;
}

Outcome writeSwapFile(Drives& drives, const DosPath& swapFile) {
  std::unique_ptr<TextOutput> file;
  try {
    file = drives.createWorkText(swapFile);
  } catch (const LbError& e) {
    return failure(SortMessage::NoRoomForSwapFile, e, fileSubject(swapFile));
  }
  try {
    for (int record = 1; record <= kSwapRecords; ++record) {
      file->write(swapRecord(record, swapFile.drive));
    }
    file->close();
  } catch (const LbError& e) {
    const bool full = e.errorNumber() == ErrorNumber::DiskFull;
    return failure(full ? SortMessage::DataDiskFull : SortMessage::InternalError, e, fileSubject(swapFile));
  }
  return std::nullopt;
}

// The jump table's first two records are read; nothing in them is interpreted.
Outcome readJumpTable(Drives& drives) {
  const DosPath jumpFile{'A', kJumpFileName};
  bool present = false;
  try {
    present = drives.exists(jumpFile);
  } catch (const LbError& e) {
    // a program disk that cannot be looked at cannot give the file
    return failure(SortMessage::JumpTableMissing, e, fileSubject(jumpFile));
  }
  if (!present) {
    return failure(SortMessage::JumpTableMissing, LbError(ErrorNumber::FileNotFound, "the jump table is missing"),
                   fileSubject(jumpFile));
  }
  std::unique_ptr<RandomFile> file;
  try {
    file = drives.openRandom(jumpFile, kJumpRecordLength, RandomAccess::ReadOnly);
  } catch (const LbError& e) {
    return failure(SortMessage::JumpTableMissing, e, fileSubject(jumpFile));
  }
  try {
    file->read(1);
    file->read(2);
    const std::uint64_t size = file->size();
    file->close();
    if (size < kJumpTableLength) {
      const LbError shortTable(ErrorNumber::InputPastEnd, "the jump table has " + std::to_string(size) + " of its " +
                                                              std::to_string(kJumpTableLength) + " bytes");
      return failure(SortMessage::JumpTableUnreadable, shortTable, fileSubject(jumpFile));
    }
  } catch (const LbError& e) {
    return failure(SortMessage::JumpTableUnreadable, e, fileSubject(jumpFile));
  }
  return std::nullopt;
}

Outcome runEngine(ProgramStarter& programs, const std::function<void()>& beforeEngine) {
  const ErrorSubject engine = ErrorSubject::program(kSortEngineName, {});
  if (!programs.isInstalled(kSortEngineName)) {
    return failure(SortMessage::EngineMissing, LbError(ErrorNumber::FileNotFound, "the sort engine is not installed"),
                   engine);
  }
  beforeEngine();
  try {
    programs.runAndWait(kSortEngineName);  // the engine's status is not examined
  } catch (const LbError& e) {
    return failure(SortMessage::EngineMissing, e, engine);
  }
  return std::nullopt;
}

}  // namespace

std::optional<SortFailure> runSort(Drives& drives, ProgramStarter& programs, char reportDrive,
                                   const std::function<void()>& beforeEngine) {
  const DosPath swapFile{reportDrive, kSwapFileName};
  if (Outcome failed = removeStaleSortedList(drives, DosPath{reportDrive, kSortedListName})) return failed;
  if (Outcome failed = writeSwapFile(drives, swapFile)) return failed;
  if (Outcome failed = readJumpTable(drives)) return failed;
  if (Outcome failed = runEngine(programs, beforeEngine)) return failed;
  try {
    drives.remove(swapFile);
  } catch (const LbError&) {
    // The sort is done and the report can go on; the next sort replaces the file.
  }
  return std::nullopt;
}

}  // namespace lb
