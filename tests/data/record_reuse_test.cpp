// Records read into one CheckRecord again and again hold what reading each afresh
// gives, and the category texts looked up in place are those lookup copies.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "shared/data/category_table.h"
#include "shared/data/check_record.h"
#include "shared/data/check_register_file.h"
#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

// Compares field by field with expectations that don't stop the test, so one run reports each
// field that differs.
void expectSameRecord(const CheckRecord& got, const CheckRecord& want) {
  EXPECT_EQ(got.accountCheckNumber, want.accountCheckNumber);
  EXPECT_EQ(got.date, want.date);
  EXPECT_EQ(got.payeeName, want.payeeName);
  EXPECT_EQ(got.groupCode, want.groupCode);
  EXPECT_EQ(got.amount, want.amount);
  EXPECT_EQ(got.categoryCode, want.categoryCode);
  EXPECT_EQ(got.specialDescriptionNumber, want.specialDescriptionNumber);
}

TEST(RecordReuse, DecodingIntoARecordAgreesWithDecoding) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(53);
  CheckRecord reused;
  // The old text is longer than the 19-character field, so decoding must shorten it; characters
  // left behind would show in the first comparison.
  reused.payeeName = "A LONGER TEXT THAN ANY FIELD OF A RECORD";  // storage of another size
  for (int i = 0; i < 2000; ++i) {
    std::vector<std::uint8_t> bytes(kCheckRecordLength);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    // Offsets 16 to 40 are the payee name and group code. In every third record they are zero
    // bytes, which must stay in the strings at full width and not end them early.
    if (i % 3 == 0) std::fill(bytes.begin() + 16, bytes.begin() + 41, std::uint8_t{0});  // zero bytes kept
    // Takes a bare pointer without a length, so the buffer must hold a full record; decode() is
    // the one that accepts short input.
    CheckRecord::decodeInto(bytes.data(), reused);
    expectSameRecord(reused, CheckRecord::decode(bytes));
  }
}

TEST(RecordReuse, ReadingIntoARecordAgreesWithReading) {
  TempDrives temp;
  std::mt19937 random(54);
  // Record 41 has 20 bytes of its 53 and the rest must read as zero bytes.
  std::string bytes(kCheckRecordLength * 40 + 20, '\0');  // a partial last record
  for (char& c : bytes) c = static_cast<char>(random());
  temp.writeFile('B', "HOUSE.LBD", bytes);
  // Two separate openings of one file, so that neither way of reading can lean on a position or
  // buffer left by the other.
  CheckRegisterFile readInto = CheckRegisterFile::open(temp.drives(), 'B', "HOUSE");
  CheckRegisterFile read = CheckRegisterFile::open(temp.drives(), 'B', "HOUSE");
  CheckRecord reused;
  for (int i = 0; i < 300; ++i) {
    // Numbers from 1 to 45 in random order: 1 to 40 are whole, 41 is partial, 42 to 45 lie past
    // the end. A full record is thus often followed by an empty one, which must leave nothing of
    // it in the reused record.
    const auto record = static_cast<std::int32_t>(1 + random() % 45);  // past the end too
    readInto.readInto(record, reused);
    SCOPED_TRACE(record);
    expectSameRecord(reused, read.read(record));
  }
  EXPECT_LB_ERROR(readInto.readInto(0, reused), ErrorNumber::BadRecordNumber);
  EXPECT_LB_ERROR(readInto.readInto(32768, reused), ErrorNumber::BadRecordNumber);
  // Comes last because it ends the use of this file. Record 1 could be read before, so the error
  // that follows is due to the closing.
  readInto.closeAndForget();
  EXPECT_LB_ERROR(readInto.readInto(1, reused), ErrorNumber::BadFileNumber);
}

TEST(RecordReuse, CategoryTextsAreTheLookedUpTexts) {
  std::string file;
  // Each category takes three lines with different texts, so loading the wrong one of them would
  // give other labels.
  for (int i = 1; i <= 71; ++i) file += "LABEL " + std::to_string(i) + "\r\nNAME\r\nx\r\n";
  CategoryTable table;
  table.load(*lineInputFromBytes(file), CategoryTable::Field::Label);
  // Runs past both ends of the 71 loaded categories, so the two lookups must also agree on codes
  // without an entry.
  for (int code = -2; code <= 75; ++code) EXPECT_EQ(table.text(code), table.lookup(code)) << code;
}

}  // namespace
}  // namespace lb
