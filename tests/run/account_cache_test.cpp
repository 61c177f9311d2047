// A report body keeps ACCTLST's records 0 to 9 once read: every lookup, cached or not,
// gives what reading that record from the file gives, over the account digits, the
// numbers around them, records past the end of the file and a random stream of
// numbers in which each is asked for again and again.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "reports/by_number/lbserial_texts.h"
#include "run/run_fixture.h"

namespace lb::test {
namespace {

// What a lookup gives: the record's two texts, or the error number it fails with.
struct Lookup {
  std::string code;
  std::string name;
  std::optional<ErrorNumber> error;
  bool operator==(const Lookup&) const = default;
};

template <class Read>
Lookup lookup(Read read) {
  try {
    const AccountRecord record = read();
    return {record.accountCode, record.accountName, std::nullopt};
  } catch (const LbError& e) {
    return {"", "", e.errorNumber()};
  }
}

TEST(AccountCache, EveryLookupIsTheRecordTheFileHolds) {
  RunFixture f;
  f.storeHousePeriod();
  std::string accounts;  // records 1 to 12, each its own
  for (int n = 1; n <= 12; ++n) {
    const auto bytes = AccountRecord{"A" + std::to_string(n % 10), "ACCOUNT " + std::to_string(n)}.encode();
    accounts.append(bytes.begin(), bytes.end());
  }
  f.temp.writeFile('B', "ACCTLST", accounts);

  std::vector<int> numbers = {1, 1, 9, 9, 10, 10, 12, 13, 13, 40, 2, 10, 1, 13, 0, 0, -1, 9, 32767, 5};
  std::mt19937 random(2226);
  for (int i = 0; i < 4000; ++i) numbers.push_back(static_cast<int>(random() % 18) - 1);

  int compared = 0;
  const ReportProgram program{.texts = lbserialTexts(),
                              .writeReport = reportBody([&](ReportBody& body) {
                                const std::unique_ptr<RandomFile> plain = f.temp.drives().openRandom(
                                    DosPath{'B', "ACCTLST"}, kAccountRecordLength, RandomAccess::ReadOnly);
                                for (const int n : numbers) {
                                  const Lookup want = lookup([&] { return AccountRecord::decode(plain->read(n)); });
                                  const Lookup got = lookup([&] { return body.account(n); });
                                  ASSERT_EQ(got, want) << "record " << n << " (lookup " << compared << ")";
                                  ++compared;
                                }
                              })};
  f.run(program, "\rHOUSE\rBHOUSE\rC");
  EXPECT_EQ(compared, static_cast<int>(numbers.size()));
}

}  // namespace
}  // namespace lb::test
