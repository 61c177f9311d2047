// Laying out the chart's axis or rows, bars, amounts, names, key and texts in SVG.
#include "chart_image/chart_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "chart_image/markup_text.h"
#include "chart_image/money_text.h"
#include "chart_image/period_dates.h"
#include "chart_image/value_axis.h"
#include "shared/chart/chart_scale.h"
#include "shared/tool/cents_text.h"

namespace lb::chart_image {
namespace {

// Draws the bar chart as SVG text. SvgChart's constructor settles the whole geometry, step by step
// in an order where later measures need earlier ones: slots, bars, axis texts, plot, names, key
// and finally the picture's size. Its svg() then writes the markup from those fields, back to
// front. The small functions after the class give the HTML page the same colours, names and
// captions as the picture.
constexpr double kTextSize = 11;  // axis, amounts and names: the smallest text of the chart
constexpr double kKeySize = 12;
constexpr double kHeadingSize = 20;
constexpr double kPeriodSize = 14;
constexpr double kTop = 72;          // room for the heading and the period
constexpr double kPlotHeight = 360;  // the linear axis from 0 to its top
constexpr double kRowHeight = 10;    // one row of the stepped scale
constexpr double kPlotWidth = 720;   // the slots share this much when it gives each room
constexpr double kBarPitch = 14;     // the least room of one bar: a turned amount fits it
constexpr double kWidestBar = 40;
constexpr double kSlotMargin = 1;
constexpr double kRight = 24;
constexpr double kSmallestWidth = 760;
constexpr double kKeyLine = 22;

// Two decimals, then the zeros at the end go: 12.50 gives "12.5" and 40.00 gives "40". The point
// stops the loop, so the zeros of a whole number such as 100 stay.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

// How wide a text is drawn at `size` px in the chart's sans-serif face, a little more
// than it takes rather than less, so that texts placed by it never meet.
double textWidth(std::string_view utf8, double size) {
  double em = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte of a character counted already
    // Has to be tested before the range a to z, which holds 'i' and 'l' too. "$50.00" adds 0.8 + 4
    // * 0.64 + 0.34 = 3.7 em, or 40.7 px at size 11.
    if (c == ' ' || c == ',' || c == '.' || c == ':' || c == '\'' || c == '|' || c == 'i' || c == 'l') {
      em += 0.34;
    } else if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) {
      em += 0.64;
    } else {
      em += c >= 0xF0 ? 1.25 : 0.8;  // capitals, symbols, other scripts; wide signs beyond U+FFFF
    }
  }
  return em * size;
}

