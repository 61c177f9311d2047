// LBGRAPH's own texts: banner, introduction, questions, refusals and messages.
#pragma once

#include <string_view>

#include "shared/console/exit_menu.h"

namespace lb {

// Holds the wording of the chart program in one constant, kChartTexts, which the dialogue, the
// menu and the error handling read. Some members are whole lines, others pieces that the dialogue
// joins with names and drive letters, so their blanks and punctuation at the ends are part of the
// message. The views point at string literals, which live as long as the program.
struct ChartTexts {
  std::string_view banner;
  std::string_view driveLetterNotFound;  // at column 1
  std::string_view introduction;         // at column 15
  std::string_view introductionTitle;    // at column 29
  ExitMenuLayout menu;

  std::string_view categoryQuestion;
  // Both not-found screens begin with this piece, so a change shows in the category and the totals
  // message alike.
  std::string_view cantFind;         // "*** CAN'T FIND " + name + " ON " + drive + ": ***"
  std::string_view categoryFilesOn;  // "FILES ON " + drive + ": ARE "

  std::string_view totalsQuestionFirst;
  std::string_view totalsQuestionSecond;
  std::string_view totalsDriveQuestion;
  std::string_view mustBeDriveLetter;
  // Follows the file name directly, which is why the text starts with its own full stop.
  std::string_view totalsNotFound;  // at column 1: cantFind + drive:name + this
  std::string_view totalsFilesOn;   // "FILES NOW ON " + drive + ": ARE:"
  std::string_view tooManyEntries;

  std::string_view checkSymbolQuestion;
  std::string_view depositSymbolQuestion;
  std::string_view anotherFileQuestion;
  std::string_view chartDriveQuestion;
  std::string_view chartSavedAs;
  std::string_view headingQuestion;
  std::string_view creationQuestion;
  std::string_view creationIgnore;
  std::string_view legendQuestion;
  std::string_view working;

  std::string_view noFiles;
  // Handed to showErrorLine together with the error, for first errors and for those raised at the
  // menu.
  std::string_view notOnDisk;
};

// The initializers must keep the order of the struct's members; one left out compiles and leaves
// an empty text.
inline constexpr ChartTexts kChartTexts{
    .banner = "LBGRAPH  Expense Chart",
    .driveLetterNotFound = "*** DRIVE LETTER NOT FOUND. GO TO MAIN MENU",
    .introduction = "   This Is The Program To Create An",
    .introductionTitle = "EXPENSE CHART",
    .menu = {.blankLinesBefore = 2, .blankBeforeProceed = false, .proceedLine = "RETURN  To PROCEED"},

    .categoryQuestion = "Expense Category File Name?",
    .cantFind = "*** CAN'T FIND ",
    .categoryFilesOn = "FILES ON ",

    .totalsQuestionFirst = "NAME Of The File Of The",
    .totalsQuestionSecond = "Checks You Want To CHART?",
    .totalsDriveQuestion = "DISK DRIVE Where You Saved This File?",
    .mustBeDriveLetter = "*** MUST BE BETWEEN 'A' & 'L' ***",
    .totalsNotFound = ". DO A CATEGORY SORT, THEN RETURN ***",
    .totalsFilesOn = "FILES NOW ON ",
    .tooManyEntries = "*** TOO MANY ENTRIES ***",

    .checkSymbolQuestion = "What SYMBOL Will You Use To Show CHECKS?",
    .depositSymbolQuestion = "What SYMBOL Will You Use To Show DEPOSITS",
    .anotherFileQuestion = "Add ANOTHER File To This Chart? Y/N?  ",
    .chartDriveQuestion = "DRIVE To Save Your Chart?",
    .chartSavedAs = "Chart Saved As ",
    .headingQuestion = "Your HEADING? [RETURN To IGNORE]  ",
    .creationQuestion = "CREATION Line At Bottom?",
    .creationIgnore = "RETURN To IGNORE",
    .legendQuestion = "LEGEND? (75 Char Max)",
    .working = "-- Working--*",

    .noFiles = "*** NO FILES LIKE THAT ON THAT DISK ***",
    .notOnDisk = "*** THAT FILE NOT ON THIS DISK ***",
};

// The longest answers.
inline constexpr std::size_t kLongestCategoryName = 7;
// Eight characters is the longest base name DOS allows.
inline constexpr std::size_t kLongestTotalsName = 8;
// The limits for heading, creation line and legend are also the widths of their input fields.
inline constexpr std::size_t kLongestHeading = 40;
inline constexpr std::size_t kLongestCreationLine = 40;
// Drawn after four blanks, a full legend ends at column 79 and stays on one screen row.
inline constexpr std::size_t kLongestLegend = 75;

}  // namespace lb
