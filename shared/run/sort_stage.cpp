// The sort stage: the parameter file, the sort notice, the sort engine, then the
// files the report body reads and writes, opened in the program's order.
#include <optional>

#include "platform/error.h"
#include "shared/run/dialogue.h"
#include "shared/run/sort_failure_screen.h"
#include "shared/run/steps.h"
#include "shared/sort/sort_request.h"

namespace lb {
namespace {

void writeParameterFile(ReportSession& s) {
  const std::string request = buildSortRequest(s.run.reportDrive, s.run.registerDrive, s.run.registerName,
                                               s.texts.orderFor(s.run.reportKind).keyText);
  const DosPath path{'A', kParameterFileName};
  atStep(step::kWriteParameterFile, fileSubject(path), [&] {
    std::unique_ptr<TextOutput> out = s.drives().createWorkText(path);
    out->write(request + "\r\n");
    out->close();
  });
}

void showSortNotice(ReportSession& s) {
  Console& console = s.console();
  if (s.texts.clearBeforeSortNotice) console.clearScreen();
  console.blankLine();
  console.lineAt(15, "--BEGINNING SORT--");
  console.blankLine();
}

// ACCTLST and SPCDESC are only read, so they are opened for reading (files from
// read-only media, a write-protected support disk); a missing one is created empty.
std::unique_ptr<RandomFile> openSupportRecords(ReportSession& s, const char* name, std::size_t length, int step) {
  std::optional<DosPath> path;  // none when the support drive is no drive letter (64)
  return atStep(
      step, [&] { return path ? fileSubject(*path) : ErrorSubject{}; },
      [&] {
        path = s.run.supportPath(name);
        return s.drives().openRandom(*path, length, RandomAccess::ReadCreating);
      });
}

void openAccounts(ReportSession& s) {
  s.accounts = openSupportRecords(s, "ACCTLST", kAccountRecordLength, step::kOpenAccounts);
}

void openDescriptions(ReportSession& s) {
  s.descriptions = openSupportRecords(s, "SPCDESC", kSpecialDescriptionRecordLength, step::kOpenDescriptions);
}

void reopenRegister(ReportSession& s) {
  s.checks.reset();
  s.checks.emplace(atStep(step::kReopenRegister, fileSubject(s.run.registerPath()), [&] {
    return CheckRegisterFile::open(s.drives(), s.run.registerDrive, s.run.registerName);
  }));
}

void openSortedList(ReportSession& s) {
  const DosPath path{s.run.reportDrive, kSortedListName};
  s.sorted = std::make_unique<SortedRecords>(
      atStep(step::kOpenSortedList, fileSubject(path), [&] { return s.drives().openLineInput(path); }), *s.checks);
}

void openReport(ReportSession& s) {
  // The printer names itself in its errors; a report file is named here.
  const bool toPrinter = s.run.toPrinter() && s.texts.asksDestination;
  const DosPath path = DosPath::parse(reportFilePath(s));  // the drive is a letter A to L
  s.outputs.open(kReportFileSteps, toPrinter ? ErrorSubject{} : fileSubject(path), [&] {
    if (toPrinter) return s.context.printer.open();
    return s.drives().createText(path);
  });
}

// The program's own outputs, after every file the sort stage opens.
void openOwnOutputs(ReportSession& s) {
  for (const OwnOutput& own : s.program.ownOutputs) {
    const DosPath path = own.path(s.run);
    s.outputs.open(own.steps, fileSubject(path), [&] { return s.drives().createText(path); });
  }
}

}  // namespace

void sortAndOpenFiles(ReportSession& s) {
  s.outputs.clear();
  s.sorted.reset();
  if (s.texts.clearBeforeSortRequest) s.console().clearScreen();
  // From the sort request to the opening of NEWSORT the program disk and the report
  // drive are this program's: a second one on the same drives waits here, so that
  // neither reads the other's request or sorted list. NEWSORT, once open, is read
  // from its own file even when the next sort replaces the name.
  const std::unique_ptr<DriveLock> lock = s.drives().lockDrives(std::string{'A', s.run.reportDrive});
  writeParameterFile(s);
  showSortNotice(s);
  runSortOrExit(s.console().device(), s.drives(), s.context.programs, s.run.reportDrive);
  if (s.texts.clearAfterSort) s.console().clearScreen();
  switch (s.texts.sortFileOrder) {
    case SortFileOrder::AccountsRegisterSortedDescriptionsReport:
      openAccounts(s);
      reopenRegister(s);
      openSortedList(s);
      openDescriptions(s);
      openReport(s);
      break;
    case SortFileOrder::SortedAccountsDescriptionsReportRegister:
      // The register is reopened first because the reader of NEWSORT reads through
      // it; reopening a register creates and changes nothing, so the order shows no
      // difference to the user.
      reopenRegister(s);
      openSortedList(s);
      openAccounts(s);
      openDescriptions(s);
      openReport(s);
      break;
  }
  openOwnOutputs(s);
}

}  // namespace lb
