// Test support: which call of which kind fails, and with what error number.
//
// A FaultPlan counts calls per kind and, when told, makes the N-th call of a kind
// from now fail with a chosen ErrorNumber, once or for every call from then on.
// FaultyDrives and FakePrinter share it; tests rarely use it directly.
#pragma once

#include <map>
#include <string>

#include "platform/error.h"

namespace lb {

template <class Kind>
class FaultPlan {
 public:
  enum class Mode { Once, Persistent };

  // The n-th call of `kind` from now (n = 1: the next one) fails with `error`;
  // Persistent: that call and every later one. Replaces an earlier fault of that kind.
  void failAt(Kind kind, int n, ErrorNumber error, Mode mode = Mode::Once) {
    faults_[kind] = Fault{calls_[kind] + n, error, mode};
  }
  void clearFaults() { faults_.clear(); }
  // Calls of `kind` so far, failed ones included.
  int calls(Kind kind) const {
    auto it = calls_.find(kind);
    return it == calls_.end() ? 0 : it->second;
  }
  // Counts one call of `kind`; throws LbError when it is to fail.
  void count(Kind kind, const char* what) {
    int n = ++calls_[kind];
    auto it = faults_.find(kind);
    if (it == faults_.end()) return;
    const Fault& f = it->second;
    bool fails = f.mode == Mode::Once ? n == f.at : n >= f.at;
    if (fails) {
      throw LbError(f.error, std::string("injected fault: ") + what + " call " + std::to_string(n));
    }
  }

 private:
  struct Fault {
    int at;
    ErrorNumber error;
    Mode mode;
  };
  std::map<Kind, int> calls_;
  std::map<Kind, Fault> faults_;
};

}  // namespace lb
