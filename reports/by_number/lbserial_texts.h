// LBSERIAL's own texts and layout details for the shared report dialogue.
#pragma once

#include "shared/run/program_texts.h"

namespace lb {

// Hands out one shared, read-only table of the wording and layout choices with which the common
// report dialogue runs as LBSERIAL. Being inline, the function can be included by several source
// files and they still share the same table. The reference stays valid until the static objects
// are destroyed at program end, so a caller may hold it while the program runs.
inline const ProgramTexts& lbserialTexts() {
  // Built once, on the first call; later calls skip the initialisation. The designated names must
  // keep the order in which ProgramTexts declares its members, and a member left out takes its
  // default, as clearFirst does in registerDriveRefused while reportDriveRefused sets it. The
  // program name is spelled out in the banner, the hand-off line and the installer lines as well,
  // so a rename has to touch each of them. The .NBR extension also appears in the list of written
  // files in main.cpp, and the two must agree.
  static const ProgramTexts texts{
      .programName = "LBSERIAL",
      .banner = "LBSERIAL  Checkbook Report By Check Number",
      .startOrder = StartOrder::JumpFileFirst,
      .blankLinesAfterBanner = 1,
      .introductionSecondLine = "   Check NUMBER",
      .driveFileMessage = "*** CAN'T FIND DRIVE NAME. PUT DISKDRVE ON THIS DISK ***",
      .handOffFourthLine = "screen, type 'LBSERIAL' and press Return",
      .installerMissingLines =
          {
              "I can't find 'LBPREP', which I need to create the file",
              "JMP. Please copy 'LBPREP' onto the program disk and execute",
              "it. When JMP is successfully installed, return to this",
              "program by typing 'LBSERIAL'.",
          },
      .registerNameSecondLine = "Checks To Sort By Check NUMBER",
      .noPeriodMessage = "***NO PERIODS ***",
      .registerDriveQuestion = "DISK Drive Where You Saved These Checks?",
      .registerDriveRefused = {.blankBefore = true,
                               .text = "*** MUST BE A LETTER 'A' THROUGH 'L' ***",
                               .blankAfter = true},
      .registerNotFoundFirst = {.blankBefore = true, .text = "*** FILE NOT FOUND ON THAT DRIVE ***"},
      .registerFilesOnLine = "Your Files On {d} Are:",
      .registerListingColumn = 16,
      .categoryAnswer = CategoryAnswer::NextLineColumn16,
      .categoryNotFoundFirst = "*** CAN'T FIND {d}: {n} ***",
      .categoryFilesOnLine = "YOUR FILES ON {d} ARE: ",
      .noFiles = {.clearFirst = true,
                  .blankBefore = true,
                  .text = "*** NO FILE OF THAT TYPE ON THAT DISK ***",
                  .blankAfter = true},
      .datesNotFound = {.clearFirst = true,
                        .blankBefore = true,
                        .text = "*** YOUR DATES NOT FOUND ***",
                        .column = 1,
                        .blankAfter = true},
      .startingDate = {.blankBetween = true, .answerColumn = 1},
      .endingDate = {.blankBefore = true, .blankBetween = true, .answerColumn = 1},
      .badDateMessage = "*** NEED DATE IN THE FORM OF 2-15-82 ***",
      .reportDriveQuestion = "DRIVE To Save Your NEW Sorted File?",
      .echoReportDrive = true,
      .reportDriveRefused = {.clearFirst = true,
                             .blankBefore = true,
                             .text = "*** MUST BE A LETTER 'A' THROUGH 'L' ***",
                             .blankAfter = true},
      .announcement = {.clearFirst = true, .blankBefore = true, .text = "Report Saved As "},
      .order = {.keyText = "1\\8\\A\\D\\17\\19\\A\\A\\0\\N\\D\\1\\8\\D\\L\\1\\0", .extension = ".NBR"},
      .notOnDiskMessage = "*** THAT FILE NOT ON THIS DISK ***",
      .afterError = Resume::IntroductionThenRegisterName,
  };
  return texts;
}

}  // namespace lb
