// LBPAYEE's own texts and layout details for the shared report dialogue.
#pragma once

#include "shared/run/program_texts.h"

namespace lb {

// Supplies the wording, screen spacing and sort orders by which LBPAYEE differs from the other
// programs that share the report dialogue. One constant table serves both of its reports, by payee
// name and by group; lbpayeeProgram adds the question that chooses between them and the report
// body. The headings and columns of the two reports are set apart in name_group_layout.h, so a
// change to one kind of report may need an edit in both places.
inline const ProgramTexts& lbpayeeTexts() {
  // Of the three programs' tables this one alone sets .groupOrder, because LBPAYEE has two
  // reports: .order carries .NME for payee names and .groupOrder carries .GRP for groups. Their
  // key texts differ only in the first two numbers, 17 and 19 against 36 and 6; a change to the
  // common rest belongs in both. The sort has to bring equal names or codes together, since a
  // group is held together by comparing the key field's bytes exactly, and scattered records would
  // open the same group again.
  static const ProgramTexts texts{
      .programName = "LBPAYEE",
      .banner = "LBPAYEE  Checkbook Report By Payee Name Or Group",
      .startOrder = StartOrder::JumpFileFirst,
      .blankLinesAfterBanner = 5,
      .introductionSecondLine = "     PAYEE NAME",
      .driveFileMessage = "*** CAN'T FIND DRIVE NAME.  PUT DISKDRVE ON THIS DISK ***",
      .handOffClearsScreen = true,
      .handOffFourthLine = "screen, type 'LBPAYEE' and press Return",
      .installerMissingLines =
          {
              "I am unable to create the file JMP. I am returning to",
              "the operating system. Please copy 'LBPREP' onto this",
              "program disk. Once a copy of 'LBPREP' is on this disk",
              "and the 'A>' is shown, type 'LBPREP' and press Return.",
              "When LBPREP prints a success message and the 'A>' is",
              "shown, type 'LBPAYEE' and press Return.",
          },
      .installerMissingColumn = 1,
      .installerMissingClearsScreen = true,
      .installerMissingTrailingBlankLines = 2,
      .registerNameSecondLine = "Checks To Sort By PAYEE NAME?",
      .registerDriveQuestion = "DISK Where You Saved These Checks?",
      .registerDriveRefused = {.blankBefore = true,
                               .text = "*** MUST BE A LETTER 'A' THROUGH 'L' ***",
                               .blankAfter = true},
      .registerNotFoundFirst = {.text = "*** FILE NOT FOUND ON THAT DRIVE ***"},
      .registerFilesOnLine = "Files On {d}: Are:",
      .registerListingColumn = 16,
      .blankAfterRegisterListing = true,
      .categoryAnswer = CategoryAnswer::FiveBlankPrompt,
      .categoryNotFoundFirst = "*** CAN'T FIND {d}: {n} ***",
      .categoryFilesOnLine = "YOUR FILES ON {d} ARE: ",
      .categoryFilesOnColumn = 1,
      .noFiles = {.clearFirst = true,
                  .blankBefore = true,
                  .text = "*** NO FILES OF THAT TYPE ON THAT DISK ***",
                  .blankAfter = true},
      .datesNotFound = {.clearFirst = true, .blankBefore = true, .text = "*** DATES NOT FOUND ***", .blankAfter = true},
      .startingDate = {.blankBetween = true, .clearAfter = true},
      .endingDate = {.blankBefore = true, .blankBetween = true, .clearAfter = true},
      .badDateMessage = "*** NEED DATE IN THE FORM OF 2-15-82 ***",
      .reportDriveQuestion = "DRIVE To Save Your Report?",
      .echoReportDrive = true,
      .reportDriveRefused = {.blankBefore = true,
                             .text = "*** MUST BE A LETTER 'A' THROUGH 'L' ***",
                             .blankAfter = true},
      .asksDestination = true,
      .destinationQuestion = {.clearFirst = true, .blankBefore = true, .text = "Report On Disk (D) Or Printer (P)?"},
      .enterAtDestinationGoesBack = true,
      .printerPrompt = {.clearFirst = true,
                        .blankBefore = true,
                        .text = "  *** TURN ON PRINTER THEN PRESS RETURN ***    ",
                        .column = 1},
      .clearAfterPrinterPrompt = true,
      .announcement = {.clearFirst = true, .blankBefore = true, .text = "Report Saved As: "},
      .order = {.keyText = "17\\19\\A\\A\\9\\8\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0", .extension = ".NME"},
      .groupOrder =
          ReportOrder{.keyText = "36\\6\\A\\A\\9\\8\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0", .extension = ".GRP"},
      .clearBeforeSortNotice = true,
      .blankBeforeReportPrepared = false,
      .notOnDiskMessage = "*** THAT FILE NOT ON THAT DISK ***",
      .afterError = Resume::IntroductionThenRegisterName,
  };
  // The static table outlives the call, so a caller may keep the reference; later calls return the
  // same object without building it again.
  return texts;
}

}  // namespace lb
