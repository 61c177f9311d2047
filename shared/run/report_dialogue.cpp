// The life of a report program: the start sequence, then run after run, each error
// report or empty listing going back to the point the program's table names.
#include <new>

#include "platform/error.h"
#include "shared/run/dialogue.h"

namespace lb {
namespace {

// A program's own question, when it has one.
Flow ask(const ProgramQuestion& question, ReportSession& s) {
  return question ? question(s.console(), s.run) : Flow::Next;
}

// The report drive, the program's question after it, the destination (or the report
// file announcement) and the program's question before the sort; a Back goes to the
// question before.
void askFromReportDriveToSort(ReportSession& s) {
  enum class Question { ReportDrive, AfterReportDrive, Destination, BeforeSort, Done };
  Question at = Question::ReportDrive;
  while (at != Question::Done) {
    switch (at) {
      case Question::ReportDrive:
        askReportDrive(s);
        at = Question::AfterReportDrive;
        break;
      case Question::AfterReportDrive:
        at = ask(s.program.afterReportDrive, s) == Flow::Back ? Question::ReportDrive : Question::Destination;
        break;
      case Question::Destination:
        if (s.texts.asksDestination) {
          at = askDestination(s) == Flow::Back ? Question::AfterReportDrive : Question::BeforeSort;
        } else {
          s.run.destination = 'D';
          announceReportFile(s);
          at = Question::BeforeSort;
        }
        break;
      case Question::BeforeSort:
        at = ask(s.program.beforeSort, s) == Flow::Back ? Question::Destination : Question::Done;
        break;
      case Question::Done: break;
    }
  }
}

// Questions, sort, body and end of one report, in the shared order.
void oneRun(ReportSession& s) {
  if (s.texts.categoryFileFirst) {
    chooseCategoryFile(s);
    chooseRegister(s);
  } else {
    chooseRegister(s);
    chooseCategoryFile(s);
  }
  findOrAskPeriod(s);
  s.console().clearScreen();
  askFromReportDriveToSort(s);
  sortAndOpenFiles(s);
  s.program.writeReport(s);
  finishReport(s);
}

void resumeAt(ReportSession& s, Resume resume) {
  switch (resume) {
    case Resume::IntroductionThenRegisterName: showIntroduction(s); return;
    case Resume::ReturnMenuThenIntroduction:
      showReturnMenu(s);
      showIntroduction(s);
      return;
    case Resume::ReturnMenuThenDriveFileThenCategory:
      showReturnMenu(s);
      readDriveFile(s);
      return;
  }
}

void showNoFiles(ReportSession& s) {
  showNoFiles(s.console(), s.texts.noFiles.text, s.texts.noFiles.blankAfter);
  if (s.texts.returnMenuAfterNoFiles) showReturnMenu(s);
}

}  // namespace

void runReportProgram(ProgramContext& context, const ReportProgram& program) {
  ReportSession s{context, program, program.texts, {}, {}, {}, {}, {}, {}, {}};
  std::optional<Resume> resume;
  bool started = false;
  for (;;) {
    try {
      if (!started) {
        started = true;
        startProgram(s);
      } else if (resume) {
        const Resume where = *resume;
        resume.reset();
        resumeAt(s, where);
      }
      oneRun(s);
    } catch (const NoFilesListed&) {
      resume = s.texts.afterNoFiles;
      try {
        showNoFiles(s);
      } catch (const LbError& e) {
        reportError(s, e);
        resume = s.texts.afterError;
      }
    } catch (const LbError& e) {
      reportError(s, e);  // a report broken off keeps the lines written so far
      resume = s.texts.afterError;
    } catch (const std::bad_alloc&) {
      // A file too large to handle, say: the error report shows it as out of memory.
      reportError(s, LbError(ErrorNumber::OutOfMemory, "out of memory"));
      resume = s.texts.afterError;
    }
  }
}

}  // namespace lb
