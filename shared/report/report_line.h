// The line a report body builds, piece by piece, before it goes to the sink.
//
//   ReportLine line(body.sink());
//   line.text(" ").text(account.accountCode).picture(kCheckNumber, record.checkNumber).end();
//   line.picture(kAmountPart, amount).leavePending();  // a half line: whatever is
//   line.spaceLine();                                  // written next completes it
//
// The body owns one ReportLine for the whole report: the line is built in one buffer
// kept from one line to the next, each piece copied or filled in place, and goes to the
// sink with its line end in one call.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "shared/picture/cents.h"
#include "shared/picture/format_picture.h"
#include "shared/picture/picture_number.h"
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
    if (!text.empty()) std::memcpy(room(text.size()), text.data(), text.size());
    return *this;
  }
  ReportLine& blanks(std::size_t count) {
    std::memset(room(count), ' ', count);
    return *this;
  }
  // A number through a numeric field: filled in place from the whole number it rounds
  // to, or by the general rule when that is not known or does not fit.
  ReportLine& picture(const Picture& picture, const PictureNumber& number) {
    const std::string_view literal = picture.text();
    char* const at = room(literal.size());
    std::memcpy(at, literal.data(), literal.size());
    if (!picture.hasNumericField()) return *this;
    if (digits::ScaledWhole scaled; number.scaledAt(picture.numericField().decimals, scaled)) {
      if (picture_writing::fillScaled(at, picture.numericField(), scaled)) return *this;
    } else if (picture_writing::fillWholeNumber(at, picture.numericField(), number.value)) {
      return *this;
    }
    size_ -= literal.size();
    byRule(picture, number.value);
    return *this;
  }
  ReportLine& picture(const Picture& picture, const long double& value) {
    return this->picture(picture, PictureNumber::unrounded(value));
  }
  ReportLine& picture(const Picture& picture, Cents total) {
    return this->picture(picture, PictureNumber::cents(total));
  }
  ReportLine& picture(const Picture& picture, std::string_view text) {
    const std::string_view literal = picture.text();
    char* const at = room(literal.size());
    std::memcpy(at, literal.data(), literal.size());
    if (picture.hasStringField()) picture_writing::fillStringField(at, picture, text);
    return *this;
  }
  // A string field filled from two texts one after the other (a payee name and a group
  // code fill a payee field).
  ReportLine& picture(const Picture& picture, std::string_view first, std::string_view second) {
    joined_.assign(first).append(second);
    return this->picture(picture, std::string_view(joined_));
  }
  // A check (zero or more) through the check picture, a deposit as its magnitude
  // through the deposit picture.
  ReportLine& amount(const PictureNumber& amount, const AmountPictures& pictures) {
    if (amount.value >= 0) return picture(pictures.check, amount);
    return picture(pictures.deposit, amount.magnitude());
  }
  ReportLine& amount(const long double& amount, const AmountPictures& pictures) {
    return this->amount(PictureNumber::unrounded(amount), pictures);
  }
  // A total in whole cents, the same way: zero is a check of $0.00, never "-$0.00".
  ReportLine& amount(Cents total, const AmountPictures& pictures) {
    return amount(PictureNumber::cents(total), pictures);
  }

  // What is built so far on this line.
  std::string_view built() const { return {buffer_.data(), size_}; }
  // What is built, with its line end, to the sink in one call.
  void end() {
    text("\r\n");
    send();
  }
  // What is built goes to the sink without a line end: the line stays open in the
  // output, and the next thing written continues it (a record the report rejects
  // halfway, or a last line that is not ended).
  void leavePending() {
    if (size_ != 0) send();
  }
  // A line of its own holding one blank. After leavePending() it is the blank and the
  // line end that complete the pending line.
  void spaceLine() { text(" \r\n").send(); }
  // A whole line of fixed text.
  void line(std::string_view text) { this->text(text).end(); }

 private:
  static constexpr std::size_t kFirstRoom = 256;

  // `count` more characters at the end of the line, to be written by the caller.
  char* room(std::size_t count) {
    if (buffer_.size() - size_ < count) grow(count);
    char* const at = buffer_.data() + size_;
    size_ += count;
    return at;
  }
  void grow(std::size_t count);
  // The line so far to the sink; the next line starts empty.
  void send() {
    const std::string_view built = this->built();
    size_ = 0;
    sink_.write(built);
  }
  // A numeric field by the general rule (formatPicture), for the values that are not a
  // whole number of its places or need more room than it has.
  void byRule(const Picture& picture, const long double& value);

  ReportSink& sink_;
  std::string buffer_;  // the line is its first size_ characters
  std::size_t size_ = 0;
  std::string joined_;  // the two texts of a two-text field, storage kept
  std::string ruled_;   // a field by the general rule, storage kept
};

}  // namespace lb
