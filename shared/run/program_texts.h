// The texts, orders and layout details in which the five report programs differ:
// one table of this type per program, kept beside its report body.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/run/report_run.h"

namespace lb {

// A message or question line with what surrounds it on the screen.
struct ScreenLine {
  bool clearFirst = false;   // the screen is cleared before it
  bool blankBefore = false;  // a blank line before it
  std::string text = {};
  int column = 15;
  bool blankAfter = false;  // a blank line after it
};

// Where the dialogue goes on after an error report or a listing that found nothing.
enum class Resume {
  IntroductionThenRegisterName,         // introduction screen and return menu, then the register name
  ReturnMenuThenIntroduction,           // return menu; on Enter the introduction and return menu again
  ReturnMenuThenDriveFileThenCategory,  // return menu; on Enter DISKDRVE again and the category file
};

// The order of the start steps.
enum class StartOrder {
  JumpFileFirst,                // jump file, banner, blank lines, DISKDRVE, introduction
  BannerFirst,                  // banner, jump file, blank lines, DISKDRVE, introduction
  IntroductionBeforeDriveFile,  // banner, jump file, blank lines, introduction, DISKDRVE
};

// How the category file question takes its answer.
enum class CategoryAnswer {
  NextLineColumn16,  // question, then the answer at column 16 of the next line
  FiveBlankPrompt,   // question, then a prompt of five blanks at column 1 of the next line
  SameLine,          // the answer right after the question on its line
};

// A date question: where it stands and where its answer is taken.
struct DateQuestion {
  bool clearFirst = false;
  bool blankBefore = false;
  bool blankBetween = false;  // a blank line between question and answer
  int answerColumn = 16;
  bool clearAfter = false;
};

// What one kind of report sorts by and where it is saved: the sort key text and the
// report file's extension. A program has one; LBPAYEE has one per report kind.
struct ReportOrder {
  std::string keyText = {};
  std::string extension = {};  // ".NBR"
};

// Which files the sort stage opens, in which order.
enum class SortFileOrder {
  AccountsRegisterSortedDescriptionsReport,  // ACCTLST, register, NEWSORT, SPCDESC, report file
  SortedAccountsDescriptionsReportRegister,  // NEWSORT, ACCTLST, SPCDESC, report file, register
};

struct ProgramTexts {
  std::string programName = {};  // "LBSERIAL"
  std::string banner = {};

  // Start sequence and introduction.
  StartOrder startOrder = StartOrder::JumpFileFirst;
  int blankLinesAfterBanner = 1;
  bool clearBeforeIntroduction = false;
  std::string introductionSecondLine = {};
  std::string proceedLine = "RETURN  To PROCEED";
  std::string driveFileMessage = {};

  // Hand-off to the installer.
  bool handOffClearsScreen = false;
  std::string handOffFourthLine = {};
  std::vector<std::string> installerMissingLines = {};
  int installerMissingColumn = 15;
  bool installerMissingClearsScreen = false;
  int installerMissingTrailingBlankLines = 0;

  // Register, drives and category file.
  bool categoryFileFirst = false;
  std::string registerNameSecondLine = {};
  std::string noPeriodMessage = "*** NO PERIODS ***";
  std::string registerDriveQuestion = {};
  bool registerDriveClearsOnlyForEnter = false;
  ScreenLine registerDriveRefused = {};
  ScreenLine registerNotFoundFirst = {};  // "*** FILE NOT FOUND ON THAT DRIVE ***"
  std::string registerFilesOnLine = {};   // "{d}" stands for the drive letter
  int registerListingColumn = 16;
  bool blankAfterRegisterListing = false;
  std::string categoryQuestion = "EXPENSE CATEGORY File Name?";
  CategoryAnswer categoryAnswer = CategoryAnswer::NextLineColumn16;
  std::string categoryNotFoundFirst = {};  // "{d}" the support drive, "{n}" the category file name
  std::string categoryFilesOnLine = {};
  int categoryFilesOnColumn = 15;
  bool keepCategoryNames = false;  // the second line of each entry instead of the first
  bool clearAfterCategory = false;
  ScreenLine noFiles = {};
  bool returnMenuAfterNoFiles = true;
  Resume afterNoFiles = Resume::IntroductionThenRegisterName;

  // Report period.
  ScreenLine datesNotFound = {};
  DateQuestion startingDate = {};
  DateQuestion endingDate = {};
  std::string badDateMessage = {};

  // Report drive, destination and report file.
  bool blankBeforeReportDrive = true;
  std::string reportDriveQuestion = {};
  bool echoReportDrive = false;
  bool ignoreRefusedReportDrive = false;  // a refused key shows nothing and is waited past
  ScreenLine reportDriveRefused = {};
  bool asksDestination = false;
  ScreenLine destinationQuestion = {};
  bool enterAtDestinationGoesBack = false;  // to the question before it (else asks again)
  ScreenLine printerPrompt = {};
  bool clearAfterPrinterPrompt = false;
  ScreenLine announcement = {};  // text is the prefix before the report file path

  // Sort key and report file extension: `order`, and for the run's report kind
  // Group `groupOrder` when it is given (LBPAYEE).
  ReportOrder order = {};
  std::optional<ReportOrder> groupOrder = {};
  const ReportOrder& orderFor(ReportKind kind) const {
    return kind == ReportKind::Group && groupOrder ? *groupOrder : order;
  }

  // Sort stage.
  bool clearBeforeSortRequest = false;
  bool clearBeforeSortNotice = false;
  bool clearAfterSort = false;
  SortFileOrder sortFileOrder = SortFileOrder::AccountsRegisterSortedDescriptionsReport;

  // End of report and errors.
  bool blankBeforeReportPrepared = true;
  std::string notOnDiskMessage = {};
  Resume afterError = Resume::IntroductionThenRegisterName;
};

// "{d}" and "{n}" in a table text replaced by a drive and a name.
std::string fillIn(const std::string& text, const std::string& drive, const std::string& name = {});

}  // namespace lb
