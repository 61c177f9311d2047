// The sort engine's one run: the request on drive A, the register ordered, the sorted list written.
#include "sort_engine/sort_engine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/error.h"
#include "shared/data/check_record.h"
#include "sort_engine/key_order.h"
#include "shared/sort/sort_request.h"

namespace lb {

namespace {

constexpr const char* kEngineName = "SORT.EXE: ";
// Work names for the list being written; the first that is neither the input
// nor the output on the output drive is used.
constexpr std::array<const char*, 3> kWorkNames = {"SORTWK1.TMP", "SORTWK2.TMP", "SORTWK3.TMP"};

bool sameName(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
}

std::optional<ParsedSortRequest> readRequest(Drives& drives, std::string& why) {
  const DosPath parameters{'A', kParameterFileName};
  std::string line;
  try {
    line = drives.openLineInput(parameters)->readLine();
  } catch (const LbError& e) {
    why = "cannot read the sort request " + parameters.text() + " (" + e.what() + ")";
    return std::nullopt;
  }
  std::optional<ParsedSortRequest> request = parseSortRequest(line, &why);
  if (!request) why = "bad sort request: " + why;
  return request;
}

// The register's bytes, at most as many as 32,767 records hold: the file's own
// mapping where the drives map it, else read in one go straight into a buffer of
// their size (never cleared first, as the read fills it). The engine touches the
// mapped bytes unguarded: should another program cut the register meanwhile, the
// engine dies of SIGBUS before it writes anything, and the report that asked for
// the sort finds no NEWSORT (the loader removed the old one), which it reports.
struct RegisterBytes {
  std::unique_ptr<RandomFile> file;             // open while its mapping is used
  std::unique_ptr<std::uint8_t[]> copy;         // the bytes read, when not mapped
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
};

RegisterBytes readRegister(Drives& drives, const DosPath& path) {
  if (!drives.exists(path)) throw LbError(ErrorNumber::FileNotFound, "no file " + path.text());
  constexpr std::uint64_t kMostBytes =
      static_cast<std::uint64_t>(kMostSortedRecords) * kCheckRecordLength;
  RegisterBytes bytes;
  bytes.file = drives.openRandom(path, 1, RandomAccess::ReadOnly);
  const auto length = static_cast<std::size_t>(std::min(bytes.file->size(), kMostBytes));
  if (length == 0) return {};
  if (const std::span<const std::uint8_t> mapped = bytes.file->view(); mapped.size() >= length) {
    bytes.data = mapped.data();
    bytes.size = length;
    return bytes;
  }
  bytes.file->close();
  std::unique_ptr<RandomFile> whole = drives.openRandom(path, length, RandomAccess::ReadOnly);
  bytes.copy = std::make_unique_for_overwrite<std::uint8_t[]>(length);
  whole->readInto(1, bytes.copy.get());
  whole->close();
  bytes.data = bytes.copy.get();
  bytes.size = length;
  return bytes;
}

DosPath workPath(const ParsedSortRequest& request) {
  for (const char* name : kWorkNames) {
    const bool isOutput = sameName(name, request.outputName);
    const bool isInput =
        request.inputDrive == request.outputDrive && sameName(name, request.inputName);
    if (!isOutput && !isInput) return DosPath{request.outputDrive, name};
  }
  return DosPath{request.outputDrive, kWorkNames.back()};  // not reached: three names, two taken
}

// Writes the list under the work name, then puts it in place under the output name.
void writeSortedList(Drives& drives, const ParsedSortRequest& request, const std::string& text) {
  const DosPath work = workPath(request);
  const DosPath output{request.outputDrive, request.outputName};
  try {
    std::unique_ptr<TextOutput> file = drives.createText(work);
    file->write(text);
    file->closeUnsynced();  // a work file: read once by the report that asked for it
    drives.rename(work, output);
  } catch (const LbError&) {
    try {
      if (drives.exists(work)) drives.remove(work);
    } catch (const LbError&) {
      // The work file stays; the next sort replaces it.
    }
    throw;
  }
}

}  // namespace

int runSortEngine(Drives& drives, std::ostream& diagnostics) {
  std::string why;
  const std::optional<ParsedSortRequest> request = readRequest(drives, why);
  if (!request) {
    diagnostics << kEngineName << why << '\n';
    return kEngineBadRequest;
  }
  const DosPath input{request->inputDrive, request->inputName};
  RegisterBytes registerBytes;
  try {
    registerBytes = readRegister(drives, input);
  } catch (const LbError& e) {
    diagnostics << kEngineName << "cannot read the register " << input.text() << " (" << e.what()
                << ")\n";
    return kEngineNoRegister;
  }
  const std::string list =
      sortedListText(sortedRecordNumbers(registerBytes.data, registerBytes.size, request->keys));
  registerBytes = {};
  try {
    writeSortedList(drives, *request, list);
  } catch (const LbError& e) {
    diagnostics << kEngineName << "cannot write " << DosPath{request->outputDrive, request->outputName}.text()
                << " (" << e.what() << ")\n";
    return kEngineListNotWritten;
  }
  return kEngineDone;
}

}  // namespace lb
