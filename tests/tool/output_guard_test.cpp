// No tool's output is a file the suite reads on the tree, by any path or case, nor one the tool reads.
#include "shared/tool/output_guard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "shared/tool/tool_failure.h"
#include "support/temp_drives.h"

namespace fs = std::filesystem;

namespace lb::tool {
namespace {

// The tree: A with DISKDRVE and JMP, B with a register, its category and totals files and
// the support files (ACCTLST in lower case), and C empty; beside it, a folder outside.
class OutputGuardTree : public ::testing::Test {
 protected:
  // Runs before each test, so links and files one test adds are not there for the next. The
  // contents do not matter to the checks, which go by names and by which file a path leads to.
  void SetUp() override {
    for (const char* name : {"DISKDRVE", "JMP"}) temp.writeFile('A', name, "a");
    for (const char* name : {"HOUSE.LBD", "HOUSE.CDE", "HOUSE.CTD", "FILEDATE", "acctlst", "SPCDESC"}) {
      temp.writeFile('B', name, "b");
    }
    fs::create_directory(outside());
  }
  fs::path outside() const { return temp.root() / "outside"; }
  // The line the output is refused with; empty when it is not refused.
  std::string refusal(const OutputGuard& guard, const fs::path& output) {
    // Catches ToolFailure alone; another exception escapes and fails the test instead of passing
    // for a refusal.
    try {
      guard.check(output);
      return "";
    } catch (const ToolFailure& failure) {
      return failure.what();
    }
  }
  TempDrives temp{"DEFGHIJKL"};
};

// The message tells two cases apart: "it is" for a file already there, and "it would be" for a
// name nothing holds yet but the suite would read. Either way the file is given by drive and
// upper-case name, whatever path or case was asked for.
TEST_F(OutputGuardTree, EveryPathToAFileTheSuiteReadsIsRefused) {
  const std::string never = ", which the suite reads and lbchart never writes";
  struct Case {
    const char* what;
    // A function and not a path, because the link rows must first create their link in the tree.
    std::function<fs::path()> output;  // made where it needs making
    std::string refused;               // after "cannot write OUTPUT: "
  };
  const Case cases[] = {
      {"the register", [this] { return temp.dir('B') / "HOUSE.LBD"; }, "it is B:HOUSE.LBD"},
      {"a case variant of the category file", [this] { return temp.dir('B') / "house.cde"; }, "it is B:HOUSE.CDE"},
      {"ACCTLST by the upper-case name", [this] { return temp.dir('B') / "ACCTLST"; }, "it is B:ACCTLST"},
      {"JMP on the program disk", [this] { return temp.dir('A') / "JMP"; }, "it is A:JMP"},
      {"a new register's name", [this] { return temp.dir('C') / "New.Lbd"; }, "it would be C:NEW.LBD"},
      {"a new totals file's name", [this] { return temp.dir('C') / "JAN.CTD"; }, "it would be C:JAN.CTD"},
      {"DISKDRVE on another drive", [this] { return temp.dir('C') / "diskdrve"; }, "it would be C:DISKDRVE"},
      {"FILEDATE by a path through ..", [this] { return temp.dir('C') / ".." / "B" / "FILEDATE"; }, "it is B:FILEDATE"},
      {"SPCDESC through a link to its drive",
       [this] {
         // The link is the directory, so the last part of the path is still an ordinary name, here
         // in the other case too.
         fs::create_directory_symlink(temp.dir('B'), outside() / "bdrive");
         return outside() / "bdrive" / "spcdesc";
       },
       "it is B:SPCDESC"},
      {"a symbolic link to the totals file",
       [this] {
         // Neither the folder nor the name chart.svg gives the file away; the link has to be
         // followed to its target.
         fs::create_symlink(temp.dir('B') / "HOUSE.CTD", outside() / "chart.svg");
         return outside() / "chart.svg";
       },
       "it is B:HOUSE.CTD"},
      {"a hard link to DISKDRVE",
       [this] {
         // A hard link has no target to follow: both names are the same file, so it can be found
         // only by comparing the files themselves.
         fs::create_hard_link(temp.dir('A') / "DISKDRVE", outside() / "page.html");
         return outside() / "page.html";
       },
       "it is A:DISKDRVE"},
  };
  // Made before the rows create their links, so the check has to go by the disk as it stands when
  // it is called.
  const OutputGuard guard(temp.drives(), "lbchart");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Called once per row, as a second call would try to create the same link again. The message
    // must repeat this path as given, not the file it resolves to.
    const fs::path output = c.output();
    EXPECT_EQ(refusal(guard, output), "cannot write " + output.string() + ": " + c.refused + never);
  }
}

// OLD.JOURNAL is already there, so an existing file is not refused for that alone. HOUSE.LBD,
// FILEDATE and JMP are the suite's names, but outside the drives' directories they are free.
TEST_F(OutputGuardTree, OtherNamesOnTheDrivesAndOutsideAreWritten) {
  const OutputGuard guard(temp.drives(), "lbexport");
  temp.writeFile('C', "OLD.JOURNAL", "old");
  for (const fs::path& output : {temp.dir('C') / "HOUSE.QIF", temp.dir('C') / "OLD.JOURNAL", outside() / "HOUSE.LBD",
                                 outside() / "FILEDATE", temp.root() / "JMP"}) {
    EXPECT_EQ(refusal(guard, output), "") << output;
  }
}

// The label given to reads is what the message shows, even when the output reaches the input
// through a link.
TEST_F(OutputGuardTree, AFileTheToolReadsIsNamedAsItsInput) {
  std::ofstream(outside() / "report.nbr") << "report";
  fs::create_symlink(outside() / "report.nbr", outside() / "report.txt");
  OutputGuard guard(temp.drives(), "lbreport");
  guard.reads(outside() / "report.nbr", "report.nbr");
  const fs::path output = outside() / "report.txt";
  EXPECT_EQ(refusal(guard, output),
            "cannot write " + output.string() + ": it is report.nbr, which lbreport only reads");
  OutputGuard onDrives(temp.drives(), "lbexport");
  // This form takes drive paths and labels them itself. B:HOUSE.LBD is also a file the suite
  // reads, but the refusal as the tool's own input comes first, so the message ends in "only
  // reads" and not "never writes".
  onDrives.reads(temp.drives(), {DosPath{'B', "HOUSE.LBD"}});
  EXPECT_EQ(refusal(onDrives, temp.dir('B') / "HOUSE.LBD"), "cannot write " + (temp.dir('B') / "HOUSE.LBD").string() +
                                                                ": it is B:HOUSE.LBD, which lbexport only reads");
}

// lbdemo's register command makes a new register on a drive, never over a file that is there.
TEST_F(OutputGuardTree, ANewFileOfAKindAllowedButNeverOneThatIsThere) {
  OutputGuard guard(temp.drives(), "lbdemo");
  // Lifts the refusal for new names of this one kind: BIG.LBD passes on C, while BIG.CDE is still
  // refused there.
  guard.mayCreate(SuiteFile::Register);
  EXPECT_EQ(refusal(guard, temp.dir('C') / "BIG.LBD"), "");
  const std::string never = ", which the suite reads and lbdemo never writes";
  EXPECT_EQ(refusal(guard, temp.dir('B') / "house.lbd"),
            "cannot write " + (temp.dir('B') / "house.lbd").string() + ": it is B:HOUSE.LBD" + never);
  EXPECT_EQ(refusal(guard, temp.dir('C') / "BIG.CDE"),
            "cannot write " + (temp.dir('C') / "BIG.CDE").string() + ": it would be C:BIG.CDE" + never);
  // A register's name does not help when the file behind it is FILEDATE.
  fs::create_hard_link(temp.dir('B') / "FILEDATE", outside() / "X.LBD");
  EXPECT_EQ(refusal(guard, outside() / "X.LBD"),
            "cannot write " + (outside() / "X.LBD").string() + ": it is B:FILEDATE" + never);
}

// The same path is checked before and after reads, so the refusal can come from that call alone.
// The order matters: once the file is registered as input, the first check would throw.
TEST(OutputGuard, ATreeOfItsOwnRefusesOnlyWhatTheToolReads) {
  TempDrives temp;
  temp.writeFile('B', "HOUSE.LBD", "b");
  OutputGuard guard = OutputGuard::forTreeOfItsOwn("lbdemo");
  EXPECT_NO_THROW(guard.check(temp.dir('B') / "HOUSE.LBD"));
  guard.reads(temp.dir('B') / "HOUSE.LBD", "HOUSE.LBD");
  EXPECT_THROW(guard.check(temp.dir('B') / "HOUSE.LBD"), ToolFailure);
}

}  // namespace
}  // namespace lb::tool
