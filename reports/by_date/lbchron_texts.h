// LBCHRON's own texts and layout details for the shared report dialogue.
#pragma once

#include "shared/run/program_texts.h"

namespace lb {

inline const ProgramTexts& lbchronTexts() {
  static const ProgramTexts texts = [] {
    ProgramTexts t;
    t.programName = "LBCHRON";
    t.banner = "LBCHRON  Checkbook Report By Date With Balances";
    t.startOrder = StartOrder::BannerFirst;
    t.blankLinesAfterBanner = 5;
    t.clearBeforeIntroduction = true;
    t.introductionSecondLine = "   DATE";
    t.driveFileMessage = "*** CAN'T FIND DRIVE NAME. PUT DISKDRVE ON THIS DISK ***";
    t.handOffFourthLine = "screen, type 'LBCHRON' and press Return";
    t.installerMissingLines = {
        "I can not find 'LBPREP', the program I need to create JMP.",
        "Please put a copy of LBPREP on this disk, execute it, and",
        "when JMP is successfully installed on this disk, type",
        "'LBCHRON' to return to this program.",
    };
    t.registerNameSecondLine = "Checks To Sort By CHECK DATE?";
    t.registerDriveQuestion = "DISK Drive Where You Saved These Checks?";
    t.registerDriveRefused = {false, true, "*** NEED A LETTER 'A' THROUGH 'L' ***", 15, false};
    t.registerNotFoundFirst = {false, true, "*** FILE NOT FOUND ON THAT DRIVE ***", 15, false};
    t.registerFilesOnLine = "Files On {d} Are:";
    t.registerListingColumn = 16;
    t.categoryAnswer = CategoryAnswer::NextLineColumn16;
    t.categoryNotFoundFirst = "*** CAN'T FIND {d}: {n} ***";
    t.categoryFilesOnLine = "FILES ON THE {d} DRIVE ARE: ";
    t.noFiles = {true, true, "*** NO FILE OF THAT TYPE ON THAT DISK ***", 15, false};
    t.datesNotFound = {true, true, "*** DATES NOT FOUND ***", 15, true};
    t.startingDate = {false, false, false, 16, false};
    t.endingDate = {false, true, false, 16, false};
    t.badDateMessage = " *** NEED DATE IN THE FORM OF 2-15-82 ***";
    t.reportDriveQuestion = "DRIVE To Save Your REPORT?";
    t.reportDriveRefused = {true, false, "*** NOT ACCEPTABLE ***", 15, false};
    t.asksDestination = true;
    t.destinationQuestion = {true, true, "Create Report On Disk (D) Or Printer (P)?", 15, false};
    t.printerPrompt = {false, false, "*** PRESS RETURN WHEN PRINTER READY ***   ", 16, false};
    t.announcement = {false, true, "I Will Save Your Report As ", 15, false};
    t.order = {.keyText = "9\\8\\A\\A\\17\\19\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0", .extension = ".DTE"};
    t.clearBeforeSortRequest = true;
    t.clearAfterSort = true;
    t.notOnDiskMessage = "*** THAT FILE NOT ON THIS DISK ***";
    t.afterError = Resume::IntroductionThenRegisterName;
    return t;
  }();
  return texts;
}

}  // namespace lb
