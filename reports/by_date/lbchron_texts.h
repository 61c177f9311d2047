// LBCHRON's own texts and layout details for the shared report dialogue.
#pragma once

#include "shared/run/program_texts.h"

namespace lb {

// Holds what LBCHRON says and how it spaces its screens in the dialogue shared with the other
// report programs, as one constant table that lbchronProgram joins with the balance question and
// the report body. The wording of the balance question is not in the table: askBeginningBalance
// prints it, reached through the .beforeSort step.
inline const ProgramTexts& lbchronTexts() {
  // An entry left out, or given as {} like .startingDate, takes its struct's defaults. Blanks
  // inside the quotes belong to the text: the printer prompt ends in three and .badDateMessage
  // begins with one. The marks {d} and {n} are plain characters at this point; nothing in the
  // table fills them in. The extension .DTE is repeated by hand in main.cpp's list of files, so
  // the two change together.
  static const ProgramTexts texts{
      .programName = "LBCHRON",
      .banner = "LBCHRON  Checkbook Report By Date With Balances",
      .startOrder = StartOrder::BannerFirst,
      .blankLinesAfterBanner = 5,
      .clearBeforeIntroduction = true,
      .introductionSecondLine = "   DATE",
      .driveFileMessage = "*** CAN'T FIND DRIVE NAME. PUT DISKDRVE ON THIS DISK ***",
      .handOffFourthLine = "screen, type 'LBCHRON' and press Return",
      .installerMissingLines =
          {
              "I can not find 'LBPREP', the program I need to create JMP.",
              "Please put a copy of LBPREP on this disk, execute it, and",
              "when JMP is successfully installed on this disk, type",
              "'LBCHRON' to return to this program.",
          },
      .registerNameSecondLine = "Checks To Sort By CHECK DATE?",
      .registerDriveQuestion = "DISK Drive Where You Saved These Checks?",
      .registerDriveRefused = {.blankBefore = true, .text = "*** NEED A LETTER 'A' THROUGH 'L' ***"},
      .registerNotFoundFirst = {.blankBefore = true, .text = "*** FILE NOT FOUND ON THAT DRIVE ***"},
      .registerFilesOnLine = "Files On {d} Are:",
      .registerListingColumn = 16,
      .categoryAnswer = CategoryAnswer::NextLineColumn16,
      .categoryNotFoundFirst = "*** CAN'T FIND {d}: {n} ***",
      .categoryFilesOnLine = "FILES ON THE {d} DRIVE ARE: ",
      .noFiles = {.clearFirst = true, .blankBefore = true, .text = "*** NO FILE OF THAT TYPE ON THAT DISK ***"},
      .datesNotFound = {.clearFirst = true, .blankBefore = true, .text = "*** DATES NOT FOUND ***", .blankAfter = true},
      .startingDate = {},
      .endingDate = {.blankBefore = true},
      .badDateMessage = " *** NEED DATE IN THE FORM OF 2-15-82 ***",
      .reportDriveQuestion = "DRIVE To Save Your REPORT?",
      .reportDriveRefused = {.clearFirst = true, .text = "*** NOT ACCEPTABLE ***"},
      .asksDestination = true,
      .destinationQuestion = {.clearFirst = true,
                              .blankBefore = true,
                              .text = "Create Report On Disk (D) Or Printer (P)?"},
      .printerPrompt = {.text = "*** PRESS RETURN WHEN PRINTER READY ***   ", .column = 16},
      .announcement = {.blankBefore = true, .text = "I Will Save Your Report As "},
      .order = {.keyText = "9\\8\\A\\A\\17\\19\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0", .extension = ".DTE"},
      .clearBeforeSortRequest = true,
      .clearAfterSort = true,
      .notOnDiskMessage = "*** THAT FILE NOT ON THIS DISK ***",
      .afterError = Resume::IntroductionThenRegisterName,
  };
  // Callers share this one object and can read it but not change it through the const reference.
  return texts;
}

}  // namespace lb
