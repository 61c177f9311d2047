// SORT.EXE: orders a check register as the parameter file on drive A asks and writes NEWSORT.
#include <exception>
#include <iostream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/drive_root.h"
#include "platform/drives.h"
#include "shared/console/program_info.h"
#include "sort_engine/sort_engine.h"

namespace {

constexpr lb::FileUse kReads[] = {
    {.file = "A:$$$$$$$$.PRM", .use = "the sort request: input register, output drive and keys"},
    {.file = "drive:NAME.LBD", .use = "the check register named in the request; never written"},
};

constexpr lb::FileUse kWrites[] = {
    {.file = "report:NEWSORT",
     .use = "the register's record numbers in key order, one a line; written whole through a "
            "work file on the same drive, or not at all"},
};

constexpr lb::ExitStatusUse kExitStatuses[] = {
    {.status = lb::kEngineDone, .meaning = "NEWSORT written"},
    {.status = 1, .meaning = "the drive tree is not there, an unknown option, or an unexpected failure"},
    {.status = lb::kEngineBadRequest, .meaning = "no readable or no valid sort request"},
    {.status = lb::kEngineNoRegister, .meaning = "the register is missing or unreadable"},
    {.status = lb::kEngineListNotWritten, .meaning = "NEWSORT could not be written"},
};

constexpr lb::ProgramDescription kDescription{
    .name = "SORT.EXE",
    .purpose = "the sort engine that the report programs run for each report",
    .details =
        "Reads the sort request that a report program wrote on drive A, orders the "
        "register's records by the keys it names (text, MBF double or 16-bit integer; "
        "equal keys keep the register's order) and writes NEWSORT. Each refusal is one "
        "line on standard error. Only the SORT.EXE beside the report programs is run, "
        "never one on a drive.",
    .reads = kReads,
    .writes = kWrites,
    .dialogue = false,
    .exitStatuses = kExitStatuses,
};

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // The engine's arrays (a few hundred KiB each, one after the other) are taken from
  // and given back to the heap rather than mapped afresh each time, so that a freed
  // one's pages, already touched, serve the next: each fresh page costs a fault.
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
  if (const auto answered = lb::answerCommandLine(argc, argv, kDescription, std::cout, std::cerr)) {
    return *answered;
  }
  try {
    if (const auto problem = lb::driveTreeProblemFromEnvironment()) {
      std::cerr << "SORT.EXE: " << *problem << '\n';
      return 1;
    }
    lb::HostDrives drives(lb::HostDrives::rootFromEnvironment());
    return lb::runSortEngine(drives, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "SORT.EXE: " << e.what() << '\n';
    return 1;
  } catch (...) {
    std::cerr << "SORT.EXE: internal error\n";
    return 1;
  }
}
