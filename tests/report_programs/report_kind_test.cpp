// The report-kind question and the banner name of the report by payee name or group.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "reports/by_name/banner_name.h"
#include "reports/by_name/report_kind.h"
#include "support/case_names.h"
#include "support/fake_console_device.h"

namespace lb {
namespace {

const std::string kQuestionRow = std::string(14, ' ') + "N For Report By Name,  G For Report By Group?";

struct KindKeys {
  const char* keys;
  std::optional<ReportKind> kind;  // nothing: back to the report drive
  std::size_t questionsShown;
};

// Shown in test names: the keys, quoted.
void PrintTo(const KindKeys& k, std::ostream* os) { *os << ::testing::PrintToString(k.keys); }

class AskReportKind : public ::testing::TestWithParam<KindKeys> {};

TEST_P(AskReportKind, ChoosesOrGoesBack) {
  FakeConsoleDevice device(GetParam().keys);
  Console console(device);
  console.print("LEFT FROM THE REPORT DRIVE QUESTION");
  EXPECT_EQ(askReportKind(console), GetParam().kind);
  // Every key waited for showed the question alone on a cleared screen, with the
  // cursor one line below, past the blank at column 15.
  ASSERT_EQ(device.snapshots().size(), GetParam().questionsShown);
  const std::string question = kQuestionRow + "\n" + std::string(24, '\n') + "\f\n";
  for (const std::string& shown : device.snapshots()) EXPECT_EQ(shown, question);
  if (!GetParam().kind) {
    EXPECT_EQ(device.row(1), "");  // Enter clears the screen
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, AskReportKind,
                         ::testing::Values(KindKeys{"N", ReportKind::Name, 1}, KindKeys{"n", ReportKind::Name, 1},
                                           KindKeys{"G", ReportKind::Group, 1}, KindKeys{"g", ReportKind::Group, 1},
                                           KindKeys{"\r", std::nullopt, 1},
                                           // Other keys, a cursor key among them, only ask again.
                                           KindKeys{"Q5 D\x1b[Ag", ReportKind::Group, 6},
                                           KindKeys{"x\r", std::nullopt, 2}),
                         [](const auto& info) { return ::lb::test::caseName(info.index, info.param.keys); });

TEST(AskReportKind, WaitsOneLineBelowPastTheBlankAtColumn15) {
  FakeConsoleDevice device("N");
  Console console(device);
  askReportKind(console);
  EXPECT_EQ(device.screen().row(), 2);
  EXPECT_EQ(device.screen().column(), 16);
}

struct Banner {
  const char* payeeName;  // the 19 stored characters
  const char* bannerName;
};

void PrintTo(const Banner& b, std::ostream* os) { *os << ::testing::PrintToString(b.payeeName); }

class BannerName : public ::testing::TestWithParam<Banner> {};

TEST_P(BannerName, CapitalsAndOneBlankForEachRun) {
  EXPECT_EQ(bannerName(GetParam().payeeName), GetParam().bannerName);
}

INSTANTIATE_TEST_SUITE_P(
    Payees, BannerName,
    ::testing::Values(Banner{"Safeway            ", "SAFEWAY "},  // 8 characters
                      Banner{"SAFEWAY            ", "SAFEWAY "}, Banner{"NINETEEN CHARACTERS", "NINETEEN CHARACTERS"},
                      Banner{"Z                  ", "Z "}, Banner{"acme   Hardware    ", "ACME HARDWARE "},
                      Banner{"  dr. lee, dds     ", " DR. LEE, DDS "}, Banner{"                   ", " "},
                      // Control bytes and bytes above 127 stay as stored.
                      Banner{"caf\xe9 \x01\x1b[2j         ", "CAF\xe9 \x01\x1b[2J "}),
    [](const auto& info) { return ::lb::test::caseName(info.index, info.param.payeeName); });

}  // namespace
}  // namespace lb
