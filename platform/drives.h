// Drive letters A to L as directories, and the files the programs open on them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/file_calls.h"

namespace lb {

// A file named the way the programs name it: a drive letter and one DOS name
// (NAME or NAME.EXT). The name is checked only when the file is opened.
struct DosPath {
  char drive = 'A';
  std::string name;

  // "B:HOUSE.LBD" or "HOUSE.LBD" (the default drive A). A drive part that is
  // not one letter A to L is a bad file name (64).
  static DosPath parse(std::string_view text);
  std::string text() const;  // "B:HOUSE.LBD"
  bool operator==(const DosPath&) const = default;
};

// The file as an error names it to the user.
inline ErrorSubject fileSubject(const DosPath& path) { return ErrorSubject::file(path.drive, path.text()); }

// Refuses, as a bad file name (64), a name that could leave the drive's directory:
// empty, "." or "..", or holding "/", "\\", ":", NUL or another control character.
void checkFileName(std::string_view name);

// True for a DOS 8.3 name: 1 to 8 characters, optionally a dot and 1 to 3 more,
// no second dot and nothing that checkFileName refuses.
bool isShortDosName(std::string_view name);

// Fixed-length records numbered from 1. A record number below 1: bad record number
// (63). Every write reaches the operating system before it returns. After close(),
// every call but close() and recordLength() is a bad file number (52).
class RandomFile {
 public:
  virtual ~RandomFile() = default;
  // The record's bytes; past the end, or the part of a record past the end, reads as zero bytes.
  virtual std::vector<std::uint8_t> read(std::int32_t recordNumber) = 0;
  // The same bytes as read(), recordLength() of them, written to `out`: a report reads
  // every record of its register and needs no fresh buffer for each. The host files
  // copy straight from the file; this default copies what read() returns.
  virtual void readInto(std::int32_t recordNumber, std::uint8_t* out) {
    const std::vector<std::uint8_t> record = read(recordNumber);
    const std::size_t length = recordLength();
    const std::size_t n = std::min(record.size(), length);
    std::copy_n(record.begin(), n, out);
    std::fill(out + n, out + length, std::uint8_t{0});
  }
  // Writes one record (exactly the record length); a gap before it is filled with zero bytes.
  virtual void write(std::int32_t recordNumber, const std::vector<std::uint8_t>& bytes) = 0;
  // Bytes in the file.
  virtual std::uint64_t size() = 0;
  virtual std::size_t recordLength() const = 0;
  virtual void close() = 0;
};

// A line file read one value a line: a line ends at CR, an LF right after it is
// skipped, any other LF belongs to the line and NUL bytes are dropped. A file is
// read only as far as its lines are asked for; a line of more than 64 KiB is
// refused as out of memory (7).
class LineInput {
 public:
  virtual ~LineInput() = default;
  // The next line; past the last line: input past end (62).
  virtual std::string readLine() = 0;
  // The same line seen where it lies, valid until the next call on this input: a
  // reader of many short lines (NEWSORT) copies none of them. This default holds a
  // copy of what readLine() gives.
  virtual std::string_view readLineView() {
    viewed_ = readLine();
    return viewed_;
  }
  // True when no line remains.
  virtual bool atEnd() = 0;
  virtual void close() = 0;

 private:
  std::string viewed_;
};

// The lines of a line file's bytes. Any byte after the last CR (LF) starts one more
// line, so "A\r\nB" holds two lines, "A\r\n" one and an empty file none.
std::vector<std::string> splitDosLines(std::string_view bytes);
// A LineInput over bytes held in memory, read by the same rule as a line file.
std::unique_ptr<LineInput> lineInputFromBytes(std::string_view bytes);
// The same, keeping `bytes` itself: each line is found only when it is read.
std::unique_ptr<LineInput> lineInputOverBytes(std::string bytes);

// A text file written sequentially (report lines carry their own CR LF). A file that
// stays (Drives::createText) appears under its name only at close(), whole; one
// dropped without close() never appears, and the old file of that name stands. A work
// file (Drives::createWorkText) is written where it stands and keeps what was written.
class TextOutput {
 public:
  virtual ~TextOutput() = default;
  // Bytes are gathered and handed to the operating system in large pieces.
  virtual void write(std::string_view bytes) = 0;
  // The same as write() of `line` followed by CR LF: one write, without the caller
  // putting the two together first. The host files add the line end as they gather
  // the bytes; this default joins them and writes.
  virtual void writeLine(std::string_view line) {
    std::string ended;
    ended.reserve(line.size() + 2);
    ended.append(line).append("\r\n");
    write(ended);
  }
  // Writes what is gathered and closes. A file that stays is then synced, renamed over
  // its name and its directory synced, so it is complete on the disk under its name
  // before anyone says so; should any of that fail, the old file stands. A work file is
  // only closed. A file that stays is put in place even when the last bytes could not be
  // written (a full disk): a file broken off keeps what reached it, and the failure is said.
  virtual void close() = 0;
  // As close(), but a file that stays is put in place only when every byte written
  // reached it; otherwise it is dropped (the old file stands) and the failure said. For
  // a file that is whole or useless, such as a sorted list.
  virtual void closeIfComplete() { close(); }
};

enum class RandomAccess {
  // Reading only, and nothing is ever created: a missing file reads as an empty one
  // (size 0, every record zero bytes) and `created` is false. Writing: bad file mode (54).
  ReadOnly,
  // Reading and writing; a missing file is created empty (`created` is true).
  ReadWrite,
  // Reading only (a support file that is never written); a missing file is created
  // empty first, as ReadWrite would, but where the disk refuses that (write-
  // protected) it reads as an empty one. Writing: bad file mode (54).
  ReadCreating,
};

// Held while a program uses the work files that every program names alike on its
// drives (the sort request, the swap file, NEWSORT, FILEDATE's next record): a
// second program on the same drives waits until the first lets go. Released when
// destroyed, and by the operating system when the program ends or starts another.
class DriveLock {
 public:
  virtual ~DriveLock() = default;
};

// The drives seen by the programs. One real implementation over directories,
// and test doubles that can fail chosen calls.
class Drives {
 public:
  virtual ~Drives() = default;

