// The state of one run of a report program; a new run reuses it and asks every field again.
#pragma once

#include <string>

#include "platform/drives.h"
#include "shared/data/category_table.h"

namespace lb {

enum class ReportKind { Name, Group };

struct ReportRun {
  std::string supportDrive;  // first line of DISKDRVE, read once per program start
  std::string registerName;  // 1 to 8 characters, upper case, no extension
  char registerDrive = 'A';
  std::string categoryFileName;  // 1 to 7 characters, upper case, no extension
  CategoryTable categoryTable;
  char reportDrive = 'A';
  std::string startDate;
  std::string endDate;
  char destination = 'D';  // 'P': the printer; anything else a report file
  ReportKind reportKind = ReportKind::Name;
  long double beginningBalance = 0;

  bool toPrinter() const { return destination == 'P'; }
  // "B:HOUSE", the key of the register's FILEDATE entry.
  std::string registerKey() const { return std::string(1, registerDrive) + ":" + registerName; }
  // "B:HOUSE.LBD".
  DosPath registerPath() const { return {registerDrive, registerName + ".LBD"}; }
  // "A:ACCTLST", a file of the support drive; DosPath::parse refuses a support drive
  // that is no letter A to L.
  DosPath supportPath(const std::string& name) const { return DosPath::parse(supportDrive + ":" + name); }
};

}  // namespace lb
