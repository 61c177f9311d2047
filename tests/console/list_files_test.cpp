// The file listing: entry layout, wrapping at the start column, no file found.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "shared/console/console.h"
#include "support/fake_console_device.h"

namespace lb {
namespace {

// Drives that only list: the given names, or the given failure.
class ListingDrives : public Drives {
 public:
  // With names given, failure_ stays unset and list returns them in the order given.
  explicit ListingDrives(std::vector<std::string> names) : names_(std::move(names)) {}
  explicit ListingDrives(ErrorNumber failure) : failure_(failure) {}

  // Notes the request before it can throw, so asked() is right after a failure too. The pattern is
  // recorded but not applied: every name is returned, whether it matches or not.
  std::vector<std::string> list(char drive, std::string_view pattern) override {
    asked_ = std::string(1, drive) + ":" + std::string(pattern);
    if (failure_) throw LbError(*failure_, "listing fails");
    return names_;
  }
  const std::string& asked() const { return asked_; }

  // The other operations do nothing: opening gives null, no file exists, and remove and rename
  // change nothing.
  std::unique_ptr<RandomFile> openRandom(const DosPath&, std::size_t, RandomAccess, bool*) override { return nullptr; }
  std::unique_ptr<LineInput> openLineInput(const DosPath&) override { return nullptr; }
  std::unique_ptr<TextOutput> createText(const DosPath&) override { return nullptr; }
  bool exists(const DosPath&) override { return false; }
  void remove(const DosPath&) override {}
  void rename(const DosPath&, const DosPath&) override {}

 private:
  std::vector<std::string> names_;
  // When set, each call of list throws it.
  std::optional<ErrorNumber> failure_;
  // The latest request, such as "B:*.LBD"; empty until list is called.
  std::string asked_;
};

// An entry is 12 columns wide: the name padded to eight, the period, and the extension padded to
// three. One blank parts it from the next, so entries start 13 columns apart. The listing ends its
// line, leaving the cursor at the start of row 2.
TEST(ListFiles, ThreeFilesFitOnOneLine) {
  ListingDrives drives({"HOUSE.LBD", "CAR.LBD", "BUSINESS.LBD"});
  FakeConsoleDevice device;
  Console console(device);
  console.listFiles(drives, 'B', "*.LBD", 16);
  EXPECT_EQ(drives.asked(), "B:*.LBD");
  EXPECT_EQ(device.row(1), std::string(15, ' ') + "HOUSE   .LBD CAR     .LBD BUSINESS.LBD");
  EXPECT_EQ(device.row(2), "");
  EXPECT_EQ(device.screen().row(), 2);
  EXPECT_EQ(console.column(), 1);
}

// JMP is padded to eight, and four more blanks stand for the period and extension. With the
// separating blank that puts the A at column 14, where it would also stand after a full name.
TEST(ListFiles, AFileWithoutExtensionHasABlankForThePeriod) {
  ListingDrives drives({"JMP", "A.B"});
  FakeConsoleDevice device;
  Console console(device);
  console.listFiles(drives, 'A', "*.*", 1);
  EXPECT_EQ(device.row(1), "JMP          A       .B");
}

// The fifth entry starts at 16 + 4 * 13 = 68 and ends at 79. The two left over begin at column 16
// again, not at column 1.
TEST(ListFiles, WrapsAtTheStartColumn) {
  std::vector<std::string> names;
  for (int i = 1; i <= 7; ++i) names.push_back("FILE" + std::to_string(i) + ".LBD");
  ListingDrives drives(names);
  FakeConsoleDevice device;
  Console console(device);
  console.listFiles(drives, 'B', "*.LBD", 16);
  // Five entries from column 16 end at column 79; a sixth would pass column 80.
  EXPECT_EQ(device.row(1), std::string(15, ' ') + "FILE1   .LBD FILE2   .LBD FILE3   .LBD FILE4   .LBD FILE5   .LBD");
  EXPECT_EQ(device.row(2), std::string(15, ' ') + "FILE6   .LBD FILE7   .LBD");
  EXPECT_EQ(device.screen().row(), 3);
  EXPECT_EQ(console.column(), 1);
}

// Six entries end at column 77. A seventh would run from 79 to 90, so G and H go to row 2.
TEST(ListFiles, SixEntriesALineFromColumn1) {
  std::vector<std::string> names;
  for (char c = 'A'; c <= 'H'; ++c) names.push_back(std::string(1, c) + ".CDE");
  ListingDrives drives(names);
  FakeConsoleDevice device;
  Console console(device);
  console.listFiles(drives, 'A', "*.CDE", 1);
  EXPECT_EQ(device.row(1), "A       .CDE B       .CDE C       .CDE D       .CDE E       .CDE F       .CDE");
  EXPECT_EQ(device.row(2), "G       .CDE H       .CDE");
  EXPECT_EQ(device.screen().row(), 3);
}

// The heading takes row 1 and the blank line row 2, so the entries must appear on row 3 without a
// line end of their own in front.
TEST(ListFiles, StartsFromTheCursorLine) {
  ListingDrives drives({"X.CTD"});
  FakeConsoleDevice device;
  Console console(device);
  console.lineAt(15, "FILES ON A: ARE");
  console.blankLine();
  console.listFiles(drives, 'A', "*.CTD", 16);
  EXPECT_EQ(device.row(3), std::string(15, ' ') + "X       .CTD");
  EXPECT_EQ(device.screen().row(), 4);
}

// An entry may use column 80 itself. After it the cursor has already wrapped, so one more line end
// before E.F would leave row 2 empty and put the entry on row 3.
TEST(ListFiles, AnEntryEndingAtColumn80LeavesNoBlankLine) {
  ListingDrives drives({"A.B", "C.D", "E.F"});
  FakeConsoleDevice device;
  Console console(device);
  console.listFiles(drives, 'A', "*.*", 56);  // 56-67, 69-80, then a new line at 56
  EXPECT_EQ(device.row(1), std::string(55, ' ') + "A       .B   C       .D");
  EXPECT_EQ(device.row(2), std::string(55, ' ') + "E       .F");
  EXPECT_EQ(device.screen().row(), 3);
  EXPECT_EQ(console.column(), 1);
}

TEST(ListFiles, NoFileIsFileNotFound) {
  // The vector type is spelled out because a bare {} could also stand for an ErrorNumber and pick
  // the other constructor.
  ListingDrives drives(std::vector<std::string>{});
  FakeConsoleDevice device;
  Console console(device);
  try {
    console.listFiles(drives, 'B', "*.LBD", 16);
    FAIL() << "no error";
  } catch (const LbError& e) {
    EXPECT_EQ(e.errorNumber(), ErrorNumber::FileNotFound);
    EXPECT_EQ(number(e.errorNumber()), 53);
  }
  // The error comes before anything is printed, so the caller finds the screen unchanged.
  EXPECT_EQ(device.row(1), "");
}

// The drive's own error must arrive as it is, not turned into FileNotFound as an empty listing
// would be.
TEST(ListFiles, AListingErrorReachesTheCaller) {
  ListingDrives drives(ErrorNumber::DiskNotReady);
  FakeConsoleDevice device;
  Console console(device);
  try {
    console.listFiles(drives, 'C', "*.LBD", 1);
    FAIL() << "no error";
  } catch (const LbError& e) {
    EXPECT_EQ(e.errorNumber(), ErrorNumber::DiskNotReady);
  }
}

}  // namespace
}  // namespace lb
