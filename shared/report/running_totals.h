// The running values every report keeps: the open group's subtotal, the net so far
// (the sum of the closed subtotals), the deposits total, and the checks total computed
// from them. A report without groups is one group, closed at the end.
//
//   totals.add(record.amount);                  // each listed record
//   long double subtotal = totals.closeGroup();  // each group's close
//   totals.checks(), totals.deposits(), totals.netSoFar()  // the closing block
#pragma once

namespace lb {

class RunningTotals {
 public:
  // A listed amount: zero or more is a check, negative a deposit of its magnitude.
  void add(long double amount) {
    subtotal_ += amount;
    if (amount < 0) deposits_ += -amount;
  }
  // The open group's subtotal joins the net so far; returned, and the next group
  // starts at 0.
  long double closeGroup() {
    const long double subtotal = subtotal_;
    netSoFar_ += subtotal;
    subtotal_ = 0;
    return subtotal;
  }

  long double subtotal() const { return subtotal_; }
  long double netSoFar() const { return netSoFar_; }
  long double deposits() const { return deposits_; }
  // The checks total is the deposits total plus the net so far.
  long double checks() const { return deposits_ + netSoFar_; }

 private:
  long double subtotal_ = 0;
  long double netSoFar_ = 0;
  long double deposits_ = 0;
};

}  // namespace lb
