// The sort engine's one run: the request on drive A, the register ordered, the sorted list written.
#include "sort_engine/sort_engine.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// The register read in pieces into one buffer, each record's keys taken as it comes,
// up to the first end marker or record 32,767; nothing more of it is kept. A register
// that another program cuts while it is read comes out short: that is a failed read,
// and no list is written from it.
SortKeyRows sortRegister(Drives& drives, const DosPath& path, const std::vector<SortKey>& keys) {
  if (!drives.exists(path)) throw LbError(ErrorNumber::FileNotFound, "no file " + path.text());
  constexpr std::size_t kRecordsAPiece = 1236;  // 65,508 bytes
  constexpr std::size_t kPieceBytes = kRecordsAPiece * kCheckRecordLength;
  constexpr std::uint64_t kMostBytes = static_cast<std::uint64_t>(kMostSortedRecords) * kCheckRecordLength;
  std::unique_ptr<RandomFile> file = drives.openRandom(path, kPieceBytes, RandomAccess::ReadOnly);
  const auto length = static_cast<std::size_t>(std::min(file->size(), kMostBytes));
  const std::size_t records = (length + kCheckRecordLength - 1) / kCheckRecordLength;
  SortKeyRows rows(keys, records);
  const FileBytesBuffer piece(kPieceBytes);  // not cleared: each read fills it
  bool more = true;
  for (std::size_t first = 0; more && first < records; first += kRecordsAPiece) {
    file->readInto(static_cast<std::int32_t>(first / kRecordsAPiece + 1), piece.data());
    // Past the end the piece reads as zero bytes: a partial last record is padded.
    const std::size_t inPiece = std::min(kRecordsAPiece, records - first);
    for (std::size_t r = 0; more && r < inPiece; ++r) more = rows.add(piece.data() + r * kCheckRecordLength);
  }
  if (file->size() < length) throw LbError(ErrorNumber::DeviceIoError, path.text() + " shrank while it was read");
  file->close();
  return rows;
}

// The list is written beside NEWSORT and put in place whole when complete: a report
// never reads half a list, and whatever stood at the name (a link, say) is replaced.
void writeSortedList(Drives& drives, const ParsedSortRequest& request, std::string_view text) {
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
  std::optional<SortKeyRows> rows;
  try {
    rows.emplace(sortRegister(drives, input, request->keys));
  } catch (const LbError& e) {
    diagnostics << kEngineName << "cannot read the register " << input.text() << " (" << e.what() << ")\n";
    return kEngineNoRegister;
  }
  try {
    writeSortedList(drives, *request, rows->sortedListText());
  } catch (const LbError& e) {
    diagnostics << kEngineName << "cannot write " << DosPath{request->outputDrive, request->outputName}.text() << " ("
                << e.what() << ")\n";
    return kEngineListNotWritten;
  }
  return kEngineDone;
}

}  // namespace lb
