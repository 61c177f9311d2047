// The line a report body builds, piece by piece, before it goes to the sink.
//
//   ReportLine line(body.sink());
//   line.text(" ").text(account.accountCode).picture(kCheckNumber, number).end();
//   line.picture(kAmountPart, amount).leavePending();  // a half line: whatever is
//   line.spaceLine();                                  // written next completes it
//
// The body owns one ReportLine for the whole report, so its storage is kept from one
// line to the next. The line grows in a buffer of its own: every piece checks its room
// once and is written in place, with no string operation.
#pragma once

#include <cstddef>
#include <cstring>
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
  explicit ReportLine(ReportSink& sink) : sink_(sink), buffer_(kFirstRoom, ' ') {}
  ReportLine(const ReportLine&) = delete;
  ReportLine& operator=(const ReportLine&) = delete;

  ReportLine& text(std::string_view text) {
    if (!text.empty()) {
      std::memcpy(room(text.size()), text.data(), text.size());
      length_ += text.size();
    }
    return *this;
  }
  ReportLine& blanks(std::size_t count) {
    std::memset(room(count), ' ', count);
    length_ += count;
    return *this;
  }
  ReportLine& picture(const Picture& picture, const long double& value) {
    return advanceTo(formatPicture(room(picture.longestText()), picture, value));
  }
  ReportLine& picture(const Picture& picture, std::string_view text) {
    return advanceTo(formatPicture(room(picture.longestText()), picture, text));
  }
  // A string field filled from two texts one after the other (a record's payee name
  // and group code form its 25-character payee field): they are joined in the room
  // past the picture's, so neither is copied into a string of its own.
  ReportLine& picture(const Picture& picture, std::string_view first, std::string_view second) {
    char* at = room(picture.longestText() + first.size() + second.size());
    char* joined = at + picture.longestText();
    if (!first.empty()) std::memcpy(joined, first.data(), first.size());
    if (!second.empty()) std::memcpy(joined + first.size(), second.data(), second.size());
    return advanceTo(formatPicture(at, picture, std::string_view(joined, first.size() + second.size())));
  }
  ReportLine& amount(const long double& amount, const AmountPictures& pictures) {
    if (amount >= 0) return picture(pictures.check, amount);
    const long double magnitude = -amount;
    return picture(pictures.deposit, magnitude);
  }
  // A total in whole cents, the same way: zero is a check of $0.00, never "-$0.00".
  ReportLine& amount(Cents total, const AmountPictures& pictures) {
    return amount(total.dollars(), pictures);
  }
  ReportLine& picture(const Picture& picture, Cents total) { return this->picture(picture, total.dollars()); }

  // What is built so far on this line (valid until the next piece).
  std::string_view built() const { return {buffer_.data(), length_}; }
  // What is built, with its line end, to the sink.
  void end() {
    sink_.line(built());
    length_ = 0;
  }
  // What is built goes to the sink without a line end: the line stays open in the
  // output, and the next thing written continues it (a record the report rejects
  // halfway, or a last line that is not ended).
  void leavePending();
  // A line of its own holding one blank. After leavePending() it is the blank and the
  // line end that complete the pending line.
  void spaceLine() {
    if (length_ != 0) {
      text(" ").end();
      return;
    }
    sink_.line(" ");
  }
  // A whole line of fixed text.
  void line(std::string_view text) { this->text(text).end(); }

 private:
  static constexpr std::size_t kFirstRoom = 512;

  // Where `count` more characters go; the buffer grows when they would not fit.
  char* room(std::size_t count) {
    if (buffer_.size() - length_ < count) grow(count);
    return buffer_.data() + length_;
  }
  void grow(std::size_t count);
  ReportLine& advanceTo(const char* end) {
    length_ = static_cast<std::size_t>(end - buffer_.data());
    return *this;
  }

  ReportSink& sink_;
  std::string buffer_;  // its size is the room; the line is its first length_ characters
  std::size_t length_ = 0;
};

}  // namespace lb
