// Choosing the register (name, drive, check) and the category file with its table.
#include <algorithm>

#include "platform/error.h"
#include "shared/console/name_answer.h"
#include "shared/console/no_files.h"
#include "shared/run/dialogue.h"
#include "shared/run/steps.h"

namespace lb {
namespace {

// A name answer: empty shows the return menu, too long or with a period is refused.
// Returns the folded name, or nothing when the question must be asked again.
std::optional<std::string> checkNameAnswer(ReportSession& s, const std::string& answer, std::size_t longest) {
  // The lb:: qualification picks the four-argument function declared in lb itself, not the
  // three-argument one being defined here.
  const NameCheck check = lb::checkNameAnswer(s.console(), answer, longest, s.texts.noPeriodMessage);
  if (check.answer == NameAnswer::Empty) {
    s.console().clearScreen();
    showReturnMenu(s);
  }
  // An empty answer ends here too once the return menu has come back, so the caller asks its
  // question again just as after a refusal.
  if (check.answer != NameAnswer::Accepted) return std::nullopt;
  return check.folded;
}

void askRegisterName(ReportSession& s) {
  Console& console = s.console();
  for (;;) {
    console.blankLine();
    console.lineAt(15, "NAME Of The File Where You Saved The");
    console.lineAt(15, s.texts.registerNameSecondLine);
    console.blankLine();
    console.tab(16);
    const std::optional<std::string> name = checkNameAnswer(s, console.readLine(), 8);
    if (!name) continue;
    s.run.registerName = *name;
    console.clearScreen();
    return;
  }
}

// False when Enter sends the user back to the register name.
bool askRegisterDrive(ReportSession& s) {
  Console& console = s.console();
  for (;;) {
    console.blankLine();
    console.lineAt(15, s.texts.registerDriveQuestion);
    console.blankLine();
    console.tab(16);
    const Key key = console.readKey();
    // The clearing comes before the range test, so a refusal message is written after it and stays
    // in view.
    if (key == keys::Enter || !s.texts.registerDriveClearsOnlyForEnter) console.clearScreen();
    // Leaves before registerDrive is assigned, so the run keeps whatever drive it had.
    if (key == keys::Enter) return false;
    const char letter = foldedKey(key);
    if (letter < 'A' || letter > 'L') {
      showLine(console, s.texts.registerDriveRefused);
      continue;
    }
    s.run.registerDrive = letter;
    return true;
  }
}

// Opens the register and applies the register test; a failure shows the files there.
bool checkRegister(ReportSession& s) {
  // A register held from an earlier run is dropped first; s.checks is filled again only once the
  // test below has passed.
  s.checks.reset();
  const auto registerFile = [&] { return fileSubject(s.run.registerPath()); };
  // An LbError from opening or testing is not caught here: it leaves chooseRegister and ends in
  // the general error report. Only a file that opens but fails isRegister() leads to the listing
  // below.
  CheckRegisterFile checks = atStep(step::kOpenRegister, registerFile, [&] {
    return CheckRegisterFile::open(s.drives(), s.run.registerDrive, s.run.registerName);
  });
  if (atStep(step::kOpenRegister, registerFile, [&] { return checks.isRegister(); })) {
    s.checks.emplace(std::move(checks));
    s.console().clearScreen();
    return true;
  }
  checks.closeAndForget();
  Console& console = s.console();
  const std::string drive(1, s.run.registerDrive);
  showLine(console, s.texts.registerNotFoundFirst);
  console.lineAt(15, fillIn(s.texts.registerFilesOnLine, drive));
  console.blankLine();
  listFilesOrNoFiles(console, s.drives(), s.run.registerDrive, "*.LBD", s.texts.registerListingColumn);
  if (s.texts.blankAfterRegisterListing) console.blankLine();
  showReturnMenu(s);
  return false;
}

// Leaves the cursor where the answer is to be typed; the caller does the reading.
void askCategoryQuestion(ReportSession& s) {
  Console& console = s.console();
  console.blankLine();
  switch (s.texts.categoryAnswer) {
    case CategoryAnswer::NextLineColumn16:
      console.lineAt(15, s.texts.categoryQuestion);
      console.tab(16);
      break;
    case CategoryAnswer::FiveBlankPrompt:
      console.lineAt(15, s.texts.categoryQuestion);
      console.print("     ");
      break;
    case CategoryAnswer::SameLine:
      console.tab(15);
      console.print(s.texts.categoryQuestion);
      break;
  }
}

void showCategoryNotFound(ReportSession& s) {
  Console& console = s.console();
  const std::string& d = s.run.supportDrive;
  console.clearScreen();
  console.lineAt(15, fillIn(s.texts.categoryNotFoundFirst, d, s.run.categoryFileName));
  console.lineAt(s.texts.categoryFilesOnColumn, fillIn(s.texts.categoryFilesOnLine, d));
  console.blankLine();
  // A support drive that is not one letter A to L cannot be listed: no files.
  const bool oneLetter = d.size() == 1 && d[0] >= 'A' && d[0] <= 'L';
  // "C" goes on to the listing, while an empty text, "M" or "AB" throws. The exception leaves
  // chooseCategoryFile as well and is caught in runReportProgram, which resumes at afterNoFiles.
  if (!oneLetter) throw NoFilesListed{};
  listFilesOrNoFiles(console, s.drives(), d[0], "*.CDE", 1);
  showReturnMenu(s);
}

}  // namespace

// Returns only with an accepted register in s.checks. Enter at the drive question and a failed
// test both start over from the name.
void chooseRegister(ReportSession& s) {
  for (;;) {
    askRegisterName(s);
    if (!askRegisterDrive(s)) continue;
    if (checkRegister(s)) return;
  }
}

void chooseCategoryFile(ReportSession& s) {
  Console& console = s.console();
  for (;;) {
    askCategoryQuestion(s);
    const std::optional<std::string> name = checkNameAnswer(s, console.readLine(), 7);
    if (!name) continue;
    // Stored before the file is opened, because both the path and the not-found message are built
    // from it.
    s.run.categoryFileName = *name;
    // Declared outside the try, since the reading step after it needs both the open input and the
    // path.
    std::unique_ptr<LineInput> input;
    DosPath path;
    try {
      input = atStep(step::kOpenCategoryFile, [&] {
        path = s.run.supportPath(s.run.categoryFileName + ".CDE");
        return s.drives().openLineInput(path);
      });
    } catch (const LbError&) {
      // Any LbError of the opening step counts as not found, whatever its number.
      showCategoryNotFound(s);
      continue;
    }
    const auto field = s.texts.keepCategoryNames ? CategoryTable::Field::Name : CategoryTable::Field::Label;
    // Outside the try on purpose of scope: a failure while reading goes to the general error
    // report with this step, not back to the question.
    atStep(step::kReadCategories, fileSubject(path), [&] { s.run.categoryTable.load(*input, field); });
    if (s.texts.clearAfterCategory) console.clearScreen();
    return;
  }
}

}  // namespace lb
