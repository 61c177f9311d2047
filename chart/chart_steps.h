// The numbers of LBGRAPH's failing steps, shown in its error line.
#pragma once

namespace lb::chart_step {

inline constexpr int kReadDriveFile = 10;
inline constexpr int kMenuStart = 20;
inline constexpr int kOpenCategoryFile = 30;
inline constexpr int kCountCategories = 40;
inline constexpr int kListCategoryFiles = 50;
inline constexpr int kOpenTotalsFile = 60;
inline constexpr int kReadTotalsFile = 70;
inline constexpr int kListTotalsFiles = 80;
inline constexpr int kCreateChartFile = 90;
inline constexpr int kReadLabels = 100;
inline constexpr int kWriteChart = 110;
inline constexpr int kCloseChart = 120;

}  // namespace lb::chart_step