// UTF-8 text without the blanks at its end (a name's padding in its file).
std::string trimmedEnd(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The category's whole name in UTF-8, or its label when the name is blank.
std::string categoryName(const ChartInputs& inputs, int category) {
  // Categories count from 1 and the vectors from 0, so a category below 1 must not get here.
  const auto k = static_cast<std::size_t>(category - 1);
  std::string text = trimmedEnd(fileUtf8Text(inputs.names[k]));
  // Decides on blanks after trimming, so a name of nothing but padding falls back on the label.
  return text.find_first_not_of(' ') == std::string::npos ? trimmedEnd(fileUtf8Text(inputs.labels[k])) : text;
}

// A bar: the entry it draws, where it stands and its amount's text.
struct Bar {
  // Index in run.entries, not a place in the drawing order.
  std::size_t entry = 0;
  std::size_t file = 0;
  int category = 0;
  bool deposit = false;
  // Stays 0 until placeBars: the plot's position depends on how wide the amounts of all bars are.
  double top = 0;  // y of the bar's top
  std::string amount;
};

// Holds references to the inputs, which must outlive it. The constructor does the measuring, so
// the order of its calls matters.
class SvgChart {
 public:
  // The stepped placement is worked out for the linear scale too, because collectBars walks the
  // entries in its order in both.
  SvgChart(const ChartInputs& inputs, BarScale scale)
      : inputs_(inputs), run_(inputs.run), scale_(scale), steps_(placeOnScale(inputs.run)) {
    // At least one file and one category, so that the divisions below are never by zero and an
    // empty chart still has a plot and a key.
    files_ = std::max<std::size_t>(inputs_.files.size(), 1);
    const int categories = std::max(run_.categoryCount, 1);
    // Slots share the 720 px until they get too narrow for their bars, then the plot grows. 12
    // categories and 2 files: 720 / 12 = 60 beats 2 * 14 + 2 = 30. 71 categories and 1 file: 16
    // beats 10.1, and the plot becomes 1136 px wide.
    slotWidth_ = std::max(kBarPitch * static_cast<double>(files_) + 2 * kSlotMargin, kPlotWidth / categories);
    // A 60 px slot with 2 files gives (60 - 2) / 2 = 29 for each bar; with 1 file it would be 58,
    // which is cut to 40.
    barPitch_ = std::min(kWidestBar, (slotWidth_ - 2 * kSlotMargin) / static_cast<double>(files_));
    // Leaves a gap of 3 px, or a fifth of the room where that is less: 29 gives 26, and 14 gives
    // 11.2.
    barWidth_ = std::max(barPitch_ - 3, barPitch_ * 0.8);
    plotWidth_ = slotWidth_ * categories;
    // Must come before axisTexts, which measures the axis chosen here, and before the amounts are
    // measured.
    collectBars();
    axisTexts();
    // axisText ends its texts 6 px left of the axis, so 16 leaves 10 px between the widest one and
    // the picture's edge.
    left_ = 16 + axisTextWidth_;
    // Amounts upright when every one fits its bar's room, else all turned.
    double widest = 0;
    for (const Bar& bar : bars_) widest = std::max(widest, textWidth(bar.amount, kTextSize));
    // One wide amount turns them all. In a room of 40 px the limit is 38: "$5.00" measures 33.7
    // and stays upright, "$50.00" measures 40.7 and does not.
    uprightAmounts_ = widest <= barPitch_ - 2;
    // Room above the plot for the amount of a bar that reaches its top: one line of text when
    // upright, the widest amount's full length when turned.
    plotTop_ = kTop + (uprightAmounts_ ? kTextSize + 8 : widest + 10);
    plotHeight_ = scale_ == BarScale::Linear ? kPlotHeight : static_cast<double>(steps_.rows.size()) * kRowHeight;
    // Needs plotTop_ and plotHeight_, set just above.
    placeBars();
    double longestName = 0;
    // The names are drawn turned, so the longest one's width is the height they take below the
    // plot.
    for (int k = 1; k <= run_.categoryCount; ++k) longestName = std::max(longestName, textWidth(name(k), kTextSize));
    labelsBottom_ = plotBottom() + 8 + longestName;
    // Sets keyWidth_ and keyLines_, which the width and the height below are taken from.
    keyLines();
    width_ = std::max(kSmallestWidth, left_ + plotWidth_ + kRight);
    // textWidth measures the regular face; the heading is drawn bold, hence the extra tenth.
    width_ = std::max(width_, textWidth(run_.heading, kHeadingSize) * 1.1 + 2 * kRight);
    width_ = std::max(width_, textWidth(chartPeriodText(), kPeriodSize) + 2 * kRight);
    width_ = std::max(width_, left_ + keyWidth_ + kRight);
    // keyTop() rests on labelsBottom_, so the height can only be taken once the names are
    // measured.
    height_ = keyTop() + kKeyLine * static_cast<double>(keyLines_) + 12;
  }

  // SVG paints in document order: background, then grid or rows, then axes, then bars, so nothing
  // behind covers a bar. The text is appended to out_, so one object is good for one call, as
  // chartSvg makes it.
  std::string svg() {
    out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" width=\"" + number(width_) + "\" height=\"" +
            number(height_) + "\" viewBox=\"0 0 " + number(width_) + " " + number(height_) +
            "\" font-family=\"DejaVu Sans, Verdana, sans-serif\" role=\"img\">\n";
    out_ += "<title>" + markupText(run_.heading) + " " + chartPeriod(run_) + "</title>\n";
    out_ += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    headingLines();
    if (scale_ == BarScale::Linear) {
      gridlines();
    } else {
      rows();
    }
    axes();
    bars();
    labels();
    key();
    out_ += "</svg>\n";
    return out_;
  }

 private:
  // The period before escaping, for measuring its width; chartPeriod gives the escaped text that
  // is written out.
  std::string chartPeriodText() const { return periodText(run_.periodStart, run_.periodEnd); }
  double plotBottom() const { return plotTop_ + plotHeight_; }
  double slotLeft(int category) const { return left_ + (category - 1) * slotWidth_; }
  double keyTop() const { return labelsBottom_ + 24; }

  std::string name(int category) const { return categoryName(inputs_, category); }

  // The entries drawn as bars: in linear scale every magnitude above 0 with a column,
  // in the stepped one every entry LBGRAPH marks.
  void collectBars() {
    for (std::size_t n = 0; n < steps_.order.size(); ++n) {
      // order and rowOf run side by side: rowOf[n] is the row of entry order[n], not of entry n.
      const std::size_t index = steps_.order[n];
      const ChartEntry& entry = run_.entries[index];
      // An entry without a column has nowhere to stand and gets no bar, though the HTML table
      // still lists it.
      if (chartColumn(run_, entry.categoryNumber) == 0) continue;
      const long double magnitude = std::fabs(entry.amount);
      // In the linear scale the written amount decides, so a magnitude that would read "$0.00"
      // gets no bar.
      if (scale_ == BarScale::Steps ? steps_.rowOf[n] == ChartScale::kNoRow : moneyText(magnitude) == "$0.00") {
        continue;
      }
      // An infinite or NaN amount is kept out, as it would leave the axis without a usable top.
      if (std::isfinite(magnitude)) largest_ = std::max(largest_, magnitude);
      bars_.push_back(Bar{.entry = index,
                          .file = inputs_.fileOf(index),
                          .category = static_cast<int>(entry.categoryNumber),
                          .deposit = entry.symbol == kDepositSymbol,
                          .amount = moneyText(magnitude)});
      // Added together with the bar, after the entries left out above, so stepRow_[b] always
      // belongs to bars_[b].
      stepRow_.push_back(steps_.rowOf[n]);
    }
    // After the loop, because the axis has to cover the largest bar; with no bars it is asked for
    // 0.
    axis_ = linearAxis(largest_);
  }

  void axisTexts() {
    if (scale_ == BarScale::Linear) {
      // Runs from 0 up to and including the top line, so there is one text more than there are
      // steps.
      for (int i = 0; i <= axis_.lines(); ++i) {
        axisTextWidth_ = std::max(axisTextWidth_, textWidth(wholeDollarsText(axis_.step * i), kTextSize));
      }
    } else {
      for (const ScaleRow& row : steps_.rows) {
        axisTextWidth_ = std::max(axisTextWidth_, textWidth(wholeDollarsText(row.level), kTextSize));
      }
    }
  }

  void placeBars() {
    for (std::size_t b = 0; b < bars_.size(); ++b) {
      Bar& bar = bars_[b];
      if (scale_ == BarScale::Linear) {
        const long double magnitude = std::fabs(run_.entries[bar.entry].amount);
        // y grows downwards, so the height is taken off the bottom: 125 on an axis to 500 stands
        // 125 / 500 * 360 = 90 px high.
        bar.top = plotBottom() - static_cast<double>(magnitude / axis_.top) * plotHeight_;
      } else {
        // Row 0 is the topmost, and a bar starts at the upper edge of its row, where rows() draws
        // it; a bar in the last row is 10 px high.
        bar.top = plotTop_ + static_cast<double>(stepRow_[b]) * kRowHeight;
      }
    }
  }

  void headingLines() {
    const std::string middle = number(width_ / 2);
    out_ += "<text class=\"heading\" x=\"" + middle + "\" y=\"30\" text-anchor=\"middle\" font-size=\"" +
            number(kHeadingSize) + "\" font-weight=\"bold\">" + markupText(run_.heading) + "</text>\n";
    out_ += "<text class=\"period\" x=\"" + middle + "\" y=\"54\" text-anchor=\"middle\" font-size=\"" +
            number(kPeriodSize) + "\">" + chartPeriod(run_) + "</text>\n";
  }

  // `text` goes into the markup unescaped; gridlines and rows pass what wholeDollarsText gives.
  void axisText(double y, const std::string& text) {
    out_ += "<text class=\"axis\" x=\"" + number(left_ - 6) + "\" y=\"" + number(y) +
            "\" text-anchor=\"end\" dominant-baseline=\"central\" font-size=\"" + number(kTextSize) + "\">" + text +
            "</text>\n";
  }

  void gridlines() {
    out_ += "<g class=\"grid\">\n";
    for (int i = 0; i <= axis_.lines(); ++i) {
      const long double amount = axis_.step * i;
      const double y = plotBottom() - plotHeight_ * i / axis_.lines();
      std::string digits = wholeDollarsText(amount);
      // The attribute carries the amount without the commas of the text beside the line.
      std::erase(digits, ',');
      out_ += "<line class=\"grid\" data-amount=\"" + digits + "\" x1=\"" + number(left_) + "\" y1=\"" + number(y) +
              "\" x2=\"" + number(left_ + plotWidth_) + "\" y2=\"" + number(y) + "\" stroke=\"#d0d0d0\"/>\n";
      axisText(y, wholeDollarsText(amount));
    }
    out_ += "</g>\n";
  }

  void rows() {
    out_ += "<g class=\"rows\">\n";
    const std::size_t count = steps_.rows.size();
    for (std::size_t r = 0; r < count; ++r) {
      const double y = plotTop_ + static_cast<double>(r) * kRowHeight;
      // Written as data-level on all rows, also on those that get no text.
      const long level = steps_.rows[r].level;
      out_ += "<rect class=\"row\" data-level=\"" + std::to_string(level) + "\" x=\"" + number(left_) + "\" y=\"" +
              number(y) + "\" width=\"" + number(plotWidth_) + "\" height=\"" + number(kRowHeight) + "\" fill=\"" +
              (r % 2 == 0 ? "#f4f4f4" : "#ffffff") + "\"/>\n";
      // Every other level from the bottom one (5), so that the levels' texts have room.
      if ((count - 1 - r) % 2 == 0) axisText(y + kRowHeight / 2, wholeDollarsText(level));
    }
    out_ += "</g>\n";
  }

  void axes() {
    out_ += "<line x1=\"" + number(left_) + "\" y1=\"" + number(plotTop_) + "\" x2=\"" + number(left_) + "\" y2=\"" +
            number(plotBottom()) + "\" stroke=\"#444444\"/>\n";
    out_ += "<line x1=\"" + number(left_) + "\" y1=\"" + number(plotBottom()) + "\" x2=\"" +
            number(left_ + plotWidth_) + "\" y2=\"" + number(plotBottom()) + "\" stroke=\"#444444\"/>\n";
  }

  void bars() {
    out_ += "<g class=\"bars\">\n";
    const double group = barPitch_ * static_cast<double>(files_);
    for (const Bar& bar : bars_) {
      const ChartEntry& entry = run_.entries[bar.entry];
      // The files' bars stand side by side, the group centred in the slot. With a 60 px slot and 2
      // files the group is 2 * 29 = 58, so the first file's room starts 1 px into the slot and the
      // second's 30 px.
      const double pitchLeft =
          slotLeft(bar.category) + (slotWidth_ - group) / 2 + static_cast<double>(bar.file) * barPitch_;
      // Centres the bar in its room, half the gap on either side, while its amount is centred on
      // the room's middle.
      const double x = pitchLeft + (barPitch_ - barWidth_) / 2;
      const double middle = pitchLeft + barPitch_ / 2;
      const std::size_t k = static_cast<std::size_t>(bar.category - 1);
      // The data attributes count files and categories from 1, and substr(1) takes the "$" off the
      // amount. Labels come raw from the file and go through fileMarkupText; the path is escaped
      // by markupText.
      out_ += std::string("<rect class=\"bar ") + (bar.deposit ? "deposit" : "check") + "\" data-file=\"" +
              std::to_string(bar.file + 1) + "\" data-category=\"" + std::to_string(bar.category) +
              "\" data-amount=\"" + moneyText(std::fabs(entry.amount)).substr(1) + "\" x=\"" + number(x) + "\" y=\"" +
              number(bar.top) + "\" width=\"" + number(barWidth_) + "\" height=\"" + number(plotBottom() - bar.top) +
              "\" fill=\"" + barColour(bar.file, bar.deposit) + "\"><title>" + fileMarkupText(inputs_.labels[k]) +
              ": " + (bar.deposit ? "deposits " : "checks ") + bar.amount + " (" +
              markupText(inputs_.files[bar.file].path.text()) + ")</title></rect>\n";
      const std::string attributes = "class=\"amount\" data-file=\"" + std::to_string(bar.file + 1) +
                                     "\" data-category=\"" + std::to_string(bar.category) + "\" font-size=\"" +
                                     number(kTextSize) + "\"";
      if (uprightAmounts_) {
        out_ += "<text " + attributes + " x=\"" + number(middle) + "\" y=\"" + number(bar.top - 4) +
                "\" text-anchor=\"middle\">" + bar.amount + "</text>\n";
      } else {
        // Turned about a point 4 px above the bar, the text starts there and runs upwards, into
        // the room plotTop_ left for it.
        out_ += "<text " + attributes + " transform=\"translate(" + number(middle) + " " + number(bar.top - 4) +
                ") rotate(-90)\" dominant-baseline=\"central\">" + bar.amount + "</text>\n";
      }
    }
    out_ += "</g>\n";
  }

  void labels() {
    out_ += "<g class=\"labels\" font-size=\"" + number(kTextSize) + "\">\n";
    // Runs over the categories and not the bars, so a category without an amount keeps its name
    // under an empty slot.
    for (int k = 1; k <= run_.categoryCount; ++k) {
      const double x = slotLeft(k) + slotWidth_ / 2;
      const double y = plotBottom() + 6;
      const auto index = static_cast<std::size_t>(k - 1);
      // The label is still in the file's own characters, but name(k) is UTF-8 already, hence the
      // two different escaping functions.
      out_ += "<g class=\"name\" data-category=\"" + std::to_string(k) + "\"><title>" +
              fileMarkupText(inputs_.labels[index]) + ": " + markupText(name(k)) + "</title>";
      // Anchored at its end and turned, the name hangs below the axis with its last letter nearest
      // to it and reads upwards.
      out_ += "<text class=\"label\" data-category=\"" + std::to_string(k) + "\" transform=\"translate(" + number(x) +
              " " + number(y) + ") rotate(-90)\" text-anchor=\"end\" dominant-baseline=\"central\">" +
              markupText(name(k)) + "</text></g>\n";
    }
    out_ += "</g>\n";
  }

  // The key's lines: one a file, then the legend, the scale's note and the creation line.
  void keyLines() {
    // Must agree with what key() draws, or the picture's height is wrong: 2 files on the stepped
    // scale take 2 + 2 + 1 = 5 lines.
    keyLines_ = std::max<std::size_t>(inputs_.files.size(), 1) + 2 + (scale_ == BarScale::Steps ? 1 : 0);
    for (const TotalsFileEntries& file : inputs_.files) {
      // fileKeyText is markup already, so an escaped character is measured with its whole escape
      // and the width errs on the wide side.
      keyWidth_ = std::max(keyWidth_, kFileTextLeft + textWidth(fileKeyText(file), kKeySize));
    }
    keyWidth_ = std::max(keyWidth_, textWidth(run_.legend, kKeySize));
    // Measured in both scales, though key() writes the note for the stepped one alone; the key is
    // thus never narrower than the note.
    keyWidth_ = std::max(keyWidth_, textWidth(kStepsNote, kKeySize));
    keyWidth_ = std::max(keyWidth_, textWidth(run_.creationLine, kKeySize));
  }

  // `y` is the middle of the line: the 12 px swatch starts 6 px above it, and the text is centred
  // on it. `text` is written unescaped, so it has to be plain words.
  void keyItem(double x, double y, const char* colour, const char* text) {
    out_ += "<g class=\"key-item\"><rect class=\"swatch\" x=\"" + number(x) + "\" y=\"" + number(y - 6) +
            "\" width=\"12\" height=\"12\" fill=\"" + colour + "\"/>";
    out_ += "<text x=\"" + number(x + 18) + "\" y=\"" + number(y) + "\" dominant-baseline=\"central\" font-size=\"" +
            number(kKeySize) + "\">" + text + "</text></g>\n";
  }

  void keyText(const char* className, double y, const std::string& markup) {
    out_ += std::string("<text class=\"") + className + "\" x=\"" + number(left_) + "\" y=\"" + number(y) +
            "\" dominant-baseline=\"central\" font-size=\"" + number(kKeySize) + "\">" + markup + "</text>\n";
  }

  void key() {
    double y = keyTop();
    out_ += "<g class=\"key\">\n";
    // Counts to files_, which is at least 1, so a chart without totals files still explains its
    // two colours; the test below keeps it from reading a file that is not there.
    for (std::size_t f = 0; f < files_; ++f) {
      keyItem(left_, y, barColour(f, false), "Checks");
      keyItem(left_ + 84, y, barColour(f, true), "Deposits");
      if (f < inputs_.files.size()) {
        out_ += "<text class=\"key-file\" data-file=\"" + std::to_string(f + 1) + "\" x=\"" +
                number(left_ + kFileTextLeft) + "\" y=\"" + number(y) +
                "\" dominant-baseline=\"central\" font-size=\"" + number(kKeySize) + "\">" +
                fileKeyText(inputs_.files[f]) + "</text>\n";
      }
      y += kKeyLine;
    }
    out_ += "</g>\n";
    // `y` already stands one line below the last file, and each further line moves it by kKeyLine,
    // as the height in the constructor expects.
    keyText("legend", y, markupText(run_.legend));
    y += kKeyLine;
    if (scale_ == BarScale::Steps) {
      keyText("scale-note", y, kStepsNote);
      y += kKeyLine;
    }
    keyText("creation", y, markupText(run_.creationLine));
  }

  // Clears the second key item: its text starts at 84 + 18 = 102 and "Deposits" measures about 60
  // px at size 12, so it ends near 162.
  static constexpr double kFileTextLeft = 190;
  static constexpr const char* kStepsNote =
      "Bars on the screen chart's steps: by 10 to 100, by 50 to 1,000, by 100 to 2,000, by 1,000 to 10,000, ...";

  const ChartInputs& inputs_;
  const ChartRun& run_;
  const BarScale scale_;
  // Built from the inputs in the constructor's initialiser list, before any of the layout steps
  // that read it.
  const ChartScale steps_;
  std::size_t files_ = 1;
  double slotWidth_ = 0;
  double barPitch_ = 0;
  double barWidth_ = 0;
  double plotWidth_ = 0;
  double left_ = 0;
  double axisTextWidth_ = 0;
  bool uprightAmounts_ = true;
  double plotTop_ = 0;
  double plotHeight_ = 0;
  double labelsBottom_ = 0;
  std::size_t keyLines_ = 0;
  double keyWidth_ = 0;
  double width_ = 0;
  double height_ = 0;
  long double largest_ = 0;
  // Set by collectBars; gridlines, axisTexts and placeBars read it for the linear scale.
  ValueAxis axis_;
  std::vector<Bar> bars_;
  std::vector<std::size_t> stepRow_;  // for each bar, its row of the stepped scale
  std::string out_;
};

}  // namespace

