// The sort stage: the parameter file, the sort notice, the sort engine, then the
// files the report body reads and writes, opened in the program's order.
#include "platform/error.h"
#include "shared/run/dialogue.h"
#include "shared/run/steps.h"
#include "shared/sort/sort_loader.h"
#include "shared/sort/sort_request.h"

namespace lb {
namespace {

void writeParameterFile(ReportSession& s) {
  const std::string request = buildSortRequest(s.run.reportDrive, s.run.registerDrive,
                                               s.run.registerName, s.texts.orderFor(s.run.reportKind).keyText);
  atStep(step::kWriteParameterFile, [&] {
    std::unique_ptr<TextOutput> out = s.drives().createText(DosPath{'A', kParameterFileName});
    out->write(request + "\r\n");
    out->closeUnsynced();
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
std::unique_ptr<RandomFile> openSupportRecords(ReportSession& s, const char* name, std::size_t length,
                                               int step) {
  return atStep(step, [&] {
    return s.drives().openRandom(DosPath::parse(s.run.supportDrive + ":" + name), length,
                                 RandomAccess::ReadCreating);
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
  s.checks.emplace(atStep(step::kReopenRegister, [&] {
    return CheckRegisterFile::open(s.drives(), s.run.registerDrive, s.run.registerName);
  }));
}

void openSortedList(ReportSession& s) {
  s.sorted = std::make_unique<SortedRecords>(
      atStep(step::kOpenSortedList,
             [&] { return s.drives().openLineInput(DosPath{s.run.reportDrive, kSortedListName}); }),
      *s.checks);
}

void openReport(ReportSession& s) {
  s.outputs.open(kReportFileSteps, [&] {
    if (s.run.toPrinter() && s.texts.asksDestination) return s.context.printer.open();
    return s.drives().createText(DosPath::parse(reportFilePath(s)));
  });
}

// The program's own outputs, after every file the sort stage opens.
void openOwnOutputs(ReportSession& s) {
  for (const OwnOutput& own : s.program.ownOutputs) {
    s.outputs.open(own.steps, [&] { return s.drives().createText(own.path(s.run)); });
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
  runSort(s.console().device(), s.drives(), s.context.programs, s.run.reportDrive);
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
