// LBPREP: installs the jump file JMP on the program disk (drive A) and ends.
#include "platform/error.h"
#include "shared/console/program_main.h"
#include "shared/sort/jump_table.h"
#include "shared/sort/sort_loader.h"

namespace {

void install(lb::ProgramContext& context) {
  lb::Console& console = context.console;
  console.clearScreen();
  // Built before the file is opened and outside the try block, so a failure here neither touches
  // JMP nor is reported as a write error.
  const std::vector<std::uint8_t> table = lb::makeJumpTable();
  try {
    std::unique_ptr<lb::TextOutput> out = context.drives.createText(lb::DosPath{'A', lb::kJumpFileName});
    // The iterator pair copies the table by its length, so a zero byte in it does not cut the text
    // short.
    out->write(std::string(table.begin(), table.end()));
    // Closed inside the try block, so that an LbError raised by closing is reported like a failed
    // write and the success line is not shown.
    out->close();
  } catch (const lb::LbError& e) {
    const std::string message =
        "LBPREP could not write JMP on the program disk: error " + std::to_string(lb::number(e.errorNumber()));
    console.lineAt(1, message);
    // Leaving by this exception with 1 keeps the line that announces the installed file from being
    // reached.
    throw lb::ProgramExit{1, message};
  }
  // The report program that started LBPREP has ended: the user starts it again.
  console.lineAt(1, "LBPREP has installed JMP on the program disk. Start the report program again.");
}

constexpr lb::FileUse kWrites[] = {
    {.file = "A:JMP", .use = "the jump file that the report programs and their sort loader need"},
};

constexpr lb::ProgramDescription kDescription{
    .name = "LBPREP",
    .purpose = "the installer that writes the jump file JMP on the program disk",
    .details =
        "A report program whose program disk has no JMP starts LBPREP, which writes "
        "A:JMP (replacing any earlier one) and ends; the report program is then started "
        "again by hand.",
    .writes = kWrites,
};

}  // namespace

int main(int argc, char** argv) { return lb::runProgramMain(argc, argv, kDescription, install); }
