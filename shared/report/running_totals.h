// The running values every report keeps: the open group's subtotal, the net so far
// (the sum of the closed subtotals), the deposits total, and the checks total computed
// from them. A report without groups is one group, closed at the end.
//
//   totals.add(record.amount);            // each listed record (a PictureNumber)
//   Cents subtotal = totals.closeGroup();  // each group's close
//   totals.checks(), totals.deposits(), totals.netSoFar()  // the closing block
//
// Every value is whole cents: each amount counts as the cents its own line shows, so
// the totals are the sums of the amounts printed above them. An amount or a total too
// large to count exactly in cents is an overflow (6) of the step kAddAmount.
#pragma once

#include "shared/picture/cents.h"
#include "shared/picture/picture_number.h"

namespace lb {

// `amount` as the cents its line shows; too large: the overflow error.
Cents countedCents(long double amount);
// The overflow error of a total too large to count in cents.
[[noreturn]] void throwTotalOverflow();
// a + b; too large: the overflow error.
inline Cents sumOfCents(Cents a, Cents b) {
  if (const std::optional<Cents> sum = addCents(a, b)) return *sum;
  throwTotalOverflow();
}

class RunningTotals {
 public:
  // A listed amount: zero or more is a check, negative a deposit of its magnitude. Its
  // cents are those its picture showed, when its rounding is known already.
  void add(const PictureNumber& amount) {
    Cents cents;
    if (!amount.shownCents(cents)) cents = countedCents(amount.value);
    subtotal_ = sumOfCents(subtotal_, cents);
    if (amount.value < 0) deposits_ = sumOfCents(deposits_, Cents{-cents.count});
  }
  void add(long double amount) { add(PictureNumber::unrounded(amount)); }
  // The open group's subtotal joins the net so far; returned, and the next group
  // starts at 0.
  Cents closeGroup() {
    const Cents subtotal = subtotal_;
    netSoFar_ = sumOfCents(netSoFar_, subtotal);
    subtotal_ = {};
    return subtotal;
  }

  Cents subtotal() const { return subtotal_; }
  Cents netSoFar() const { return netSoFar_; }
  Cents deposits() const { return deposits_; }
  // The checks total is the deposits total plus the net so far.
  Cents checks() const { return sumOfCents(deposits_, netSoFar_); }

 private:
  Cents subtotal_;
  Cents netSoFar_;
  Cents deposits_;
};

}  // namespace lb
