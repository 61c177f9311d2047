// The numbers of the failing steps that the general error report shows.
#pragma once

#include "shared/run/report_sink.h"

namespace lb::step {

inline constexpr int kOpenJumpFile = 100;
inline constexpr int kReadDriveFile = 110;
inline constexpr int kReturnMenuStart = 120;
inline constexpr int kOpenRegister = 200;
inline constexpr int kOpenCategoryFile = 300;
inline constexpr int kReadCategories = 310;
inline constexpr int kOpenFileDate = 400;
inline constexpr int kSearchFileDate = 410;
inline constexpr int kWriteFileDate = 420;
inline constexpr int kCheckReportDrive = 430;
inline constexpr int kWriteParameterFile = 500;
inline constexpr int kOpenAccounts = 510;
inline constexpr int kReopenRegister = 520;
inline constexpr int kOpenSortedList = 530;
inline constexpr int kOpenDescriptions = 540;
inline constexpr int kOpenReportFile = 550;
inline constexpr int kReadSorted = 600;
inline constexpr int kReadAccount = 610;
inline constexpr int kReadDescription = 620;
inline constexpr int kAddAmount = 630;  // an amount or a total beyond whole cents
inline constexpr int kWriteReport = 700;
inline constexpr int kCloseReport = 710;
// The numbers 800 to 899 are left to the programs' own outputs.

}  // namespace lb::step

namespace lb {

// The report file or printer: created at 550, written at 700, closed at 710.
inline constexpr OutputSteps kReportFileSteps{
    .open = step::kOpenReportFile, .write = step::kWriteReport, .close = step::kCloseReport};

}  // namespace lb
