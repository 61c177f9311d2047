// LBKINDS's own texts and layout details for the shared report dialogue.
#pragma once

#include "shared/run/program_texts.h"

namespace lb {

// Gives LBKINDS its own part of a dialogue shared by several report programs: the wording, screen
// spacing, question order and sort key that differ between them. The function holds no dialogue
// logic; it builds one constant table and returns a reference, which lbkindsProgram sets beside
// the category totals file and the report body. The headings and pictures of the report itself are
// kept in category_report.cpp, not here.
inline const ProgramTexts& lbkindsTexts() {
  // Built once, on the first call. Designated initializers must follow the order in which the
  // struct declares its members, so a new entry goes in at its member's place. Each line of
  // .installerMissingLines needs its comma, since two neighbouring literals without one silently
  // join into a single line. In the key text a doubled backslash is one character: "50\\2" in the
  // source is the four characters 50\2.
  static const ProgramTexts texts{
      .programName = "LBKINDS",
      .banner = "LBKINDS  Checkbook Report By Expense Category",
      .startOrder = StartOrder::IntroductionBeforeDriveFile,
      .blankLinesAfterBanner = 10,
      .clearBeforeIntroduction = true,
      .introductionSecondLine = "     EXPENSE CATEGORY",
      .proceedLine = "RETURN To PROCEED",
      .driveFileMessage = "*** DRIVE FILE NOT FOUND. PUT DISKDRVE ON THIS DISK ***",
      .handOffFourthLine = "screen, type 'LBKINDS' and press Return",
      .installerMissingLines =
          {
              "I can not find LBPREP on the program disk, which I use",
              "to create JMP. I am returning you to the operating system.",
              "Please put a copy of LBPREP on the program disk, execute",
              "it and make sure with DIR that JMP is on the program disk.",
              "When JMP is on the program disk, return to LBKINDS by typing",
              "'LBKINDS' when the 'A>' prompt appears.",
          },
      .categoryFileFirst = true,
      .registerNameSecondLine = "Checks To Sort By Expense Category?",
      .registerDriveQuestion = "Disk Drive Where You Saved These Checks?",
      .registerDriveRefused = {.clearFirst = true, .blankBefore = true, .text = "*** NEED LETTER 'A' THROUGH 'L' ***"},
      .registerNotFoundFirst = {.blankBefore = true, .text = "*** FILE NOT FOUND ON THAT DRIVE ***"},
      .registerFilesOnLine = "Your Files On {d} Are:",
      .registerListingColumn = 1,
      .categoryAnswer = CategoryAnswer::NextLineColumn16,
      .categoryNotFoundFirst = "*** FILE {d}: {n} NOT FOUND ***",
      .categoryFilesOnLine = "FILES ON {d}: ARE:",
      .keepCategoryNames = true,
      .clearAfterCategory = true,
      .noFiles = {.clearFirst = true, .blankBefore = true, .text = "*** NO FILES OF THAT TYPE ON THAT DISK ***"},
      .returnMenuAfterNoFiles = false,
      .afterNoFiles = Resume::ReturnMenuThenDriveFileThenCategory,
      .datesNotFound = {.clearFirst = true, .text = "*** DATES NOT FOUND ***", .blankAfter = true},
      .startingDate = {.blankBetween = true},
      .endingDate = {.clearFirst = true, .blankBefore = true, .blankBetween = true},
      .badDateMessage = "*** NOT ACCEPTABLE ***",
      .blankBeforeReportDrive = false,
      .reportDriveQuestion = "Drive To Save Your Report?",
      .echoReportDrive = true,
      .reportDriveRefused = {.clearFirst = true, .blankBefore = true, .text = "*** NOT ACCEPTABLE ***"},
      .asksDestination = true,
      .destinationQuestion = {.clearFirst = true,
                              .blankBefore = true,
                              .text = "  Create Report On Disk (D) Or Printer (P)?",
                              .column = 1},
      .printerPrompt = {.text = "*** TURN ON PRINTER THEN PRESS RETURN ***  ", .column = 16},
      .announcement = {.clearFirst = true, .blankBefore = true, .text = "Report Saved As "},
      .order = {.keyText = "50\\2\\A\\I\\9\\8\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0", .extension = ".CAT"},
      .sortFileOrder = SortFileOrder::SortedAccountsDescriptionsReportRegister,
      .notOnDiskMessage = "*** THAT FILE NOT ON THIS DISK ***",
      .afterError = Resume::ReturnMenuThenDriveFileThenCategory,
  };
  // The table has static storage, so the reference stays valid after the return; as the function
  // is inline, every file that includes this header gets the same object.
  return texts;
}

}  // namespace lb
