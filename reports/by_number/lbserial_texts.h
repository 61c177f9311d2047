// LBSERIAL's own texts and layout details for the shared report dialogue.
#pragma once

#include "shared/run/program_texts.h"

namespace lb {

inline const ProgramTexts& lbserialTexts() {
  static const ProgramTexts texts = [] {
    ProgramTexts t;
    t.programName = "LBSERIAL";
    t.banner = "LBSERIAL  Checkbook Report By Check Number";
    t.startOrder = StartOrder::JumpFileFirst;
    t.blankLinesAfterBanner = 1;
    t.introductionSecondLine = "   Check NUMBER";
    t.driveFileMessage = "*** CAN'T FIND DRIVE NAME. PUT DISKDRVE ON THIS DISK ***";
    t.handOffFourthLine = "screen, type 'LBSERIAL' and press Return";
    t.installerMissingLines = {
        "I can't find 'LBPREP', which I need to create the file",
        "JMP. Please copy 'LBPREP' onto the program disk and execute",
        "it. When JMP is successfully installed, return to this",
        "program by typing 'LBSERIAL'.",
    };
    t.registerNameSecondLine = "Checks To Sort By Check NUMBER";
    t.noPeriodMessage = "***NO PERIODS ***";
    t.registerDriveQuestion = "DISK Drive Where You Saved These Checks?";
    t.registerDriveRefused = {false, true, "*** MUST BE A LETTER 'A' THROUGH 'L' ***", 15, true};
    t.registerNotFoundFirst = {false, true, "*** FILE NOT FOUND ON THAT DRIVE ***", 15, false};
    t.registerFilesOnLine = "Your Files On {d} Are:";
    t.registerListingColumn = 16;
    t.categoryAnswer = CategoryAnswer::NextLineColumn16;
    t.categoryNotFoundFirst = "*** CAN'T FIND {d}: {n} ***";
    t.categoryFilesOnLine = "YOUR FILES ON {d} ARE: ";
    t.noFiles = {true, true, "*** NO FILE OF THAT TYPE ON THAT DISK ***", 15, true};
    t.datesNotFound = {true, true, "*** YOUR DATES NOT FOUND ***", 1, true};
    t.startingDate = {false, false, true, 1, false};
    t.endingDate = {false, true, true, 1, false};
    t.badDateMessage = "*** NEED DATE IN THE FORM OF 2-15-82 ***";
    t.reportDriveQuestion = "DRIVE To Save Your NEW Sorted File?";
    t.echoReportDrive = true;
    t.reportDriveRefused = {true, true, "*** MUST BE A LETTER 'A' THROUGH 'L' ***", 15, true};
    t.announcement = {true, true, "Report Saved As ", 15, false};
    t.order = {.keyText = "1\\8\\A\\D\\17\\19\\A\\A\\0\\N\\D\\1\\8\\D\\L\\1\\0", .extension = ".NBR"};
    t.notOnDiskMessage = "*** THAT FILE NOT ON THIS DISK ***";
    t.afterError = Resume::IntroductionThenRegisterName;
    return t;
  }();
  return texts;
}

}  // namespace lb
