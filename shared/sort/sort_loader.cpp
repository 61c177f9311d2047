// The sort loader: writes the swap file, reads the jump table, runs SORT.EXE and waits for it.
#include "shared/sort/sort_loader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "shared/sort/jump_table.h"
#include "shared/sort/sort_request.h"

namespace lb {

namespace {

constexpr std::size_t kSwapRecordLength = 128;
constexpr std::size_t kJumpRecordLength = 128;
constexpr int kSwapRecords = 524;  // the program window (512 records) and low memory (12)
constexpr std::string_view kSwapHeader = "SORT LOADER SWAP FILE, DATA DRIVE ";

// The loader's failures, each one message that ends the program.
enum class LoaderFailure {
  EngineMissing = 1,
  NoRoomForSwapFile,
  DataDiskFull,
  JumpTableMissing,
  JumpTableUnreadable,
  InternalError,
};

// A message's lines; each is written behind a line feed and carriage return.
std::vector<std::string_view> messageLines(LoaderFailure failure) {
  switch (failure) {
    case LoaderFailure::EngineMissing: return {"SORT.EXE is not on the default disk. Aborting."};
    case LoaderFailure::NoRoomForSwapFile:
      return {"There is no room in the data disk directory forthe temporary file.", "Aborting."};
    case LoaderFailure::DataDiskFull: return {"Have run out of space on the data disk. Aborting."};
    case LoaderFailure::JumpTableMissing:
      return {"The file JMPTABLE is not present on the program disk.",
              "Please run the INSTALL program to put JMPTABLE on the program disk."};
    case LoaderFailure::JumpTableUnreadable:
      return {"An error was encountered reading JMPTABLE. Please run INSTALL",
              "to ensure that a correct JMPTABLE is on the program disk."};
    case LoaderFailure::InternalError: break;
  }
  return {"LOADER internal error. Aborting."};
}

[[noreturn]] void abortSort(ConsoleDevice& console, LoaderFailure failure) {
  std::string message;
  for (const std::string_view line : messageLines(failure)) {
    console.screen().newLine();
    console.screen().write(line);
    if (!message.empty()) message += ' ';
    message += line;
  }
  if (failure == LoaderFailure::EngineMissing) console.screen().newLine();
  throw ProgramExit{1, message};
}

LoaderFailure writeFailure(const LbError& e) {
  return e.errorNumber() == ErrorNumber::DiskFull ? LoaderFailure::DataDiskFull : LoaderFailure::InternalError;
}

// A NEWSORT left from an earlier sort must never drive this report.
void removeStaleSortedList(ConsoleDevice& console, Drives& drives, const DosPath& sortedList) {
  bool present = false;
  try {
    present = drives.exists(sortedList);
  } catch (const LbError&) {
    return;  // a drive that cannot be looked at holds nothing to remove; the swap file meets it next
  }
  if (!present) return;
  try {
    drives.remove(sortedList);
  } catch (const LbError&) {
    abortSort(console, LoaderFailure::InternalError);
  }
}

std::string swapRecord(int recordNumber, char reportDrive) {
  std::string record(kSwapRecordLength, '\0');
  if (recordNumber == 1) {
    const std::string header = std::string(kSwapHeader) + reportDrive;
    record.replace(0, header.size(), header);
  }
  return record;
}

void writeSwapFile(ConsoleDevice& console, Drives& drives, const DosPath& swapFile) {
  std::unique_ptr<TextOutput> file;
  try {
    file = drives.createWorkText(swapFile);
  } catch (const LbError&) {
    abortSort(console, LoaderFailure::NoRoomForSwapFile);
  }
  try {
    for (int record = 1; record <= kSwapRecords; ++record) {
      file->write(swapRecord(record, swapFile.drive));
    }
    file->close();
  } catch (const LbError& e) {
    abortSort(console, writeFailure(e));
  }
}

// The jump table's first two records are read; nothing in them is interpreted.
void readJumpTable(ConsoleDevice& console, Drives& drives) {
  const DosPath jumpFile{'A', kJumpFileName};
  bool present = false;
  try {
    present = drives.exists(jumpFile);
  } catch (const LbError&) {
    present = false;  // a program disk that cannot be looked at cannot give the file
  }
  if (!present) abortSort(console, LoaderFailure::JumpTableMissing);
  std::unique_ptr<RandomFile> file;
  try {
    file = drives.openRandom(jumpFile, kJumpRecordLength, RandomAccess::ReadOnly);
  } catch (const LbError&) {
    abortSort(console, LoaderFailure::JumpTableMissing);
  }
  try {
    file->read(1);
    file->read(2);
    const bool complete = file->size() >= kJumpTableLength;
    file->close();
    if (!complete) abortSort(console, LoaderFailure::JumpTableUnreadable);
  } catch (const LbError&) {
    abortSort(console, LoaderFailure::JumpTableUnreadable);
  }
}

void runEngine(ConsoleDevice& console, ProgramStarter& programs) {
  if (!programs.isInstalled(kSortEngineName)) abortSort(console, LoaderFailure::EngineMissing);
  console.present();
  try {
    programs.runAndWait(kSortEngineName);  // the engine's status is not examined
  } catch (const LbError&) {
    abortSort(console, LoaderFailure::EngineMissing);
  }
}

}  // namespace

void runSort(ConsoleDevice& console, Drives& drives, ProgramStarter& programs, char reportDrive) {
  const DosPath swapFile{reportDrive, kSwapFileName};
  removeStaleSortedList(console, drives, DosPath{reportDrive, kSortedListName});
  writeSwapFile(console, drives, swapFile);
  readJumpTable(console, drives);
  runEngine(console, programs);
  try {
    drives.remove(swapFile);
  } catch (const LbError&) {
    // The sort is done and the report can go on; the next sort replaces the file.
  }
}

}  // namespace lb
