// The demo drive tree: the program disk A, the data disk B and an empty report disk C.
#include "tools/demo_disks.h"

#include "shared/sort/jump_table.h"
#include "tools/demo_category_totals.h"
#include "tools/demo_support_files.h"
#include "tools/host_output.h"
#include "tools/household_categories.h"
#include "tools/household_register.h"
#include "tools/register_bytes.h"

namespace fs = std::filesystem;

namespace lb::demo {

namespace {

void writeProgramDisk(const fs::path& a) {
  fs::create_directories(a);
  writeFile(a / "DISKDRVE", driveFileText());
  writeFile(a / "JMP", makeJumpTable());
}

void writeDataDisk(const fs::path& b) {
  fs::create_directories(b);
  const std::vector<CheckRecord> checks = householdRegister();
  writeFile(b / "HOUSE.LBD", registerBytes(checks));
  writeFile(b / "HOUSE.CDE", categoryFileText());
  writeFile(b / "ACCTLST", accountListBytes());
  writeFile(b / "SPCDESC", specialDescriptionBytes());
  writeFile(b / "FILEDATE", fileDateBytes("B:HOUSE"));
  // A category report's totals file, so that the chart has something to draw at once.
  writeFile(b / "HOUSE.CTD", categoryTotalsText(checks));
}

}  // namespace

void writeDemoDisks(const fs::path& dir, bool force) {
  prepareEmptyDirectory(dir, force);
  writeProgramDisk(dir / "A");
  writeDataDisk(dir / "B");
  fs::create_directories(dir / "C");
}

}  // namespace lb::demo
