// Reading a register for export: entries, their support texts, and files left as they were.
#include "export/register_source.h"

#include <gtest/gtest.h>

#include "export/account_names.h"
#include "shared/tool/tool_failure.h"
#include "support/temp_drives.h"

namespace lb::exporting {
namespace {

// Goes through CheckRecord's own encode, so the tests follow its layout. The first digit of number
// is the account and the rest the check number: 1101 is check 101 of account 1.
std::string recordBytes(long double number, const char* payee, long double amount, int category, int description = 0) {
  CheckRecord r;
  r.accountCheckNumber = number;
  r.date = "82-02-15";
  r.payeeName = payee;
  r.amount = amount;
  r.categoryCode = static_cast<std::int16_t>(category);
  r.specialDescriptionNumber = static_cast<std::int16_t>(description);
  const auto bytes = r.encode();
  return std::string(bytes.begin(), bytes.end());
}

std::string categoryFile() {
  std::string text;
  // Each category takes three lines, the second being its name. The names stop at 71, which leaves
  // category 72 without one.
  for (int k = 1; k <= 71; ++k) text += "L" + std::to_string(k) + "\r\nNAME " + std::to_string(k) + "\r\n\r\n";
  return text;
}

class RegisterSource : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lower-case letter and trailing blanks are deliberate: the support files on B must still
    // be found.
    temp.writeFile('A', "DISKDRVE", "b  \r\nC\r\n");
    // Number 30 splits into account 3 and check number 0, which is not valid, so that record is
    // rejected. The bars in the fifth record end the register, and the sixth must never appear.
    temp.writeFile('B', "HOUSE.LBD",
                   recordBytes(1101, "CHECK", 12.5, 1, 1) + recordBytes(2102, "DEPOSIT", -25, 2, -3) +
                       recordBytes(30, "REJECTED", 99, 1) + recordBytes(3103, "NO ACCOUNT", 1, 72, 9) +
                       recordBytes(0, "||||||||", 0, 1) + recordBytes(1104, "AFTER THE END", 5, 1));
    temp.writeFile('B', "house.cde", categoryFile());
    // Two 22-byte records, found by account number: account 1 is CK, account 2 is SV, and account
    // 3 has none.
    temp.writeFile('B', "ACCTLST", "CKCHECKING            SVSAVINGS             ");
    temp.writeFile('B', "SPCDESC", std::string("FIRST NOTE") + std::string(54, ' '));
  }
  // Leaves supportDrive unset so that DISKDRVE decides it, and reads afresh on each call, so a
  // test can rewrite files in between.
  RegisterContents read() {
    ExportSource source;
    source.registerDrive = 'B';
    source.registerName = "HOUSE";
    return readRegisterForExport(temp.drives(), source);
  }
  TempDrives temp;
};

TEST_F(RegisterSource, EntriesUpToTheEndMarkerWithTheirTexts) {
  const RegisterContents contents = read();
  EXPECT_TRUE(contents.notes.empty());
  // Fatal if it fails, as the entries are indexed below. The rejected record counts among the
  // four.
  ASSERT_EQ(contents.entries.size(), 4u);
  const ExportEntry& check = contents.entries[0];
  EXPECT_EQ(check.kind, EntryKind::Check);
  EXPECT_EQ(check.accountCode(), "CK");
  // The blanks that pad the stored name are gone.
  EXPECT_EQ(check.accountName(), "CHECKING");
  EXPECT_EQ(check.categoryName(), "NAME 1");
  EXPECT_EQ(check.description(), "FIRST NOTE");
  const ExportEntry& deposit = contents.entries[1];
  EXPECT_EQ(deposit.kind, EntryKind::Deposit);
  // Gives the account's code where there is one, and otherwise a name made from its number, as for
  // account 3 below.
  EXPECT_EQ(bankAccountName(deposit), "SV");
  EXPECT_EQ(deposit.description(), "");  // a negative number names no record
  EXPECT_EQ(contents.entries[2].kind, EntryKind::Rejected);
  EXPECT_EQ(contents.entries[2].accountCode(), "");
  // Account 3 has no ACCTLST record, description 9 no SPCDESC record, 72 no category name.
  const ExportEntry& bare = contents.entries[3];
  EXPECT_EQ(bankAccountName(bare), "Account 3");
  EXPECT_EQ(categoryAccountName(bare), "Category 72");
  EXPECT_EQ(bare.description(), "");
}

TEST_F(RegisterSource, MakesNoFileAndChangesNone) {
  temp.writeFile('C', "HOUSE.LBD", temp.readFile('B', "HOUSE.LBD"));
  const std::string before = temp.readFile('C', "HOUSE.LBD");
  ExportSource source;
  source.registerDrive = 'C';
  source.registerName = "HOUSE";
  source.supportDrive = 'C';  // no category file, ACCTLST or SPCDESC there
  const RegisterContents contents = readRegisterForExport(temp.drives(), source);
  // Three support files are absent, yet only one note results.
  EXPECT_EQ(contents.notes.size(), 1u);
  EXPECT_EQ(contents.entries[0].accountCode(), "");
  // Compares the whole listing, since opening a missing support file could leave a new one behind.
  EXPECT_EQ(temp.fileNames('C'), std::vector<std::string>{"HOUSE.LBD"});
  EXPECT_EQ(temp.readFile('C', "HOUSE.LBD"), before);
}

TEST_F(RegisterSource, RefusesWhatIsNoRegisterOrNoDriveFile) {
  const auto refused = [&](const char* why) { EXPECT_THROW(read(), tool::ToolFailure) << why; };
  temp.writeFile('A', "DISKDRVE", "BC\r\n");
  refused("a drive file naming two letters");
  // Restores a valid drive file first, so that the refusals below come from the register and not
  // from DISKDRVE.
  temp.writeFile('A', "DISKDRVE", "B\r\n");
  temp.writeFile('B', "HOUSE.LBD", recordBytes(1101, "CHECK", 1, 76));
  refused("category 76 in record 1");
  // Both records are valid, so only the missing end marker can cause the refusal.
  temp.writeFile('B', "HOUSE.LBD", recordBytes(1101, "CHECK", 1, 1) + recordBytes(1102, "CHECK", 1, 1));
  refused("no end marker");
}

}  // namespace
}  // namespace lb::exporting
