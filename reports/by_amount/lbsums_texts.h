// LBSUMS's own texts and layout details for the shared report dialogue.
#pragma once

#include "shared/run/program_texts.h"

namespace lb {

// Supplies the wording and layout choices that make the shared report dialogue speak as LBSUMS. It
// holds data only: lbsumsProgram puts the table beside the report body in a ReportProgram, and the
// dialogue works from that. The program's name is spelled out in several of the texts as well as
// in programName, so a change of name has to reach each of them.
inline const ProgramTexts& lbsumsTexts() {
  // Built on the first call and kept until the program ends, so the returned reference stays good.
  // The initializers must follow the order in which ProgramTexts declares its members, and a
  // member not named here takes its default. In keyText each doubled backslash is one character at
  // run time: the text begins 42\8\A. The extension .AMD is also written in main.cpp's description
  // of the files, so the two must change together.
  static const ProgramTexts texts{
      .programName = "LBSUMS",
      .banner = "LBSUMS  Checkbook Report By Dollar Amount",
      .startOrder = StartOrder::BannerFirst,
      .blankLinesAfterBanner = 10,
      .introductionSecondLine = "     DOLLAR AMOUNT",
      .driveFileMessage = "*** CAN'T FIND DRIVE NAME. PUT DISKDRVE ON THIS DISK ***",
      .handOffFourthLine = "screen, type 'LBSUMS' and press Return",
      .installerMissingLines =
          {
              "I am unable to find 'LBPREP', the program I need to create",
              "JMP. Please copy 'LBPREP' onto the program disk and execute",
              "it. When LBPREP has successfully installed JMP on the disk,",
              "type 'LBSUMS' to return to this program.",
          },
      .registerNameSecondLine = "Checks To Sort By Check AMOUNT?",
      .registerDriveQuestion = "DISK Drive Where You Saved These Checks?",
      .registerDriveClearsOnlyForEnter = true,
      .registerDriveRefused = {.clearFirst = true,
                               .blankBefore = true,
                               .text = "*** NEED A LETTER 'A' THROUGH 'L' ***"},
      .registerNotFoundFirst = {.clearFirst = true, .text = "*** FILE NOT FOUND ON THAT DRIVE ***"},
      .registerFilesOnLine = "Your Files On {d} Are:",
      .registerListingColumn = 1,
      .categoryQuestion = "EXPENSE CATEGORY File Name?  ",
      .categoryAnswer = CategoryAnswer::SameLine,
      .categoryNotFoundFirst = "*** I CAN'T FIND {d}: {n} ***",
      .categoryFilesOnLine = "YOUR FILES ON {d} ARE: ",
      .noFiles = {.clearFirst = true, .blankBefore = true, .text = "*** NO FILES OF THAT TYPE ON THAT DISK ***"},
      .datesNotFound = {.clearFirst = true, .blankBefore = true, .text = "*** DATES NOT FOUND ***", .blankAfter = true},
      .startingDate = {.blankBetween = true},
      .endingDate = {.blankBefore = true, .blankBetween = true},
      .badDateMessage = "*** NEED DATE IN THE FORM OF 2-15-82 ***",
      .reportDriveQuestion = "DRIVE To Save Your NEW Sorted File?",
      .ignoreRefusedReportDrive = true,
      .announcement = {.blankBefore = true, .text = "Your Report Saved As "},
      .order = {.keyText = "42\\8\\A\\D\\9\\8\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0", .extension = ".AMD"},
      .notOnDiskMessage = "*** THAT FILE NOT ON THAT DISK ***",
      .afterError = Resume::ReturnMenuThenIntroduction,
  };
  return texts;
}

}  // namespace lb
