// lbchart's command line: the names as the suite names files, the texts' limits, the outputs.
#include <gtest/gtest.h>

#include "chart_image/chart_image_options.h"

namespace lb::chart_image {
namespace {

// The first name is the category file and the names after it are totals files. An extension goes
// before the length is measured: "house.cde" has nine characters, yet it passes the limit of seven
// as HOUSE.
TEST(ChartImageOptions, NamesAreFoldedWithTheirDrivesAndTheOutputsDefaultToTheSvg) {
  const ParsedChartOptions p = parseChartImageOptions({"house.cde", "b:jan", "C:FEB.CTD", "my  tot"});
  ASSERT_EQ(p.error, "");
  const ChartSource& s = p.options.source;
  EXPECT_EQ(s.categoryName, "HOUSE");
  // A category name without a drive leaves categoryDrive empty, unlike a totals name, which gets
  // drive A right away.
  EXPECT_FALSE(s.categoryDrive);  // on the support drive
  ASSERT_EQ(s.totalsFiles.size(), 3u);
  EXPECT_EQ(s.totalsFiles[0].drive, 'B');
  EXPECT_EQ(s.totalsFiles[0].name, "JAN");
  EXPECT_EQ(s.totalsFiles[1].drive, 'C');
  EXPECT_EQ(s.totalsFiles[1].name, "FEB");
  EXPECT_EQ(s.totalsFiles[2].drive, 'A');
  EXPECT_EQ(s.totalsFiles[2].name, "MY TOT");  // measured as typed (7), then folded
  // With neither output named, svg gets "-" and html stays empty.
  EXPECT_EQ(p.options.svg, "-");
  EXPECT_FALSE(p.options.html);
  EXPECT_EQ(p.options.heading, " ");
}

TEST(ChartImageOptions, TextsAndOutputsAsGiven) {
  // A value may follow its option after "=" or as the next argument. The legend has exactly the 75
  // characters allowed, and the category and totals files may share the name HOUSE.
  const ParsedChartOptions p =
      parseChartImageOptions({"--heading=", "--legend", std::string(75, 'L'), "--creation-line", "by me", "--html",
                              "page.html", "--support-drive", "d:", "D:HOUSE", "B:HOUSE"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.heading, " ");  // an empty heading is one blank
  EXPECT_EQ(p.options.legend, std::string(75, 'L'));
  EXPECT_EQ(p.options.creationLine, "by me");
  EXPECT_EQ(p.options.html, "page.html");
  // Naming the HTML page alone switches off the default SVG output.
  EXPECT_FALSE(p.options.svg);
  // A drive may be typed in lower case and with its colon; just the capital letter is kept.
  EXPECT_EQ(p.options.source.supportDrive, 'D');
  EXPECT_EQ(p.options.source.categoryDrive, 'D');
  EXPECT_EQ(p.options.scale, BarScale::Linear);
}

TEST(ChartImageOptions, TheScaleAndACharacterBeyondTheBasicPlaneCountedAsOne) {
  // The last character takes four bytes in UTF-8 and two units in UTF-16. The legend is 78 bytes
  // long but 75 characters, so it just fits.
  const ParsedChartOptions p =
      parseChartImageOptions({"--scale", "steps", "--legend", std::string(74, 'L') + "\U0001F34E", "HOUSE", "B:HOUSE"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.scale, BarScale::Steps);
  EXPECT_EQ(p.options.legend, std::string(74, 'L') + "\U0001F34E");
}

TEST(ChartImageOptions, RefusedWithTheReason) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Most limits are tried one step beyond what is allowed: 8 characters for a category name, 9 for
  // a totals name, 76 for the legend and 41 for the creation line. TOOLONGX would fit as a totals
  // name, so the two kinds must keep separate limits. An empty --svg is refused although an empty
  // --heading is accepted, and --heading as the last argument has no value to take.
  const Case cases[] = {
      {{"HOUSE"}, "name the category file and at least one totals file"},
      {{"TOOLONGX", "B:HOUSE"},
       "\"TOOLONGX\" is not a category file name [D:]NAME (a drive A to L, 1 to 7 characters)"},
      {{"HOUSE", "B:NINECHARS"},
       "\"B:NINECHARS\" is not a totals file name [D:]NAME (a drive A to L, 1 to 8 characters)"},
      {{"HOUSE", "B:A/B"}, "\"B:A/B\" is not a totals file name [D:]NAME (a drive A to L, 1 to 8 characters)"},
      {{"HOUSE", "B:"}, "\"B:\" is not a totals file name [D:]NAME (a drive A to L, 1 to 8 characters)"},
      {{"--legend", std::string(76, 'L'), "HOUSE", "B:HOUSE"}, "--legend takes at most 75 characters"},
      {{"--creation-line", std::string(41, 'C'), "HOUSE", "B:HOUSE"}, "--creation-line takes at most 40 characters"},
      {{"--svg", "", "HOUSE", "B:HOUSE"}, "--svg takes a file name"},
      {{"--svg", "c.x", "--html=c.x", "HOUSE", "B:HOUSE"}, "--svg and --html name the same file"},
      {{"HOUSE", "B:HOUSE", "--heading"}, "--heading takes a text"},
      {{"--scale", "log", "HOUSE", "B:HOUSE"}, "--scale takes linear or steps"},
      {{"--legend", std::string(75, 'L') + "\U0001F34E", "HOUSE", "B:HOUSE"}, "--legend takes at most 75 characters"},
  };
  // The texts are compared whole, so a change of wording in the parser must be made here too. The
  // first argument labels a failure, so each case needs at least one.
  for (const Case& c : cases) EXPECT_EQ(parseChartImageOptions(c.args).error, c.error) << c.args.front();
}

}  // namespace
}  // namespace lb::chart_image
