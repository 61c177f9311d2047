// The steps of the shared report dialogue, in the order a run takes them.
#pragma once

#include "platform/error.h"
#include "shared/console/no_files.h"
#include "shared/run/report_program.h"

namespace lb {

// Start sequence: jump-file check (or the hand-off), banner, DISKDRVE, introduction.
void startProgram(ReportSession& s);
void showIntroduction(ReportSession& s);
void readDriveFile(ReportSession& s);
// The M / S / X / Enter menu; returns only for Enter (with the screen cleared).
void showReturnMenu(ReportSession& s);

// Register name, drive and check; category file and its table.
void chooseRegister(ReportSession& s);
void chooseCategoryFile(ReportSession& s);
// Report period from FILEDATE, or asked and appended.
void findOrAskPeriod(ReportSession& s);
// Report drive, destination, printer prompt and the report file announcement.
void askReportDrive(ReportSession& s);
// Back: Enter where the program's table sends it to the question before.
Flow askDestination(ReportSession& s);
void announceReportFile(ReportSession& s);
// Parameter file, sort notice, the sort, and the files the body reads and writes.
void sortAndOpenFiles(ReportSession& s);
// Report outputs closed in order, "---REPORT PREPARED---", return menu.
void finishReport(ReportSession& s);
// The general error report; the caller goes on where the program's table says.
void reportError(ReportSession& s, const LbError& error);

// Screen helpers shared by the steps.
void showLine(Console& console, const ScreenLine& line);
std::string reportFilePath(ReportSession& s);

}  // namespace lb
