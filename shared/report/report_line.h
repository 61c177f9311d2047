// The line a report body builds, piece by piece, before it goes to the sink.
//
//   ReportLine line(body.sink());
//   line.text(" ").text(account.accountCode).picture(kCheckNumber, number).end();
//   line.picture(kAmountPart, amount).leavePending();  // a half line: whatever is
//   line.spaceLine();                                  // written next completes it
//
// The body owns one ReportLine for the whole report, so its storage is kept from one
// line to the next.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shared/picture/format_picture.h"
#include "shared/run/report_sink.h"

namespace lb {

// The two pictures of an amount column: a check (zero or more) through `check`, a
// deposit's magnitude through `deposit`.
struct AmountPictures {
  Picture check;
  Picture deposit;
};

class ReportLine {
 public:
  explicit ReportLine(ReportSink& sink) : sink_(sink) {}
  ReportLine(const ReportLine&) = delete;
  ReportLine& operator=(const ReportLine&) = delete;

  ReportLine& text(std::string_view text) {
    // Most pieces are a blank or a short separator, which need no copying call.
    if (text.size() == 1) {
      text_.push_back(text.front());
    } else {
      text_.append(text.data(), text.size());
    }
    return *this;
  }
  ReportLine& blanks(std::size_t count) {
    text_.append(count, ' ');
    return *this;
  }
  ReportLine& picture(const Picture& picture, long double value) {
    appendPicture(text_, picture, value);
    return *this;
  }
  ReportLine& picture(const Picture& picture, std::string_view text) {
    appendPicture(text_, picture, text);
    return *this;
  }
  ReportLine& amount(long double amount, const AmountPictures& pictures) {
    if (amount >= 0) return picture(pictures.check, amount);
    return picture(pictures.deposit, -amount);
  }

  // What is built so far on this line (valid until the next piece).
  std::string_view built() const { return text_; }
  // What is built, with its line end, to the sink.
  void end() {
    sink_.line(text_);
    text_.clear();
  }
  // What is built goes to the sink without a line end: the line stays open in the
  // output, and the next thing written continues it (a record the report rejects
  // halfway, or a last line that is not ended).
  void leavePending();
  // A line of its own holding one blank. After leavePending() it is the blank and the
  // line end that complete the pending line.
  void spaceLine() {
    if (!text_.empty()) {
      text(" ").end();
      return;
    }
    sink_.line(" ");
  }
  // A whole line of fixed text.
  void line(std::string_view text) { this->text(text).end(); }

 private:
  ReportSink& sink_;
  std::string text_;
};

}  // namespace lb
