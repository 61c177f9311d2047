// LBSUMS's own texts and layout details for the shared report dialogue.
#pragma once

#include "shared/run/program_texts.h"

namespace lb {

inline const ProgramTexts& lbsumsTexts() {
  static const ProgramTexts texts = [] {
    ProgramTexts t;
    t.programName = "LBSUMS";
    t.banner = "LBSUMS  Checkbook Report By Dollar Amount";
    t.startOrder = StartOrder::BannerFirst;
    t.blankLinesAfterBanner = 10;
    t.introductionSecondLine = "     DOLLAR AMOUNT";
    t.driveFileMessage = "*** CAN'T FIND DRIVE NAME. PUT DISKDRVE ON THIS DISK ***";
    t.handOffFourthLine = "screen, type 'LBSUMS' and press Return";
    t.installerMissingLines = {
        "I am unable to find 'LBPREP', the program I need to create",
        "JMP. Please copy 'LBPREP' onto the program disk and execute",
        "it. When LBPREP has successfully installed JMP on the disk,",
        "type 'LBSUMS' to return to this program.",
    };
    t.registerNameSecondLine = "Checks To Sort By Check AMOUNT?";
    t.registerDriveQuestion = "DISK Drive Where You Saved These Checks?";
    t.registerDriveClearsOnlyForEnter = true;
    t.registerDriveRefused = {true, true, "*** NEED A LETTER 'A' THROUGH 'L' ***", 15, false};
    t.registerNotFoundFirst = {true, false, "*** FILE NOT FOUND ON THAT DRIVE ***", 15, false};
    t.registerFilesOnLine = "Your Files On {d} Are:";
    t.registerListingColumn = 1;
    t.categoryQuestion = "EXPENSE CATEGORY File Name?  ";
    t.categoryAnswer = CategoryAnswer::SameLine;
    t.categoryNotFoundFirst = "*** I CAN'T FIND {d}: {n} ***";
    t.categoryFilesOnLine = "YOUR FILES ON {d} ARE: ";
    t.noFiles = {true, true, "*** NO FILES OF THAT TYPE ON THAT DISK ***", 15, false};
    t.datesNotFound = {true, true, "*** DATES NOT FOUND ***", 15, true};
    t.startingDate = {false, false, true, 16, false};
    t.endingDate = {false, true, true, 16, false};
    t.badDateMessage = "*** NEED DATE IN THE FORM OF 2-15-82 ***";
    t.reportDriveQuestion = "DRIVE To Save Your NEW Sorted File?";
    t.ignoreRefusedReportDrive = true;
    t.announcement = {false, true, "Your Report Saved As ", 15, false};
    t.order = {.keyText = "42\\8\\A\\D\\9\\8\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0", .extension = ".AMD"};
    t.notOnDiskMessage = "*** THAT FILE NOT ON THAT DISK ***";
    t.afterError = Resume::ReturnMenuThenIntroduction;
    return t;
  }();
  return texts;
}

}  // namespace lb
