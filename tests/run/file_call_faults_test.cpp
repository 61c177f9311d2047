// Faults below the drives in every report program's run: the report file's first write
// fails, or the report drive's directory cannot be opened to make the report last; each is
// an error with its number, never "---REPORT PREPARED---".
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "reports/by_amount/lbsums_texts.h"
#include "reports/by_category/lbkinds_texts.h"
#include "reports/by_date/lbchron_texts.h"
#include "reports/by_name/lbpayee_texts.h"
#include "reports/by_number/lbserial_texts.h"
#include "run/run_fixture.h"

namespace lb::test {
namespace {

struct Program {
  const char* name;
  const ProgramTexts& (*texts)();
};

const Program kPrograms[] = {{"LBSERIAL", lbserialTexts},
                             {"LBSUMS", lbsumsTexts},
                             {"LBCHRON", lbchronTexts},
                             {"LBPAYEE", lbpayeeTexts},
                             {"LBKINDS", lbkindsTexts}};

using Fault = BelowTheDrivesFault;

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

class FileCallFaults : public ::testing::TestWithParam<std::tuple<Program, Fault>> {
 protected:
  const ProgramTexts& texts() { return std::get<0>(GetParam()).texts(); }
  const Fault& fault() { return std::get<1>(GetParam()); }
  // Keys from the start to the end of a report on C: the register (LBKINDS: the category
  // file first), the stored period, the report drive and the disk.
  std::string keysToTheReport() {
    const bool kinds = texts().categoryFileFirst;
    return std::string(kinds ? "\rHOUSE\rHOUSE\rB" : "\rHOUSE\rBHOUSE\r") + "C" + (texts().asksDestination ? "D" : "");
  }
  // Some screen of the run holds `text`; "\n" at its start stands for the start of a row.
  bool anyScreenShows(const std::string& text) {
    for (const std::string& s : f.device.snapshots()) {
      if (("\n" + s).find(text) != std::string::npos) return true;
    }
    return false;
  }
  RunFixture f;
};

// The fault hits the report file's calls (its temporary name holds its own) or the report
// drive's directory, and nothing else.
TEST_P(FileCallFaults, IsAnErrorWithItsNumberNeverAPreparedReport) {
  f.storeHousePeriod();
  const std::string report = "HOUSE" + texts().order.extension;
  const std::string only = fault().call == FileCall::Write ? report : f.temp.dir('C').string();
  f.fileCalls.failAt(fault().call, 1, fault().error, FailingFileCalls::Mode::Once, only);
  f.run(texts(), keysToTheReport());
  EXPECT_GE(f.fileCalls.calls(fault().call), 1);
  const std::string message = "*** ERROR NUMBER  " + std::to_string(fault().errorNumber) + "  AT LINE NUMBER:  ";
  EXPECT_TRUE(anyScreenShows("\n" + at(15, message))) << f.lastScreen();
  EXPECT_FALSE(anyScreenShows("---REPORT PREPARED---")) << f.lastScreen();
}

INSTANTIATE_TEST_SUITE_P(AllReportPrograms, FileCallFaults,
                         ::testing::Combine(::testing::ValuesIn(kPrograms), ::testing::ValuesIn(kBelowTheDrivesFaults)),
                         [](const auto& info) {
                           std::string name =
                               std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).what;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace lb::test
