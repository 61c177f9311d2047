// The three closing totals every report keeps: deposits, net, and checks computed from them.
#pragma once

namespace lb {

class ReportTotals {
 public:
  // A listed amount: zero or more is a check, negative a deposit of its magnitude.
  void add(long double amount) {
    net_ += amount;
    if (amount < 0) deposits_ += -amount;
  }
  long double deposits() const { return deposits_; }
  long double net() const { return net_; }
  // The checks total is the deposits total plus the net total.
  long double checks() const { return deposits_ + net_; }

 private:
  long double deposits_ = 0;
  long double net_ = 0;
};

}  // namespace lb
