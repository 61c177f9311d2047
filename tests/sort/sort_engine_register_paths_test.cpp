// The sort engine orders the register alike whether it sees the register's mapping
// (the host drives) or reads it whole (drives that map nothing): registers of many
// records, a cut last record and more records than a list may hold.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "sort_engine/sort_engine.h"
#include "sort/register_bytes.h"
#include "support/fault_drives.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

constexpr const char* kRequests[] = {
    // by amount, date, account and number; by payee, group and account
    "2\\A\\C\\B\\HOME.LBD\\C\\NEWSORT\\0\\53\\N\\N\\C\\42\\8\\A\\D\\9\\8\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0",
    "2\\A\\C\\B\\HOME.LBD\\C\\NEWSORT\\0\\53\\N\\N\\C\\17\\19\\A\\A\\36\\6\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0",
};

std::vector<std::uint8_t> randomRegister(int records, std::mt19937& random) {
  const char* payees[] = {"GROCER", "RENT", "PAY", "GAS", "BOOKS", "ZOO"};
  const MbfValue amounts[] = {kMbfZero, kMbfHalf, kMbfOne, kMbfThree, kMbfTen, kMbfMinusTwoAndHalf, kMbfMinusHundred};
  std::vector<TestRecord> list;
  for (int i = 0; i < records; ++i) {
    TestRecord r;
    r.payee = payees[random() % 6];
    r.group = payees[random() % 6];
    r.amount = amounts[random() % 7];
    r.date = "82-0" + std::to_string(1 + random() % 9) + "-1" + std::to_string(random() % 10);
    list.push_back(r);
  }
  list.push_back(endMarker());
  return registerBytes(list);
}

std::string sortedBy(Drives& drives, TempDrives& temp, const char* request) {
  temp.writeFile('A', "$$$$$$$$.PRM", std::string(request) + "\r\n");
  std::ostringstream said;
  EXPECT_EQ(runSortEngine(drives, said), kEngineDone) << said.str();
  return temp.readFile('C', "NEWSORT");
}

TEST(SortEngineRegisterPaths, MappedAndReadRegistersSortAlike) {
  std::mt19937 random(4242);
  struct Case {
    const char* name;
    int records;
    std::size_t cutLast;  // bytes taken off the end
  };
  for (const Case c : {Case{"many records", 3000, 0}, Case{"a cut last record", 500, 20},
                       Case{"more than a list holds", 32800, 0}}) {
    SCOPED_TRACE(c.name);
    TempDrives temp;
    std::vector<std::uint8_t> bytes = randomRegister(c.records, random);
    bytes.resize(bytes.size() - c.cutLast);
    temp.writeFile('B', "HOME.LBD", std::string(bytes.begin(), bytes.end()));
    FaultyDrives reading(temp.drives());  // passes every call on but maps nothing
    ASSERT_TRUE(reading.openRandom(DosPath::parse("B:HOME.LBD"), 1, RandomAccess::ReadOnly)->view().empty());
    for (const char* request : kRequests) {
      const std::string mapped = sortedBy(temp.drives(), temp, request);
      const std::string read = sortedBy(reading, temp, request);
      EXPECT_FALSE(mapped.empty());
      EXPECT_TRUE(mapped == read) << "the lists differ for " << request;
    }
  }
}

}  // namespace
}  // namespace lb
