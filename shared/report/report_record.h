// A sorted record as a report body reads it: its fields, with its amount and its check
// number made ready for the pictures once, as it is read.
#pragma once

#include "shared/data/check_record.h"
#include "shared/picture/picture_number.h"

namespace lb {

// Every listed amount goes through a two-place picture and into the totals as the cents
// it shows, and every check number through the one-place check number picture: both are
// worked out here once (PictureNumber), from the decoded record.
class ReportRecord : public CheckRecordView {
 public:
  // After the record's bytes came in: its amount and check number for the pictures.
  void prepare() {
    amount_ = PictureNumber::rounded(amount(), 2);
    if (const std::optional<CheckNumber>& number = checkNumber()) {
      checkNumber_ =
          number->whole != 0 ? PictureNumber::whole(number->whole) : PictureNumber::unrounded(number->number);
    }
  }
  // The amount, with the cents it shows.
  const PictureNumber& shownAmount() const { return amount_; }
  // The check number, for a record that is a check.
  const PictureNumber& shownCheckNumber() const { return checkNumber_; }

 private:
  PictureNumber amount_;
  PictureNumber checkNumber_;
};

}  // namespace lb
