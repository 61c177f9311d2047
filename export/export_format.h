// The forms a register is exported in: each a table of its order and its writers.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_entry.h"

namespace lb::exporting {

// Writes one export's text; made afresh for each export, so it may keep what it works
// out once (the account name of a category, say).
class EntryWriter {
 public:
  virtual ~EntryWriter() = default;
  // What comes before the first entry, given all the entries to be written.
  virtual void writeHead(std::span<const ExportEntry* const> entries, std::string& out) = 0;
  // One entry; `previous` is the entry written before it, or null for the first.
  virtual void writeEntry(const ExportEntry& entry, const ExportEntry* previous, std::string& out) = 0;
};

struct ExportFormat {
  std::string_view name;  // as given to --format
  // Only checks and deposits with a date are written; the rest are left out and counted.
  bool checksOnly = false;
  // Written account by account (account digit 1 to 9) rather than all together.
  bool byAccount = false;
  // Within that, by date (ties in the register's order) rather than in the register's order.
  bool byDate = false;
  std::unique_ptr<EntryWriter> (*makeWriter)() = nullptr;
};

extern const ExportFormat kLedgerFormat;
extern const ExportFormat kQifFormat;
extern const ExportFormat kCsvFormat;

// The format of that name, or null.
const ExportFormat* findFormat(std::string_view name);

// What a format leaves out of the register's entries.
struct LeftOut {
  std::vector<std::int32_t> notChecks;  // record numbers the check-number rule rejects
  std::vector<std::int32_t> undated;    // checks and deposits without a readable date
};

// The entries the format writes, in its order; what it leaves out goes to `leftOut`.
std::vector<const ExportEntry*> entriesToWrite(const ExportFormat& format, const std::vector<ExportEntry>& entries,
                                               LeftOut& leftOut);

// Where the text of an export goes, piece by piece, and how far it has come.
class ExportSink {
 public:
  virtual ~ExportSink() = default;
  virtual void write(std::string_view bytes) = 0;
  // `done` of `total` entries are written.
  virtual void progress(std::size_t /*done*/, std::size_t /*total*/) {}
};

// The format's text for these entries, handed to the sink in pieces of some 64 KB.
void writeExport(const ExportFormat& format, const std::vector<ExportEntry>& entries, LeftOut& leftOut,
                 ExportSink& sink);
// The same text in one piece.
std::string exportText(const ExportFormat& format, const std::vector<ExportEntry>& entries, LeftOut& leftOut);

}  // namespace lb::exporting
