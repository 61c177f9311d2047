// The register's records up to its end marker, with their category names, accounts and notes.
#include "export/register_source.h"

#include <cctype>

#include "platform/error.h"
#include "shared/data/check_register_file.h"
#include "shared/tool/tool_failure.h"

namespace lb::exporting {
namespace {

// Gathers a register and the texts that describe it into one RegisterContents. readRegister checks
// the register, settles the support drive, loads category names, accounts and descriptions into
// the SupportTexts, and then reads records from 1 up to the end marker. The texts must be loaded
// first because each record is described against them as it is read. A missing or short category
// file only adds a note, while a register without an end marker is refused as a whole.
constexpr std::int32_t kMostRecords = 32767;
constexpr int kLastAccount = 9;

// The support drive from the first line of A:DISKDRVE: one letter A to L, blanks after
// it allowed.
char supportDriveFromDiskFile(Drives& drives) {
  std::string line;
  try {
    line = tool::onFile(DosPath{'A', "DISKDRVE"}, [&] { return readSupportDrive(drives); });
  } catch (const LbError& e) {
    // Just these two errors mean that the file is missing or empty, which the user can get round
    // with an option; others pass on unchanged.
    if (e.errorNumber() != ErrorNumber::FileNotFound && e.errorNumber() != ErrorNumber::InputPastEnd) throw;
    throw tool::ToolFailure("A:DISKDRVE is missing or empty: name the support drive with --support-drive");
  }
  // The last nonblank must be at position 0: "C  " gives 0 and is accepted, "CD" and " C" give 1,
  // and a blank or empty line gives npos. A small letter is accepted too, as it is made a capital
  // below.
  const std::size_t end = line.find_last_not_of(' ');
  const char letter = line.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
  if (end != 0 || letter < 'A' || letter > 'L') {
    throw tool::ToolFailure("A:DISKDRVE does not name a drive A to L in its first line");
  }
  return letter;
}

void loadCategories(Drives& drives, const DosPath& path, SupportTexts& texts, std::vector<std::string>& notes) {
  const std::string name = path.text();
  if (!tool::onFile(path, [&] { return drives.exists(path); })) {
    notes.push_back("category file " + name + " not found: categories are exported by number");
    return;
  }
  // Filled apart from `texts` and handed over only after a complete load, so a file that ends too
  // early leaves no half-read set of names behind.
  CategoryTable table;
  try {
    tool::onFile(path, [&] {
      const auto input = drives.openLineInput(path);
      table.load(*input, CategoryTable::Field::Name);
      input->close();
    });
  } catch (const LbError& e) {
    if (e.errorNumber() != ErrorNumber::InputPastEnd) throw;
    notes.push_back("category file " + name + " holds fewer than 71 categories: categories are exported by number");
    return;
  }
  texts.setCategories(table);
}

// Record n describes account digit n, from 1 to 9. Unlike the category file, this one has no
// fallback: an error here is not caught and ends the export.
void loadAccounts(Drives& drives, char drive, SupportTexts& texts) {
  const DosPath path{drive, "ACCTLST"};
  tool::onFile(path, [&] {
    const auto file = drives.openRandom(path, kAccountRecordLength, RandomAccess::ReadOnly);
    for (int n = 1; n <= kLastAccount; ++n) {
      texts.setAccount(n, AccountRecord::decode(file->read(n)));
    }
    file->close();
  });
}

void loadDescriptions(Drives& drives, char drive, SupportTexts& texts) {
  const auto file =
      drives.openRandom(DosPath{drive, "SPCDESC"}, kSpecialDescriptionRecordLength, RandomAccess::ReadOnly);
  // A last partial record counts, read as padded with zero bytes.
  const std::int32_t count = specialDescriptionsHeld(file->size());
  // The count is taken from the file's size, and descriptions are added in record order, starting
  // with record 1.
  texts.descriptions.reserve(static_cast<std::size_t>(count));
  for (std::int32_t n = 1; n <= count; ++n) {
    texts.addDescription(SpecialDescriptionRecord::decode(file->read(n)));
  }
  file->close();
}

// "B:NONE.LBD not found on drive B (/home/ann/checks/B); the registers there: HOUSE, WORK".
std::string registerNotFound(Drives& drives, const DosPath& path) {
  const std::string dir = drives.directoryOf(path.drive);
  std::string text = path.text() + " not found on drive " + std::string(1, path.drive);
  if (!dir.empty()) text += " (" + dir + ")";
  std::string names;
  for (const std::string& name : drives.list(path.drive, "*.LBD")) {
    // The name is cut at its period, so HOUSE.LBD is listed as HOUSE.
    names += (names.empty() ? "" : ", ") + name.substr(0, name.find('.'));
  }
  return text + (names.empty() ? "; there is no register there" : "; the registers there: " + names);
}

std::string recordsText(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " record" : " records"); }

// The contents, an error of the drives that names no other file naming the register.
RegisterContents readRegister(Drives& drives, const ExportSource& source, const DosPath& registerPath) {
  RegisterContents contents;
  const std::string registerText = registerPath.text();
  checkFileName(registerPath.name);
  if (!drives.exists(registerPath)) throw tool::ToolFailure(registerNotFound(drives, registerPath));
  CheckRegisterFile file = CheckRegisterFile::open(drives, source.registerDrive, source.registerName);
  if (!file.isRegister()) {
    throw tool::ToolFailure(registerText +
                            " is not a check register (its first record is missing or has no category 1 to 75)");
  }

  // A:DISKDRVE is read only when no support drive was given, so its absence does not matter with
  // --support-drive.
  const char supportDrive = source.supportDrive ? *source.supportDrive : supportDriveFromDiskFile(drives);
  // Drive and name fall back separately: for B:HOUSE with support drive C the path is C:HOUSE.CDE,
  // and an operand D:WORK makes it D:WORK.CDE.
  const DosPath categoryPath{source.categoryDrive.value_or(supportDrive),
                             source.categoryName.value_or(source.registerName) + ".CDE"};
  // Lists the category file even if it turns out to be missing, and A:DISKDRVE even if the support
  // drive was given as an option.
  contents.filesRead = {registerPath, categoryPath, DosPath{supportDrive, "ACCTLST"}, DosPath{supportDrive, "SPCDESC"},
                        DosPath{'A', "DISKDRVE"}};
  // Kept on the heap, so the texts stay at the same address when `contents` is moved to the
  // caller.
  contents.texts = std::make_unique<SupportTexts>();
  SupportTexts& texts = *contents.texts;
  loadCategories(drives, categoryPath, texts, contents.notes);
  loadAccounts(drives, supportDrive, texts);
  tool::onFile(DosPath{supportDrive, "SPCDESC"}, [&] { loadDescriptions(drives, supportDrive, texts); });

  // Whole records only: a register cut short ends in a partial record, and one that
  // lost its end marker would be taken for shorter than it is.
  const auto bytes = drives.openRandom(registerPath, kCheckRecordLength, RandomAccess::ReadOnly);
  const std::uint64_t size = bytes->size();
  bytes->close();
  const std::uint64_t whole = size / kCheckRecordLength;
  // The minimum is taken in 64 bits before narrowing, so a huge file cannot overflow the record
  // number; 40000 whole records give 32767.
  const auto readable = static_cast<std::int32_t>(std::min<std::uint64_t>(whole, kMostRecords));
  contents.entries.reserve(static_cast<std::size_t>(readable));
  for (std::int32_t n = 1; n <= readable; ++n) {
    // Read where the entry keeps it, so the record's texts are not copied again.
    ExportEntry& entry = contents.entries.emplace_back();
    file.readInto(n, entry.record);
    // The entry was added before its record was known to be the end marker, so it is taken off
    // again. Whatever follows the marker in the file is not read.
    if (isEndMarker(entry.record)) {
      contents.entries.pop_back();
      file.closeAndForget();
      return contents;
    }
    describeEntry(n, texts, source.firstYear, entry);
  }
  // Reached only when every readable record was read and none was the end marker; the entries
  // gathered so far are dropped with the exception.
  file.closeAndForget();
  std::string detail =
      registerText + " is truncated: no end marker in its " + recordsText(static_cast<std::uint64_t>(readable));
  // The cut record is mentioned only if reading got as far as it, not when it stopped at the
  // record limit. With 12 whole records and 5 bytes over, the message ends "in its 12 records,
  // then 5 bytes of a cut record".
  if (size % kCheckRecordLength != 0 && whole < kMostRecords) {
    detail += ", then " + std::to_string(size % kCheckRecordLength) + " bytes of a cut record";
  }
  throw tool::ToolFailure(detail);
}

}  // namespace

RegisterContents readRegisterForExport(Drives& drives, const ExportSource& source) {
  const DosPath registerPath{source.registerDrive, source.registerName + ".LBD"};
  // This outer onFile covers the register's own opening and reading; the support files have their
  // own calls inside.
  return tool::onFile(registerPath, [&] { return readRegister(drives, source, registerPath); });
}

}  // namespace lb::exporting
