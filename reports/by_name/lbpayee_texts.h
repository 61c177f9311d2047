// LBPAYEE's own texts and layout details for the shared report dialogue.
#pragma once

#include "shared/run/program_texts.h"

namespace lb {

inline const ProgramTexts& lbpayeeTexts() {
  static const ProgramTexts texts = [] {
    ProgramTexts t;
    t.programName = "LBPAYEE";
    t.banner = "LBPAYEE  Checkbook Report By Payee Name Or Group";
    t.startOrder = StartOrder::JumpFileFirst;
    t.blankLinesAfterBanner = 5;
    t.introductionSecondLine = "     PAYEE NAME";
    t.driveFileMessage = "*** CAN'T FIND DRIVE NAME.  PUT DISKDRVE ON THIS DISK ***";
    t.handOffClearsScreen = true;
    t.handOffFourthLine = "screen, type 'LBPAYEE' and press Return";
    t.installerMissingLines = {
        "I am unable to create the file JMP. I am returning to",
        "the operating system. Please copy 'LBPREP' onto this",
        "program disk. Once a copy of 'LBPREP' is on this disk",
        "and the 'A>' is shown, type 'LBPREP' and press Return.",
        "When LBPREP prints a success message and the 'A>' is",
        "shown, type 'LBPAYEE' and press Return.",
    };
    t.installerMissingColumn = 1;
    t.installerMissingClearsScreen = true;
    t.installerMissingTrailingBlankLines = 2;
    t.registerNameSecondLine = "Checks To Sort By PAYEE NAME?";
    t.registerDriveQuestion = "DISK Where You Saved These Checks?";
    t.registerDriveRefused = {false, true, "*** MUST BE A LETTER 'A' THROUGH 'L' ***", 15, true};
    t.registerNotFoundFirst = {false, false, "*** FILE NOT FOUND ON THAT DRIVE ***", 15, false};
    t.registerFilesOnLine = "Files On {d}: Are:";
    t.registerListingColumn = 16;
    t.blankAfterRegisterListing = true;
    t.categoryAnswer = CategoryAnswer::FiveBlankPrompt;
    t.categoryNotFoundFirst = "*** CAN'T FIND {d}: {n} ***";
    t.categoryFilesOnLine = "YOUR FILES ON {d} ARE: ";
    t.categoryFilesOnColumn = 1;
    t.noFiles = {true, true, "*** NO FILES OF THAT TYPE ON THAT DISK ***", 15, true};
    t.datesNotFound = {true, true, "*** DATES NOT FOUND ***", 15, true};
    t.startingDate = {false, false, true, 16, true};
    t.endingDate = {false, true, true, 16, true};
    t.badDateMessage = "*** NEED DATE IN THE FORM OF 2-15-82 ***";
    t.reportDriveQuestion = "DRIVE To Save Your Report?";
    t.echoReportDrive = true;
    t.reportDriveRefused = {false, true, "*** MUST BE A LETTER 'A' THROUGH 'L' ***", 15, true};
    t.asksDestination = true;
    t.destinationQuestion = {true, true, "Report On Disk (D) Or Printer (P)?", 15, false};
    t.enterAtDestinationGoesBack = true;
    t.printerPrompt = {true, true, "  *** TURN ON PRINTER THEN PRESS RETURN ***    ", 1, false};
    t.clearAfterPrinterPrompt = true;
    t.announcement = {true, true, "Report Saved As: ", 15, false};
    t.order = {.keyText = "17\\19\\A\\A\\9\\8\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0", .extension = ".NME"};
    t.groupOrder = ReportOrder{.keyText = "36\\6\\A\\A\\9\\8\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0", .extension = ".GRP"};
    t.clearBeforeSortNotice = true;
    t.blankBeforeReportPrepared = false;
    t.notOnDiskMessage = "*** THAT FILE NOT ON THAT DISK ***";
    t.afterError = Resume::IntroductionThenRegisterName;
    return t;
  }();
  return texts;
}

}  // namespace lb
