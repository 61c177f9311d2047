// The report menu's keys, lines and the programs they start.
#pragma once

#include <array>

namespace lb {

struct MenuEntry {
  char key;
  const char* line;
  const char* program;  // nullptr: end the program
};

inline constexpr const char* kMenuBanner = "LBMENU  Checkbook Reports";
inline constexpr const char* kMenuTitle = "This Program Allows You To Prepare Reports";
inline constexpr const char* kMenuPrompt = "       To To Prepare Report, Press";
inline constexpr const char* kProgramNotOnDisk = "*** THAT PROGRAM IS NOT ON THIS DISK ***";

// The six report lines, then the M and X lines after two blank lines.
inline constexpr std::array<MenuEntry, 6> kReportEntries{{
    {'$', "$  For Report by DOLLAR ($) Amount", "LBSUMS"},
    {'D', "D  By DATE", "LBCHRON"},
    {'E', "E  By EXPENSE Category", "LBKINDS"},
    {'G', "G  To Create GRAPH", "LBGRAPH"},
    {'N', "N  By NAME Or Cross Reference GROUP", "LBPAYEE"},
    {'#', "#  By Check NUMBER (#)", "LBSERIAL"},
}};
inline constexpr std::array<MenuEntry, 2> kLeaveEntries{{
    {'M', "M  To Go To The MAIN Menu", "LB"},
    {'X', "X  To EXIT To The Operating System", nullptr},
}};

}  // namespace lb