  // Opens for record access. `created` (if given) tells whether opening made the file.
  // A record length of 0: illegal function call (5).
  virtual std::unique_ptr<RandomFile> openRandom(const DosPath& path, std::size_t recordLength, RandomAccess access,
                                                 bool* created = nullptr) = 0;
  // Missing: file not found (53).
  virtual std::unique_ptr<LineInput> openLineInput(const DosPath& path) = 0;
  // A file that stays (a report, a totals or chart file, NEWSORT): written beside its
  // name and put in place by close(), replacing whatever stood there as a name (under
  // the upper-case name when it is new).
  virtual std::unique_ptr<TextOutput> createText(const DosPath& path) = 0;
  // A work file that is removed again or only passed on (the sort request, the swap
  // file): whatever stands at the name is removed, then the file is created afresh.
  // Drives that make no difference between the two (test doubles) create it as a text.
  virtual std::unique_ptr<TextOutput> createWorkText(const DosPath& path) { return createText(path); }
  virtual bool exists(const DosPath& path) = 0;
  // Deletes a file; missing: file not found (53).
  virtual void remove(const DosPath& path) = 0;
  // Replaces `to` with `from` in one step (both on the same drive).
  virtual void rename(const DosPath& from, const DosPath& to) = 0;
  // Names ("NAME.EXT", as stored, upper-cased) on `drive` that match a pattern
  // such as "*.LBD", sorted by name. A missing drive directory: not ready (71); a
  // pattern that checkFileName refuses (one holding a drive, say): bad file name (64).
  virtual std::vector<std::string> list(char drive, std::string_view pattern) = 0;
  // Waits until no other program holds the drives named by `letters` ("AC"), then
  // holds them until the lock goes. A drive that is not ready is not locked (nothing
  // can be written on it). Drives of no other program (test doubles) need no lock.
  virtual std::unique_ptr<DriveLock> lockDrives(std::string_view letters) {
    (void)letters;
    return std::make_unique<DriveLock>();
  }
  // The host directory that is, or would be, drive `drive` (A to L), whether it is
  // there or not, for telling the user where a file was looked for; empty when the
  // drives lie nowhere a user can look (test doubles).
  virtual std::string directoryOf(char drive) const {
    (void)drive;
    return {};
  }
};

// The drives under LBDRIVES (or the current directory): drive X is the directory X.
// Every operation checks the name (64) and the drive directory (71) first; only the
// one name directly inside the drive directory (and a temporary file beside it) is
// ever opened, created or deleted. list() shows only regular files with DOS 8.3
// names, upper-cased, each name once. Every call that writes, syncs, renames, removes
// or closes a file goes through `calls`.
class HostDrives : public Drives {
 public:
  explicit HostDrives(std::filesystem::path root, FileCalls& calls = systemFileCalls());
  // $LBDRIVES, or the current directory when it is unset or empty (made absolute).
  static std::filesystem::path rootFromEnvironment();

  std::unique_ptr<RandomFile> openRandom(const DosPath& path, std::size_t recordLength, RandomAccess access,
                                         bool* created = nullptr) override;
  std::unique_ptr<LineInput> openLineInput(const DosPath& path) override;
  std::unique_ptr<TextOutput> createText(const DosPath& path) override;
  std::unique_ptr<TextOutput> createWorkText(const DosPath& path) override;
  bool exists(const DosPath& path) override;
  void remove(const DosPath& path) override;
  void rename(const DosPath& from, const DosPath& to) override;
  std::vector<std::string> list(char drive, std::string_view pattern) override;
  // An exclusive flock(2) on each drive directory, taken in one fixed order (by
  // device and inode, so drives that are links to one folder are one lock).
  std::unique_ptr<DriveLock> lockDrives(std::string_view letters) override;

  // The host path the file has or would get (an existing name matched case-insensitively).
  std::filesystem::path hostPath(const DosPath& path);
  std::string directoryOf(char drive) const override { return (root_ / std::string(1, drive)).string(); }

 private:
  std::filesystem::path root_;
  FileCalls& calls_;
};

// True when `name` matches a DOS pattern such as "*.LBD" or "HOUSE.*" or "A?C.LBD".
// The part before the first dot and the part after it are matched separately and
// case-insensitively; "*" matches the rest of its part (what follows it there is
// ignored), "?" one character or the end of the part; a pattern without a dot
// matches only names without an extension.
bool matchesDosPattern(std::string_view name, std::string_view pattern);

}  // namespace lb
