// Test support: a printer that keeps what it is sent and can fail chosen calls.
//
//   lb::FakePrinter printer;
//   printer.failAt(lb::FakePrinter::Op::Write, 2, lb::ErrorNumber::OutOfPaper);
//   ... run the code under test ...
//   EXPECT_EQ(printer.printed(), "LINE 1\r\n");
//
// Calls are counted across every open(): Open (open()), Write and Close. A failing
// call throws LbError and prints nothing. printed() holds every byte written, in
// order, whatever open() it came through; closes() counts the successful closes.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/error.h"
#include "platform/printer.h"
#include "support/fault_plan.h"

namespace lb {

class FakePrinter : public Printer {
 public:
  enum class Op { Open, Write, Close };
  using Plan = FaultPlan<Op>;
  using Mode = Plan::Mode;

  FakePrinter() : state_(std::make_shared<State>()) {}

  void failAt(Op op, int n, ErrorNumber error, Mode mode = Mode::Once) { state_->plan.failAt(op, n, error, mode); }
  void clearFaults() { state_->plan.clearFaults(); }
  int calls(Op op) const { return state_->plan.calls(op); }
  const std::string& printed() const { return state_->printed; }
  int closes() const { return state_->closes; }

  std::unique_ptr<TextOutput> open() override {
    state_->plan.count(Op::Open, "printer open");
    return std::make_unique<Output>(state_);
  }

 private:
  struct State {
    Plan plan;
    std::string printed;
    int closes = 0;
  };

  class Output : public TextOutput {
   public:
    explicit Output(std::shared_ptr<State> state) : state_(std::move(state)) {}
    void write(std::string_view bytes) override {
      if (closed_) throw LbError(ErrorNumber::BadFileNumber, "printer written after close");
      state_->plan.count(Op::Write, "printer write");
      state_->printed.append(bytes);
    }
    void close() override {
      if (closed_) return;
      state_->plan.count(Op::Close, "printer close");
      closed_ = true;
      ++state_->closes;
    }

   private:
    std::shared_ptr<State> state_;
    bool closed_ = false;
  };

  std::shared_ptr<State> state_;
};

}  // namespace lb
