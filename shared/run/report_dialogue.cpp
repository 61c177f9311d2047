// The life of a report program: the start sequence, then run after run, each error
// report or empty listing going back to the point the program's table names.
#include "platform/error.h"
#include "shared/run/dialogue.h"

namespace lb {
namespace {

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
  askReportDrive(s);
  s.program.askAfterReportDrive(s);
  if (s.texts.asksDestination) {
    askDestination(s);
  } else {
    s.run.destination = 'D';
    announceReportFile(s);
  }
  s.program.askBeforeSort(s);
  sortAndOpenFiles(s);
  ReportBody body(s);
  s.program.writeReport(body);
  finishReport(s);
}

void resumeAt(ReportSession& s, Resume resume) {
  switch (resume) {
    case Resume::IntroductionThenRegisterName:
      showIntroduction(s);
      return;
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
  showLine(s.console(), s.texts.noFiles);
  if (s.texts.returnMenuAfterNoFiles) showReturnMenu(s);
}

}  // namespace

void runReportProgram(ProgramContext& context, ReportProgram& program) {
  ReportSession s{context, program, program.texts(), {}, {}, {}, {}, {}, {}, {}};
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
      s.sink.reset();  // a report broken off keeps the lines written so far
      reportError(s, e);
      resume = s.texts.afterError;
    }
  }
}

}  // namespace lb
