// The chart dialogue: category file, totals files with drives and symbols, chart
// drive, heading, creation line and legend.
#include <string>

#include "chart/chart_program.h"
#include "chart/chart_steps.h"
#include "chart/chart_texts.h"
#include "platform/error.h"
#include "shared/chart/totals_slots.h"
#include "shared/console/name_answer.h"
#include "shared/console/no_files.h"
#include "shared/data/category_table.h"
#include "shared/data/category_totals_file.h"

namespace lb {
namespace {

// Puts the chart's questions to the user in order and stores the answers in s.run, which later
// questions and the drawing read. The category file comes first; then each totals file is read as
// soon as its name and drive are known, and gets its symbols. A question loops until its answer is
// accepted. An LbError while opening the category file, or while opening or reading a totals file,
// is caught here and the name asked again; other errors go up to startChartProgram.
constexpr std::uint8_t kLightShade = 176;

// The drive whose category files are listed, or 0 when the support drive is no letter.
char categoryListingDrive(const ChartRun& run) {
  // readDriveFile leaves the support drive empty when it could not be read; the listing then falls
  // back to A.
  if (run.supportDrive.empty()) return 'A';
  const std::string& d = run.supportDrive;
  // Only a single letter A to L counts: "C" gives 'C', while "M" or "AB" gives '\0', which
  // showCategoryNotFound turns into NoFilesListed.
  return d.size() == 1 && d[0] >= 'A' && d[0] <= 'L' ? d[0] : '\0';
}

// A name question's answer: empty shows the chart menu and asks again.
std::optional<std::string> checkedName(ChartSession& s, std::size_t longest) {
  const NameCheck check = checkNameAnswer(s.console(), s.console().readLine(), longest);
  if (check.answer == NameAnswer::Empty) {
    s.console().clearScreen();
    showChartMenu(s);
  }
  // An empty answer arrives here too, once Enter has left the menu; nullopt makes the callers'
  // loops ask the question again.
  if (check.answer != NameAnswer::Accepted) return std::nullopt;
  return check.folded;
}

void showCategoryNotFound(ChartSession& s) {
  Console& console = s.console();
  const ChartRun& run = s.run;
  console.clearScreen();
  console.lineAt(15, std::string(kChartTexts.cantFind) + run.categoryFileName + " ON " + run.supportDrive + ": ***");
  console.lineAt(15, std::string(kChartTexts.categoryFilesOn) + run.supportDrive + ": ARE ");
  console.blankLine();
  const char drive = categoryListingDrive(run);
  // This is thrown from within chooseCategoryFile's handler, so no catch there takes it:
  // startChartProgram shows the message and menu, then starts the chart over.
  if (drive == 0) throw NoFilesListed{};
  listFilesOrNoneFound(console, s.drives(), drive, "*.CDE", 1, chart_step::kListCategoryFiles);
  showChartMenu(s);
}

// Step 4 and 5: the name, the file, its categories and the chart's layout.
void chooseCategoryFile(ChartSession& s) {
  Console& console = s.console();
  for (;;) {
    console.blankLine();
    console.lineAt(15, kChartTexts.categoryQuestion);
    console.tab(16);
    const std::optional<std::string> name = checkedName(s, kLongestCategoryName);
    if (!name) continue;
    s.run.categoryFileName = *name;
    std::unique_ptr<LineInput> input;
    // Declared outside the try because the counting step below still names this path in its
    // errors.
    DosPath path;
    try {
      input = atStep(chart_step::kOpenCategoryFile, [&] {
        // Parsing belongs to the step, so an LbError from a malformed path leads to the same
        // not-found screen as one from the open.
        path = DosPath::parse(categoryFilePath(s.run));
        return s.drives().openLineInput(path);
      });
    } catch (const LbError&) {
      showCategoryNotFound(s);
      continue;
    }
    // Counting stands outside the try: a file that opens but fails here is not reported as
    // missing; the error goes up to startChartProgram.
    atStep(chart_step::kCountCategories, fileSubject(path), [&] { setCategoryCount(s.run, countCategories(*input)); });
    console.clearScreen();
    return;
  }
}

void askTotalsFileName(ChartSession& s) {
  Console& console = s.console();
  for (;;) {
    console.blankLine();
    console.lineAt(15, kChartTexts.totalsQuestionFirst);
    console.lineAt(15, kChartTexts.totalsQuestionSecond);
    console.blankLine();
    console.tab(16);
    const std::optional<std::string> name = checkedName(s, kLongestTotalsName);
    if (!name) continue;
    s.run.totalsFileName = *name;
    console.clearScreen();
    return;
  }
}

// A drive key after its question: nothing for Enter, the letter A to L, or the
// refusal screen and the question again.
std::optional<char> askDriveKey(ChartSession& s, std::string_view question, bool echo) {
  Console& console = s.console();
  for (;;) {
    console.blankLine();
    console.lineAt(15, question);
    console.tab(16);
    const Key key = console.readKey();
    if (key == keys::Enter) {
      console.clearScreen();
      return std::nullopt;
    }
    const char letter = foldedKey(key);
    if (echo) {
      console.zone();
      // A key that folds to 0 prints nothing, but its line is still ended before the refusal.
      if (letter != 0) console.print(std::string(1, letter));
      console.endLine();
    }
    if (letter >= 'A' && letter <= 'L') return letter;
    showRefusal(console, kChartTexts.mustBeDriveLetter);
  }
}

// Shown for any LbError out of readTotalsFile, whether the open or a later read failed. Once the
// menu returns for Enter, collectTotalsFiles asks for the file name again.
void showTotalsNotFound(ChartSession& s) {
  Console& console = s.console();
  const std::string drive(1, s.run.totalsDrive);
  console.clearScreen();
  console.blankLine();
  console.blankLine();
  console.lineAt(1, std::string(kChartTexts.cantFind) + drive + ":" + s.run.totalsFileName +
                        std::string(kChartTexts.totalsNotFound));
  console.lineAt(15, std::string(kChartTexts.totalsFilesOn) + drive + ": ARE:");
  console.blankLine();
  listFilesOrNoneFound(console, s.drives(), s.run.totalsDrive, "*.CTD", 1, chart_step::kListTotalsFiles);
  console.blankLine();
  showChartMenu(s);
}

// A symbol key: "!" to "|", taken as pressed.
char askSymbol(ChartSession& s, std::string_view question) {
  Console& console = s.console();
  for (;;) {
    console.clearScreen();
    console.blankLine();
    console.lineAt(15, question);
    console.tab(16);
    const Key key = console.readKey();
    // The blank is kept out because ChartGrid takes ' ' in a column as no symbol, so such an entry
    // would draw no bar. Any key outside the range redraws the question without a refusal.
    if (key >= '!' && key <= '|') return static_cast<char>(key);
  }
}

bool askAnotherFile(ChartSession& s) {
  Console& console = s.console();
  console.clearScreen();
  console.blankLine();
  console.lineAt(15, kChartTexts.anotherFileQuestion);
  const Key key = console.readKey();
  // Every key but Y counts as no; on no the screen is left for the caller to clear.
  if (key == keys::Enter || foldedKey(key) != 'Y') return false;
  console.clearScreen();
  return true;
}

// Steps 6 to 11: files until the user names the chart drive.
void collectTotalsFiles(ChartSession& s) {
  for (;;) {
    askTotalsFileName(s);
    const std::optional<char> drive = askDriveKey(s, kChartTexts.totalsDriveQuestion, true);
    // Enter at the drive question goes back to the file name; nothing has been read yet.
    if (!drive) continue;
    s.run.totalsDrive = *drive;
    std::size_t firstEntry = 0;
    try {
      firstEntry = readTotalsFile(s);
    } catch (const LbError&) {
      showTotalsNotFound(s);
      continue;
    }
    const char checks = askSymbol(s, kChartTexts.checkSymbolQuestion);
    const char deposits = askSymbol(s, kChartTexts.depositSymbolQuestion);
    // firstEntry is the slot where this file's entries begin, which tells them from those of files
    // read earlier.
    assignSymbols(s.run, firstEntry, checks, deposits);
    if (askAnotherFile(s)) continue;
    s.console().clearScreen();
    const std::optional<char> chartDrive = askDriveKey(s, kChartTexts.chartDriveQuestion, false);
    // Enter here goes back to the totals file name as well, and the entries already read stay in
    // the run.
    if (!chartDrive) continue;
    s.run.chartDrive = *chartDrive;
    return;
  }
}

void createChartFile(ChartSession& s) {
  const DosPath path = chartFilePath(s.run);
  // Lets go of an output still held before the next is created, so the session never holds two.
  s.chartFile.reset();
  s.chartFile = atStep(chart_step::kCreateChartFile, fileSubject(path), [&] { return s.drives().createText(path); });
  Console& console = s.console();
  console.clearScreen();
  console.blankLine();
  console.lineAt(15, std::string(kChartTexts.chartSavedAs) + path.text());
}

// A field of light shades where the answer is typed, the cursor back on its first cell.
void inputField(Console& console, int column, int width) {
  console.tab(column);
  console.print(std::string(static_cast<std::size_t>(width), static_cast<char>(kLightShade)));
  for (int i = 0; i < width; ++i) console.cursorLeft();
}

// An answer typed into a field, refused with "*** TOO LONG ***" when it is longer
// than `longest`; `ask` draws the question from its blank line.
std::string askFieldAnswer(ChartSession& s, std::size_t longest, int column, const std::function<void()>& ask) {
  Console& console = s.console();
  for (;;) {
    ask();
    inputField(console, column, static_cast<int>(longest));
    std::string answer = console.readLine();
    // The limit itself is accepted: with 40, an answer of 40 characters passes and one of 41 is
    // refused. An empty answer passes too, and the caller decides what it means.
    if (answer.size() <= longest) return answer;
    showRefusal(console, kTooLongMessage);
  }
}

void askTexts(ChartSession& s) {
  Console& console = s.console();
  ChartRun& run = s.run;
  run.heading = askFieldAnswer(s, kLongestHeading, 15, [&] {
    console.blankLine();
    console.lineAt(15, kChartTexts.headingQuestion);
  });
  // An ignored heading becomes one blank; addHeading then has 79 columns of room and indents by
  // 40, so the period line starts at column 41.
  if (run.heading.empty()) run.heading.assign(1, ' ');

  console.clearScreen();
  run.creationLine = askFieldAnswer(s, kLongestCreationLine, 15, [&] {
    console.blankLine();
    console.lineAt(15, kChartTexts.creationQuestion);
    console.lineAt(15, kChartTexts.creationIgnore);
  });
  if (run.creationLine.empty()) run.creationLine.assign(1, ' ');

  console.clearScreen();
  // The field starts at column 3 so that its 75 cells end at column 77, within the row; from
  // column 15 they would run past column 80. An ignored legend stays empty.
  run.legend = askFieldAnswer(s, kLongestLegend, 3, [&] {
    console.blankLine();
    console.lineAt(15, kChartTexts.legendQuestion);
  });

  console.clearScreen();
  console.blankLine();
  console.lineAt(15, kChartTexts.working);
}

}  // namespace

std::size_t readTotalsFile(ChartSession& s) {
  ChartRun& run = s.run;
  const ErrorSubject totalsFile = fileSubject(categoryTotalsPath(run.totalsDrive, run.totalsFileName));
  CategoryTotalsReader reader = atStep(chart_step::kOpenTotalsFile, totalsFile, [&] {
    return CategoryTotalsReader(s.drives(), run.totalsDrive, run.totalsFileName);
  });
  // Counted only after the open succeeded; ChartGrid draws leaders only while this count is 1 or
  // 2.
  ++run.filesRead;
  std::size_t firstEntry = 0;
  const TotalsRead read = atStep(chart_step::kReadTotalsFile, totalsFile, [&] {
    return collectTotals(
        run, [&] { return reader.nextItem(); }, firstEntry);
  });
  // TooManyEntries is no LbError, so it passes the catch in collectTotalsFiles and ends this chart
  // instead of asking for another name.
  if (read == TotalsRead::TooManyEntries) throw TooManyEntries{};
  return firstEntry;
}

void askChartQuestions(ChartSession& s) {
  chooseCategoryFile(s);
  collectTotalsFiles(s);
  // The chart file is created before the texts are asked, so a drive that cannot take it fails
  // before the user has typed them.
  createChartFile(s);
  askTexts(s);
}

}  // namespace lb
