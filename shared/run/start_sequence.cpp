// Program start: the jump-file check and installer hand-off, banner, DISKDRVE,
// the introduction screen and the return menu.
#include "platform/error.h"
#include "shared/console/exit_menu.h"
#include "shared/data/support_files.h"
#include "shared/run/dialogue.h"
#include "shared/run/steps.h"
#include "shared/sort/sort_loader.h"

namespace lb {
namespace {

// The jump file only has to open; nothing in it is read here (the sort loader
// checks its length), so a file of any size costs nothing.
bool jumpFileOpens(ReportSession& s) {
  try {
    // Both a missing file and an LbError while looking, opening or closing give false, so the
    // caller has a single failure case to handle. The open is read-only and closed at once, so no
    // handle outlives the check.
    const DosPath jumpFile{'A', kJumpFileName};
    if (!s.drives().exists(jumpFile)) return false;
    s.drives().openRandom(jumpFile, 1, RandomAccess::ReadOnly)->close();
    return true;
  } catch (const LbError&) {
    return false;
  }
}

// This never returns to the caller. Whenever control comes back from the start attempt, with or
// without an LbError, it falls through to the installer-missing text and ends by throwing
// ProgramExit.
[[noreturn]] void handOffToInstaller(ReportSession& s) {
  Console& console = s.console();
  const ProgramTexts& t = s.texts;
  if (t.handOffClearsScreen) console.clearScreen();
  console.lineAt(15, "I'm sorry, but I need to create a data file called JMP");
  console.lineAt(15, "for my own use. I will create it and then return you");
  console.lineAt(15, "to the operating system. When you see 'A>' on the");
  console.lineAt(15, t.handOffFourthLine);
  console.blankLine();
  console.blankLine();
  try {
    s.context.programs.start("LBPREP");
  } catch (const LbError&) {
    // LBPREP cannot be started: say what to do, and end.
  }
  if (t.installerMissingClearsScreen) console.clearScreen();
  std::string message;
  for (const std::string& line : t.installerMissingLines) {
    console.lineAt(t.installerMissingColumn, line);
    // The lines are joined by single spaces, with none in front: "A" and "B" give "A B". The exit
    // thus carries the same words as the screen.
    message += (message.empty() ? "" : " ") + line;
  }
  for (int i = 0; i < t.installerMissingTrailingBlankLines; ++i) console.blankLine();
  throw ProgramExit{1, message};
}

void showBanner(ReportSession& s) {
  s.console().clearScreen();
  s.console().lineAt(1, s.texts.banner);
}

void checkJumpFile(ReportSession& s) {
  if (!jumpFileOpens(s)) handOffToInstaller(s);
}

void blankLinesAfterBanner(ReportSession& s) {
  for (int i = 0; i < s.texts.blankLinesAfterBanner; ++i) s.console().blankLine();
}

}  // namespace

// The support drive is set only when the read succeeds. Any LbError is replaced by the program's
// own message and exit code 1, so callers go on only with a drive set.
void readDriveFile(ReportSession& s) {
  try {
    s.run.supportDrive = atStep(step::kReadDriveFile, [&] { return readSupportDrive(s.drives()); });
  } catch (const LbError&) {
    s.console().lineAt(15, s.texts.driveFileMessage);
    throw ProgramExit{1, s.texts.driveFileMessage};
  }
}

void showIntroduction(ReportSession& s) {
  s.console().lineAt(15, "This Is The Program To Sort Your Checks By");
  s.console().lineAt(15, s.texts.introductionSecondLine);
  showReturnMenu(s);
}

void startProgram(ReportSession& s) {
  // There is no default case: a new start order needs its own case here, or both the banner and
  // the jump-file check are skipped.
  switch (s.texts.startOrder) {
    case StartOrder::JumpFileFirst:
      checkJumpFile(s);
      showBanner(s);
      break;
    case StartOrder::BannerFirst:
    case StartOrder::IntroductionBeforeDriveFile:
      showBanner(s);
      // The banner clears the screen, so it has to come before the check here for hand-off text to
      // appear beneath it.
      checkJumpFile(s);
      break;
  }
  blankLinesAfterBanner(s);
  if (s.texts.startOrder == StartOrder::IntroductionBeforeDriveFile) {
    if (s.texts.clearBeforeIntroduction) s.console().clearScreen();
    // The return menu runs inside this call, so in this order the support drive is not yet set
    // while the menu is up.
    showIntroduction(s);
    readDriveFile(s);
    return;
  }
  readDriveFile(s);
  // Clearing waits until the drive file has been read, so a failure message still appears below
  // the banner.
  if (s.texts.clearBeforeIntroduction) s.console().clearScreen();
  showIntroduction(s);
}

void showReturnMenu(ReportSession& s) {
  const ExitMenuLayout layout{.blankLinesBefore = 1, .blankBeforeProceed = true, .proceedLine = s.texts.proceedLine};
  showExitMenu(s.console(), s.context.programs, layout, step::kReturnMenuStart);
}

}  // namespace lb
