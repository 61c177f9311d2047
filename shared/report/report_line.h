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

#include "shared/picture/cents.h"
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
    line_ += text;
    return *this;
  }
  ReportLine& blanks(std::size_t count) {
    line_.append(count, ' ');
    return *this;
  }
  ReportLine& picture(const Picture& picture, const long double& value) {
    formatPicture(line_, picture, value);
    return *this;
  }
  ReportLine& picture(const Picture& picture, std::string_view text) {
    formatPicture(line_, picture, text);
    return *this;
  }
  // A string field filled from two texts one after the other (a record's payee name
  // and group code form its 25-character payee field).
  ReportLine& picture(const Picture& picture, std::string_view first, std::string_view second) {
    joined_.assign(first).append(second);
    return this->picture(picture, joined_);
  }
  ReportLine& amount(const long double& amount, const AmountPictures& pictures) {
    if (amount >= 0) return picture(pictures.check, amount);
    const long double magnitude = -amount;
    return picture(pictures.deposit, magnitude);
  }
  // A total in whole cents, the same way: zero is a check of $0.00, never "-$0.00".
  ReportLine& amount(Cents total, const AmountPictures& pictures) { return amount(total.dollars(), pictures); }
  ReportLine& picture(const Picture& picture, Cents total) { return this->picture(picture, total.dollars()); }

  // What is built so far on this line.
  std::string_view built() const { return line_; }
  // What is built, with its line end, to the sink.
  void end() {
    sink_.line(line_);
    line_.clear();
  }
  // What is built goes to the sink without a line end: the line stays open in the
  // output, and the next thing written continues it (a record the report rejects
  // halfway, or a last line that is not ended).
  void leavePending();
  // A line of its own holding one blank. After leavePending() it is the blank and the
  // line end that complete the pending line.
  void spaceLine() {
    if (!line_.empty()) {
      text(" ").end();
      return;
    }
    sink_.line(" ");
  }
  // A whole line of fixed text.
  void line(std::string_view text) { this->text(text).end(); }

 private:
  ReportSink& sink_;
  std::string line_;    // the line built so far
  std::string joined_;  // the two texts of a two-text field, storage kept
};

}  // namespace lb
