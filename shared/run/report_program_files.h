// The files every report program reads and writes, for the programs' --help texts.
#pragma once

#include "shared/console/program_description.h"

namespace lb {

// The report drive, the register's drive and the support drive (DISKDRVE's letter)
// are chosen in the dialogue; NAME is the register's name.
inline constexpr FileUse kReportProgramReads[] = {
    {.file = "A:JMP", .use = "the jump file: it only has to open (LBPREP makes it when it is missing)"},
    {.file = "A:DISKDRVE", .use = "its first line is the letter of the support drive"},
    {.file = "drive:NAME.LBD", .use = "the check register (53-byte records); never written"},
    {.file = "support:NAME.CDE", .use = "the category file: 71 entries of three lines"},
    {.file = "support:FILEDATE", .use = "the report period of each register"},
    {.file = "support:ACCTLST", .use = "the account codes printed in front of the check numbers"},
    {.file = "support:SPCDESC", .use = "the special descriptions printed below their checks"},
    {.file = "report:NEWSORT", .use = "the register's record numbers in the report's order, from SORT.EXE"},
};

inline constexpr FileUse kReportProgramWrites[] = {
    {.file = "A:$$$$$$$$.PRM", .use = "the sort request for SORT.EXE"},
    {.file = "report:ZZYXTYTW.VEV", .use = "the sort loader's work file, removed after the sort"},
    {.file = "support:FILEDATE",
     .use = "a new entry when the register has none (the dates are asked then); ACCTLST and "
            "SPCDESC are made empty when they are missing"},
};

// What the report programs start, and when.
inline constexpr std::string_view kReportProgramStarts =
    "LBMENU (S at the return menu), LB (M), LBPREP (when A:JMP is missing); SORT.EXE runs for "
    "each report and is waited for.";

}  // namespace lb
