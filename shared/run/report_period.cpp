// The report period: the register's FILEDATE entry, or two dates asked and appended.
#include <algorithm>
#include <cmath>

#include "platform/error.h"
#include "shared/data/support_files.h"
#include "shared/run/dialogue.h"
#include "shared/run/steps.h"

namespace lb {
namespace {

constexpr std::int32_t kLargestRecordNumber = 32767;

// The entry's key names this register: the register key followed by padding only,
// blanks or the NUL bytes some writers pad with. (A longer key such as B:HOUSES does
// not answer for B:HOUSE.)
bool keyNamesRegister(const std::string& key, const std::string& registerKey) {
  if (key.compare(0, registerKey.size(), registerKey) != 0) return false;
  for (std::size_t i = registerKey.size(); i < key.size(); ++i) {
    if (key[i] != ' ' && key[i] != '\0') return false;
  }
  return true;
}

std::int32_t lastRecordInUse(RandomFile& file) {
  const long double n = FileDateRecord::decode(file.read(1)).lastRecordInUse();
  if (n > kLargestRecordNumber) {
    throw LbError(ErrorNumber::Overflow, "FILEDATE record 1 names a record beyond 32767");
  }
  return n < 2 ? 2 : static_cast<std::int32_t>(n);
}

std::string askDate(ReportSession& s, const DateQuestion& q, const char* question) {
  Console& console = s.console();
  if (q.clearFirst) console.clearScreen();
  if (q.blankBefore) console.blankLine();
  console.lineAt(15, question);
  if (q.blankBetween) console.blankLine();
  console.tab(q.answerColumn);
  std::string answer = console.readLine();
  if (q.clearAfter) console.clearScreen();
  return answer;
}

bool acceptableDate(const std::string& date) { return date.size() >= 6 && date.size() <= 8; }

void askBothDates(ReportSession& s) {
  for (;;) {
    s.run.startDate = askDate(s, s.texts.startingDate, "STARTING DATE For This Report?");
    s.run.endDate = askDate(s, s.texts.endingDate, "ENDING DATE For This Report?");
    if (acceptableDate(s.run.startDate) && acceptableDate(s.run.endDate)) return;
    s.console().clearScreen();
    s.console().blankLine();
    s.console().lineAt(15, s.texts.badDateMessage);
  }
}

void appendEntry(ReportSession& s, RandomFile& file, std::int32_t last) {
  const std::int32_t entry = last + 1;
  if (entry > kLargestRecordNumber) throw LbError(ErrorNumber::Overflow, "FILEDATE is full");
  file.write(entry, FileDateRecord{s.run.registerKey(), s.run.startDate, s.run.endDate}.encode());
  // Record 1 counts the entries: a blank, then the number (built by appending, which
  // GCC 12's overlap warning does not mistake for a copy onto itself).
  std::string count(1, ' ');
  count += std::to_string(entry);
  file.write(1, FileDateRecord{count, s.run.startDate, s.run.endDate}.encode());
}

}  // namespace

void findOrAskPeriod(ReportSession& s) {
  // Searched read-only: a FILEDATE from read-only media, or on a write-protected
  // disk, still answers for the registers it holds. It is opened for writing only
  // when an entry must be added.
  s.fileDates.reset();
  const DosPath path = s.run.supportPath("FILEDATE");
  const ErrorSubject fileDate = fileSubject(path);
  s.fileDates = atStep(step::kOpenFileDate, fileDate,
                       [&] { return s.drives().openRandom(path, kFileDateRecordLength, RandomAccess::ReadCreating); });
  RandomFile& file = *s.fileDates;
  const std::string registerKey = s.run.registerKey();
  const std::int32_t last = atStep(step::kSearchFileDate, fileDate, [&] {
    const std::int32_t n = lastRecordInUse(file);
    for (std::int32_t i = 1; i <= n; ++i) {
      const FileDateRecord record = FileDateRecord::decode(file.read(i));
      if (keyNamesRegister(record.key, registerKey)) {
        s.run.startDate = record.startDate;
        s.run.endDate = record.endDate;
        return std::int32_t{0};
      }
    }
    return n;
  });
  if (last == 0) return;
  showLine(s.console(), s.texts.datesNotFound);
  askBothDates(s);
  // The entry goes after the last record in use as it stands now: another program on
  // the same support drive may have added one while the dates were asked.
  const std::unique_ptr<DriveLock> lock = s.drives().lockDrives(std::string(1, path.drive));
  s.fileDates.reset();
  s.fileDates = atStep(step::kOpenFileDate, fileDate,
                       [&] { return s.drives().openRandom(path, kFileDateRecordLength, RandomAccess::ReadWrite); });
  atStep(step::kWriteFileDate, fileDate,
         [&] { appendEntry(s, *s.fileDates, std::max(last, lastRecordInUse(*s.fileDates))); });
}

}  // namespace lb
