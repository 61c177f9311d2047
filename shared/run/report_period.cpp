// The report period: the register's FILEDATE entry, or two dates asked and appended.
#include "platform/error.h"
#include "shared/data/file_date.h"
#include "shared/run/dialogue.h"
#include "shared/run/steps.h"

namespace lb {
namespace {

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
  const FileDateSearch search =
      atStep(step::kSearchFileDate, fileDate, [&] { return searchFileDate(file, registerKey); });
  if (search.entry) {
    s.run.startDate = search.record.startDate;
    s.run.endDate = search.record.endDate;
    return;
  }
  showLine(s.console(), s.texts.datesNotFound);
  askBothDates(s);
  // The entry goes after the last record in use as it stands now: another program on
  // the same support drive may have added one while the dates were asked.
  const std::unique_ptr<DriveLock> lock = s.drives().lockDrives(std::string(1, path.drive));
  s.fileDates.reset();
  s.fileDates = atStep(step::kOpenFileDate, fileDate,
                       [&] { return s.drives().openRandom(path, kFileDateRecordLength, RandomAccess::ReadWrite); });
  atStep(step::kWriteFileDate, fileDate, [&] {
    appendFileDateEntry(*s.fileDates, FileDateRecord{registerKey, s.run.startDate, s.run.endDate}, search.lastInUse);
  });
}

}  // namespace lb
