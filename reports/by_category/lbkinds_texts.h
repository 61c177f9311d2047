// LBKINDS's own texts and layout details for the shared report dialogue.
#pragma once

#include "shared/run/program_texts.h"

namespace lb {

inline const ProgramTexts& lbkindsTexts() {
  static const ProgramTexts texts = [] {
    ProgramTexts t;
    t.programName = "LBKINDS";
    t.banner = "LBKINDS  Checkbook Report By Expense Category";
    t.startOrder = StartOrder::IntroductionBeforeDriveFile;
    t.blankLinesAfterBanner = 10;
    t.clearBeforeIntroduction = true;
    t.introductionSecondLine = "     EXPENSE CATEGORY";
    t.proceedLine = "RETURN To PROCEED";
    t.driveFileMessage = "*** DRIVE FILE NOT FOUND. PUT DISKDRVE ON THIS DISK ***";
    t.handOffFourthLine = "screen, type 'LBKINDS' and press Return";
    t.installerMissingLines = {
        "I can not find LBPREP on the program disk, which I use",
        "to create JMP. I am returning you to the operating system.",
        "Please put a copy of LBPREP on the program disk, execute",
        "it and make sure with DIR that JMP is on the program disk.",
        "When JMP is on the program disk, return to LBKINDS by typing",
        "'LBKINDS' when the 'A>' prompt appears.",
    };
    t.categoryFileFirst = true;
    t.registerNameSecondLine = "Checks To Sort By Expense Category?";
    t.registerDriveQuestion = "Disk Drive Where You Saved These Checks?";
    t.registerDriveRefused = {true, true, "*** NEED LETTER 'A' THROUGH 'L' ***", 15, false};
    t.registerNotFoundFirst = {false, true, "*** FILE NOT FOUND ON THAT DRIVE ***", 15, false};
    t.registerFilesOnLine = "Your Files On {d} Are:";
    t.registerListingColumn = 1;
    t.categoryAnswer = CategoryAnswer::NextLineColumn16;
    t.categoryNotFoundFirst = "*** FILE {d}: {n} NOT FOUND ***";
    t.categoryFilesOnLine = "FILES ON {d}: ARE:";
    t.keepCategoryNames = true;
    t.clearAfterCategory = true;
    t.noFiles = {true, true, "*** NO FILES OF THAT TYPE ON THAT DISK ***", 15, false};
    t.returnMenuAfterNoFiles = false;
    t.afterNoFiles = Resume::ReturnMenuThenDriveFileThenCategory;
    t.datesNotFound = {true, false, "*** DATES NOT FOUND ***", 15, true};
    t.startingDate = {false, false, true, 16, false};
    t.endingDate = {true, true, true, 16, false};
    t.badDateMessage = "*** NOT ACCEPTABLE ***";
    t.blankBeforeReportDrive = false;
    t.reportDriveQuestion = "Drive To Save Your Report?";
    t.echoReportDrive = true;
    t.reportDriveRefused = {true, true, "*** NOT ACCEPTABLE ***", 15, false};
    t.asksDestination = true;
    t.destinationQuestion = {true, true, "  Create Report On Disk (D) Or Printer (P)?", 1, false};
    t.printerPrompt = {false, false, "*** TURN ON PRINTER THEN PRESS RETURN ***  ", 16, false};
    t.announcement = {true, true, "Report Saved As ", 15, false};
    t.order = {.keyText = "50\\2\\A\\I\\9\\8\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0", .extension = ".CAT"};
    t.sortFileOrder = SortFileOrder::SortedAccountsDescriptionsReportRegister;
    t.notOnDiskMessage = "*** THAT FILE NOT ON THIS DISK ***";
    t.afterError = Resume::ReturnMenuThenDriveFileThenCategory;
    return t;
  }();
  return texts;
}

}  // namespace lb
