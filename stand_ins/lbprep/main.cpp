// LBPREP: installs the jump file JMP on the program disk (drive A) and ends.
#include "platform/error.h"
#include "shared/console/program_main.h"
#include "shared/sort/jump_table.h"
#include "shared/sort/sort_loader.h"

namespace {

void install(lb::ProgramContext& context) {
  lb::Console& console = context.console;
  console.clearScreen();
  const std::vector<std::uint8_t> table = lb::makeJumpTable();
  try {
    std::unique_ptr<lb::TextOutput> out = context.drives.createText(lb::DosPath{'A', lb::kJumpFileName});
    out->write(std::string(table.begin(), table.end()));
    out->close();
  } catch (const lb::LbError& e) {
    console.lineAt(1, "LBPREP could not write JMP on the program disk: error " +
                          std::to_string(lb::number(e.errorNumber())));
    throw lb::ProgramExit{1};
  }
  console.lineAt(1, "LBPREP has successfully installed JMP on the program disk.");
}

}  // namespace

int main() { return lb::runProgramMain(install); }