const char* barColour(std::size_t file, bool deposit) {
  static constexpr const char* kChecks[] = {kCheckColour, "#ee8a7d", "#7b1f16", "#e5b2aa"};
  static constexpr const char* kDeposits[] = {kDepositColour, "#7fb2e0", "#0e3b64", "#b1cbe6"};
  // The shades repeat after four files: the fifth, index 4, gets the first one's again.
  return (deposit ? kDeposits : kChecks)[file % 4];
}

std::string chartSvg(const ChartInputs& inputs, BarScale scale) { return SvgChart(inputs, scale).svg(); }

// Returns markup, so callers put it in as it is. `category` must be 1 to the number of names, as
// categoryName does not check it.
std::string categoryNameText(const ChartInputs& inputs, int category) {
  return markupText(categoryName(inputs, category));
}

// Escaped for markup; for measuring a width, the unescaped period text is the one to use.
std::string chartPeriod(const ChartRun& run) { return markupText(periodText(run.periodStart, run.periodEnd)); }

// Serves both the picture's key and the page's table captions, so a file reads the same in the
// two. A file without its own dates gives its path alone.
std::string fileKeyText(const TotalsFileEntries& file) {
  std::string text = file.path.text();
  if (file.dated) text += " " + periodText(file.periodStart, file.periodEnd);
  return markupText(text);
}

}  // namespace lb::chart_image
