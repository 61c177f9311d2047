// Laying out the chart's rows, bars, labels and texts in SVG.
#include "chart_image/chart_svg.h"

#include <algorithm>
#include <cstdio>

#include "chart_image/markup_text.h"
#include "shared/tool/cents_text.h"
#include "shared/chart/chart_scale.h"

namespace lb::chart_image {
namespace {

constexpr double kRowHeight = 10;
constexpr double kColumnWidth = 14;  // one column of the character chart
constexpr double kWidestBar = 24;
constexpr double kLeft = 72;  // room for the levels
constexpr double kRight = 24;
constexpr double kTop = 72;  // room for the heading and the period
constexpr double kSmallestWidth = 720;
constexpr double kLabelCharacter = 7;  // the room one character of a label takes, written upwards
constexpr std::size_t kLongestLabelRoom = 40;

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

// 1000000 as "1,000,000".
std::string levelText(long level) {
  const std::string digits =
      std::to_string(level < 0 ? -static_cast<unsigned long>(level) : static_cast<unsigned long>(level));
  std::string text = level < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

class SvgChart {
 public:
  explicit SvgChart(const ChartInputs& inputs) : inputs_(inputs), run_(inputs.run), scale_(placeOnScale(inputs.run)) {
    plotWidth_ = run_.categoryCount * run_.columnSpacing * kColumnWidth;
    width_ = std::max(kSmallestWidth, kLeft + plotWidth_ + kRight);
    plotBottom_ = kTop + static_cast<double>(scale_.rows.size()) * kRowHeight;
    std::size_t longest = 0;
    for (const std::string& label : inputs_.labels) {
      longest = std::max(longest, label.size());
    }
    labelsBottom_ = plotBottom_ + 8 + static_cast<double>(std::min(longest, kLongestLabelRoom)) * kLabelCharacter;
    height_ = labelsBottom_ + 76;
  }

  std::string svg() {
    out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width_) + "\" height=\"" + number(height_) +
            "\" viewBox=\"0 0 " + number(width_) + " " + number(height_) +
            "\" font-family=\"DejaVu Sans, Verdana, sans-serif\" role=\"img\">\n";
    out_ += "<title>" + markupText(run_.heading) + " " + period() + "</title>\n";
    out_ += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    headingLines();
    rows();
    bars();
    labels();
    key();
    out_ += "</svg>\n";
    return out_;
  }

 private:
  std::string period() const { return chartPeriod(run_); }

  double slotLeft(int category) const { return kLeft + (category - 1) * run_.columnSpacing * kColumnWidth; }
  double slotWidth() const { return run_.columnSpacing * kColumnWidth; }

  void headingLines() {
    const std::string middle = number(width_ / 2);
    out_ += "<text class=\"heading\" x=\"" + middle +
            "\" y=\"30\" text-anchor=\"middle\" font-size=\"20\" "
            "font-weight=\"bold\">" +
            markupText(run_.heading) + "</text>\n";
    out_ += "<text class=\"period\" x=\"" + middle + "\" y=\"54\" text-anchor=\"middle\" font-size=\"14\">" + period() +
            "</text>\n";
  }

  void rows() {
    out_ += "<g class=\"rows\">\n";
    for (std::size_t r = 0; r < scale_.rows.size(); ++r) {
      const double y = kTop + static_cast<double>(r) * kRowHeight;
      const long level = scale_.rows[r].level;
      out_ += "<rect class=\"row\" data-level=\"" + std::to_string(level) + "\" x=\"" + number(kLeft) + "\" y=\"" +
              number(y) + "\" width=\"" + number(plotWidth_) + "\" height=\"" + number(kRowHeight) + "\" fill=\"" +
              (r % 2 == 0 ? "#f4f4f4" : "#ffffff") + "\"/>\n";
      out_ += "<text class=\"level\" x=\"" + number(kLeft - 6) + "\" y=\"" + number(y + kRowHeight - 2) +
              "\" text-anchor=\"end\" font-size=\"8\">" + levelText(level) + "</text>\n";
    }
    out_ += "<line x1=\"" + number(kLeft) + "\" y1=\"" + number(kTop) + "\" x2=\"" + number(kLeft) + "\" y2=\"" +
            number(plotBottom_) + "\" stroke=\"#444444\"/>\n";
    out_ += "<line x1=\"" + number(kLeft) + "\" y1=\"" + number(plotBottom_) + "\" x2=\"" + number(kLeft + plotWidth_) +
            "\" y2=\"" + number(plotBottom_) + "\" stroke=\"#444444\"/>\n";
    out_ += "</g>\n";
  }

  void bars() {
    out_ += "<g class=\"bars\">\n";
    const std::size_t files = std::max<std::size_t>(inputs_.files.size(), 1);
    // The bars of a category side by side in the middle of its slot, none wider than kWidestBar.
    const double barWidth = std::min(kWidestBar, std::max(2.0, slotWidth() - 4) / static_cast<double>(files));
    const double group = barWidth * static_cast<double>(files);
    for (std::size_t n = 0; n < scale_.order.size(); ++n) {
      const std::size_t row = scale_.rowOf[n];
      const std::size_t index = scale_.order[n];
      const ChartEntry& entry = run_.entries[index];
      if (row == ChartScale::kNoRow || chartColumn(run_, entry.categoryNumber) == 0) continue;
      const int category = static_cast<int>(entry.categoryNumber);
      const std::size_t file = inputs_.fileOf(index);
      const bool deposit = entry.symbol == kDepositSymbol;
      const double x = slotLeft(category) + (slotWidth() - group) / 2 + static_cast<double>(file) * barWidth;
      const double y = kTop + static_cast<double>(row) * kRowHeight;
      out_ += std::string("<rect class=\"bar ") + (deposit ? "deposit" : "check") + "\" data-file=\"" +
              std::to_string(file + 1) + "\" data-category=\"" + std::to_string(category) + "\" x=\"" + number(x) +
              "\" y=\"" + number(y) + "\" width=\"" + number(barWidth) + "\" height=\"" + number(plotBottom_ - y) +
              "\" fill=\"" + (deposit ? kDepositColour : kCheckColour) + "\"><title>" +
              fileMarkupText(inputs_.labels[static_cast<std::size_t>(category - 1)]) + ": " +
              tool::centsText(entry.amount) + " (" + markupText(inputs_.files[file].path.text()) +
              ")</title></rect>\n";
    }
    out_ += "</g>\n";
  }

  void labels() {
    out_ += "<g class=\"labels\" font-size=\"11\">\n";
    for (int k = 1; k <= run_.categoryCount; ++k) {
      const double x = slotLeft(k) + slotWidth() / 2 + 4;
      const double y = plotBottom_ + 6;
      out_ += "<text class=\"label\" data-category=\"" + std::to_string(k) + "\" transform=\"translate(" + number(x) +
              " " + number(y) + ") rotate(-90)\" text-anchor=\"end\">" +
              fileMarkupText(inputs_.labels[static_cast<std::size_t>(k - 1)]) + "</text>\n";
    }
    out_ += "</g>\n";
  }

  void swatch(double x, double y, const char* colour, const char* text) {
    out_ += "<rect x=\"" + number(x) + "\" y=\"" + number(y - 10) + "\" width=\"12\" height=\"12\" fill=\"" + colour +
            "\"/>\n";
    out_ += "<text x=\"" + number(x + 18) + "\" y=\"" + number(y) + "\" font-size=\"12\">" + text + "</text>\n";
  }

  void key() {
    const double y = labelsBottom_ + 20;
    out_ += "<g class=\"key\">\n";
    swatch(kLeft, y, kCheckColour, "Checks");
    swatch(kLeft + 90, y, kDepositColour, "Deposits");
    out_ += "<text class=\"legend\" x=\"" + number(kLeft) + "\" y=\"" + number(y + 22) + "\" font-size=\"12\">" +
            markupText(run_.legend) + "</text>\n";
    out_ += "<text class=\"creation\" x=\"" + number(kLeft) + "\" y=\"" + number(y + 44) + "\" font-size=\"12\">" +
            markupText(run_.creationLine) + "</text>\n";
    out_ += "</g>\n";
  }

  const ChartInputs& inputs_;
  const ChartRun& run_;
  const ChartScale scale_;
  double plotWidth_ = 0;
  double width_ = 0;
  double plotBottom_ = 0;
  double labelsBottom_ = 0;
  double height_ = 0;
  std::string out_;
};

}  // namespace

std::string chartSvg(const ChartInputs& inputs) { return SvgChart(inputs).svg(); }

std::string chartPeriod(const ChartRun& run) {
  return "FOR " + fileMarkupText(run.periodStart) + " TO " + fileMarkupText(run.periodEnd);
}

}  // namespace lb::chart_image
