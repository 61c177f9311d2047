// The formats by name, the order each writes the entries in, and one whole export as text.
#include "export/export_format.h"

#include <algorithm>

namespace lb::exporting {

// Finds a format by name (null for an unknown one), selects and sorts the entries for it and
// passes the text on in pieces. In writeExport, entriesToWrite gives pointers into the caller's
// vector, which must stay unchanged until the writer is done; one new writer then receives the
// head and each entry with the one before it. exportText runs the same path into a string.
const ExportFormat* findFormat(std::string_view name) {
  for (const ExportFormat* format : {&kLedgerFormat, &kQifFormat, &kCsvFormat}) {
    if (format->name == name) return format;
  }
  return nullptr;
}

std::vector<const ExportEntry*> entriesToWrite(const ExportFormat& format, const std::vector<ExportEntry>& entries,
                                               LeftOut& leftOut) {
  std::vector<const ExportEntry*> chosen;
  chosen.reserve(entries.size());
  for (const ExportEntry& entry : entries) {
    // Rejection is tested first, so a rejected record without a date is listed once, under
    // notChecks.
    if (format.checksOnly && entry.kind == EntryKind::Rejected) {
      leftOut.notChecks.push_back(entry.recordNumber);
    } else if (format.checksOnly && !entry.date) {
      leftOut.undated.push_back(entry.recordNumber);
    } else {
      chosen.push_back(&entry);
    }
  }
  const auto account = [](const ExportEntry* e) { return e->check ? e->check->account : 0; };
  // Entries that tie keep their given order, and with neither flag set the whole order stays as it
  // was.
  std::stable_sort(chosen.begin(), chosen.end(), [&](const ExportEntry* a, const ExportEntry* b) {
    if (format.byAccount && account(a) != account(b)) return account(a) < account(b);
    if (format.byDate) return a->date < b->date;  // no date before any date
    return false;
  });
  return chosen;
}

void writeExport(const ExportFormat& format, const std::vector<ExportEntry>& entries, LeftOut& leftOut,
                 ExportSink& sink) {
  constexpr std::size_t kPiece = 64 * 1024;
  const std::vector<const ExportEntry*> chosen = entriesToWrite(format, entries, leftOut);
  std::string out;
  out.reserve(kPiece + 4096);
  const std::unique_ptr<EntryWriter> writer = format.makeWriter();
  writer->writeHead(chosen, out);
  const ExportEntry* previous = nullptr;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    writer->writeEntry(*chosen[i], previous, out);
    previous = chosen[i];
    // Tested after a whole entry, so a piece may run over 64 KiB but breaks only between entries;
    // the reserve above leaves 4,096 bytes for that.
    if (out.size() >= kPiece) {
      sink.write(out);
      out.clear();
      sink.progress(i + 1, chosen.size());
    }
  }
  // Writes what is left, which may be the head alone, or nothing when the last entry filled a
  // piece.
  sink.write(out);
  sink.progress(chosen.size(), chosen.size());
}

std::string exportText(const ExportFormat& format, const std::vector<ExportEntry>& entries, LeftOut& leftOut) {
  struct TextSink : ExportSink {
    std::string text;
    void write(std::string_view bytes) override { text += bytes; }
  } sink;
  writeExport(format, entries, leftOut, sink);
  return sink.text;
}

}  // namespace lb::exporting
