// Test support: drives that fail a chosen call with a chosen error number.
//
// FaultyDrives wraps another Drives (usually TempDrives::drives()) and passes every
// call on, counting the calls of each kind across all the files it opened:
//   Open    openRandom, openLineInput, createText, createWorkText
//   Read    RandomFile::read, LineInput::readLine
//   Write   RandomFile::write, TextOutput::write
//   Close   close() of any file it opened
//   Remove, Rename, List
// exists(), lockDrives(), directoryOf(), size(), recordLength() and atEnd() pass through uncounted.
//
//   lb::TempDrives temp;
//   lb::FaultyDrives drives(temp.drives());
//   drives.failAt(lb::FaultyDrives::Op::Write, 3, lb::ErrorNumber::DiskFull);  // the 3rd write from now
//   drives.failAt(lb::FaultyDrives::Op::Read, 1, lb::ErrorNumber::DiskNotReady,
//                 lb::FaultyDrives::Mode::Persistent);                         // every read from now
//
// A call that fails throws LbError before it reaches the wrapped drives, so it
// changes nothing there (a failed write writes nothing, a failed close leaves the
// wrapped file to be closed when the returned object goes). Files returned stay
// usable after the FaultyDrives is gone (they share its counters).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/drives.h"
#include "platform/error.h"
#include "support/fault_plan.h"

namespace lb {

class FaultyDrives : public Drives {
 public:
  enum class Op { Open, Read, Write, Close, Remove, Rename, List };
  using Plan = FaultPlan<Op>;
  using Mode = Plan::Mode;

  explicit FaultyDrives(Drives& inner) : inner_(inner), plan_(std::make_shared<Plan>()) {}

  // The n-th call of `op` from now (n = 1: the next one) fails with `error`, once or
  // (Persistent) from then on. One fault per kind; a new one replaces the old.
  void failAt(Op op, int n, ErrorNumber error, Mode mode = Mode::Once) { plan_->failAt(op, n, error, mode); }
  void clearFaults() { plan_->clearFaults(); }
  // Calls of `op` so far (failed ones included).
  int calls(Op op) const { return plan_->calls(op); }

  std::unique_ptr<RandomFile> openRandom(const DosPath& path, std::size_t recordLength, RandomAccess access,
                                         bool* created = nullptr) override {
    plan_->count(Op::Open, "open");
    return std::make_unique<File>(inner_.openRandom(path, recordLength, access, created), plan_);
  }
  std::unique_ptr<LineInput> openLineInput(const DosPath& path) override {
    plan_->count(Op::Open, "open");
    return std::make_unique<Lines>(inner_.openLineInput(path), plan_);
  }
  std::unique_ptr<TextOutput> createText(const DosPath& path) override {
    plan_->count(Op::Open, "open");
    return std::make_unique<Text>(inner_.createText(path), plan_);
  }
  std::unique_ptr<TextOutput> createWorkText(const DosPath& path) override {
    plan_->count(Op::Open, "open");
    return std::make_unique<Text>(inner_.createWorkText(path), plan_);
  }
  bool exists(const DosPath& path) override { return inner_.exists(path); }
  void remove(const DosPath& path) override {
    plan_->count(Op::Remove, "remove");
    inner_.remove(path);
  }
  void rename(const DosPath& from, const DosPath& to) override {
    plan_->count(Op::Rename, "rename");
    inner_.rename(from, to);
  }
  std::vector<std::string> list(char drive, std::string_view pattern) override {
    plan_->count(Op::List, "list");
    return inner_.list(drive, pattern);
  }
  std::unique_ptr<DriveLock> lockDrives(std::string_view letters) override { return inner_.lockDrives(letters); }
  std::string directoryOf(char drive) const override { return inner_.directoryOf(drive); }

 private:
  class File : public RandomFile {
   public:
    File(std::unique_ptr<RandomFile> inner, std::shared_ptr<Plan> plan)
        : inner_(std::move(inner)), plan_(std::move(plan)) {}
    std::vector<std::uint8_t> read(std::int32_t n) override {
      plan_->count(Op::Read, "read");
      return inner_->read(n);
    }
    void write(std::int32_t n, const std::vector<std::uint8_t>& bytes) override {
      plan_->count(Op::Write, "write");
      inner_->write(n, bytes);
    }
    std::uint64_t size() override { return inner_->size(); }
    std::size_t recordLength() const override { return inner_->recordLength(); }
    void close() override {
      plan_->count(Op::Close, "close");
      inner_->close();
    }

   private:
    std::unique_ptr<RandomFile> inner_;
    std::shared_ptr<Plan> plan_;
  };

  class Lines : public LineInput {
   public:
    Lines(std::unique_ptr<LineInput> inner, std::shared_ptr<Plan> plan)
        : inner_(std::move(inner)), plan_(std::move(plan)) {}
    std::string readLine() override {
      plan_->count(Op::Read, "read");
      return inner_->readLine();
    }
    bool atEnd() override { return inner_->atEnd(); }
    void close() override {
      plan_->count(Op::Close, "close");
      inner_->close();
    }

   private:
    std::unique_ptr<LineInput> inner_;
    std::shared_ptr<Plan> plan_;
  };

  class Text : public TextOutput {
   public:
    Text(std::unique_ptr<TextOutput> inner, std::shared_ptr<Plan> plan)
        : inner_(std::move(inner)), plan_(std::move(plan)) {}
    void write(std::string_view bytes) override {
      plan_->count(Op::Write, "write");
      inner_->write(bytes);
    }
    void close() override {
      plan_->count(Op::Close, "close");
      inner_->close();
    }
    void closeIfComplete() override {
      plan_->count(Op::Close, "close");
      inner_->closeIfComplete();
    }

   private:
    std::unique_ptr<TextOutput> inner_;
    std::shared_ptr<Plan> plan_;
  };

  Drives& inner_;
  std::shared_ptr<Plan> plan_;
};

}  // namespace lb
