// The sort engine's one run: the request on drive A, the register ordered, the sorted list written.
#include "sort_engine/sort_engine.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/file_bytes_buffer.h"
#include "shared/data/check_record.h"
#include "shared/sort/sort_request.h"
#include "sort_engine/key_order.h"

namespace lb {

namespace {

constexpr const char* kEngineName = "SORT.EXE: ";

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

// The register's bytes, at most as many as 32,767 records hold, read once in one go
// straight into a buffer of their size.
// A register that another program cuts while it is read comes out short: that is a
// failed read, and no list is written from it.
FileBytesBuffer readRegister(Drives& drives, const DosPath& path) {
  if (!drives.exists(path)) throw LbError(ErrorNumber::FileNotFound, "no file " + path.text());
  constexpr std::uint64_t kMostBytes = static_cast<std::uint64_t>(kMostSortedRecords) * kCheckRecordLength;
  std::unique_ptr<RandomFile> sizing = drives.openRandom(path, 1, RandomAccess::ReadOnly);
  const auto length = static_cast<std::size_t>(std::min(sizing->size(), kMostBytes));
  sizing->close();
  if (length == 0) return {};
  std::unique_ptr<RandomFile> whole = drives.openRandom(path, length, RandomAccess::ReadOnly);
  FileBytesBuffer bytes(length);
  whole->readInto(1, bytes.data());
  if (whole->size() < length) {
    throw LbError(ErrorNumber::DeviceIoError, path.text() + " shrank while it was read");
  }
  whole->close();
  return bytes;
}

// The list is written beside NEWSORT and put in place whole when complete: a report
// never reads half a list, and whatever stood at the name (a link, say) is replaced.
void writeSortedList(Drives& drives, const ParsedSortRequest& request, const std::string& text) {
  std::unique_ptr<TextOutput> file = drives.createText(DosPath{request.outputDrive, request.outputName});
  file->write(text);
  file->closeIfComplete();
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
  FileBytesBuffer registerBytes;
  try {
    registerBytes = readRegister(drives, input);
  } catch (const LbError& e) {
    diagnostics << kEngineName << "cannot read the register " << input.text() << " (" << e.what() << ")\n";
    return kEngineNoRegister;
  }
  const std::string list =
      sortedListText(sortedRecordNumbers(registerBytes.data(), registerBytes.size(), request->keys));
  registerBytes = {};
  try {
    writeSortedList(drives, *request, list);
  } catch (const LbError& e) {
    diagnostics << kEngineName << "cannot write " << DosPath{request->outputDrive, request->outputName}.text() << " ("
                << e.what() << ")\n";
    return kEngineListNotWritten;
  }
  return kEngineDone;
}

}  // namespace lb
