// SORT.EXE: orders a check register as the parameter file on drive A asks and writes NEWSORT.
#include <exception>
#include <iostream>

#include "platform/drives.h"
#include "shared/sort/sort_engine.h"

int main() {
  try {
    lb::HostDrives drives(lb::HostDrives::rootFromEnvironment());
    return lb::runSortEngine(drives, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "SORT.EXE: " << e.what() << '\n';
    return 1;
  }
}
