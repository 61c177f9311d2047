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

void writeProgramDisk(const fs::path& a, const tool::OutputGuard& guard) {
  fs::create_directories(a);
  writeFile(a / "DISKDRVE", driveFileText(), guard);
  writeFile(a / "JMP", makeJumpTable(), guard);
}

void writeDataDisk(const fs::path& b, const tool::OutputGuard& guard) {
  fs::create_directories(b);
  const std::vector<CheckRecord> checks = householdRegister();
  writeFile(b / "HOUSE.LBD", registerBytes(checks), guard);
  writeFile(b / "HOUSE.CDE", categoryFileText(), guard);
  writeFile(b / "ACCTLST", accountListBytes(), guard);
  writeFile(b / "SPCDESC", specialDescriptionBytes(), guard);
  writeFile(b / "FILEDATE", fileDateBytes("B:HOUSE"), guard);
  // A category report's totals file, so that the chart has something to draw at once.
  writeFile(b / "HOUSE.CTD", categoryTotalsText(checks), guard);
}

}  // namespace

void writeDemoDisks(const fs::path& dir, bool force) {
  prepareEmptyDirectory(dir, force);
  const tool::OutputGuard guard = demoTreeGuard();
  writeProgramDisk(dir / "A", guard);
  writeDataDisk(dir / "B", guard);
  fs::create_directories(dir / "C");
}

}  // namespace lb::demo
