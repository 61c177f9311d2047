// Fuzz target: lbimport's inputs (lbexport's CSV, a bank's CSV, QIF, hledger's and ledger's
// CSV) read in pieces of any size and planned as they stream: a failure is a ToolFailure (or
// FILEDATE's refusal of an entry, an overflow or a bad record number), and a plan is a whole
// register of records without an end marker among them, then the marker, and a 213-line
// category file.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "import/inputs/byte_source.h"
#include "import/inputs/csv_input.h"
#include "import/inputs/csv_rows.h"
#include "import/inputs/ledger_input.h"
#include "import/inputs/qif_input.h"
#include "import/plan/register_plan.h"
#include "platform/error.h"
#include "shared/data/check_record.h"
#include "shared/tool/tool_failure.h"

using namespace lb;
using namespace lb::importing;

namespace {

// The input handed out a few bytes at a time, so that rows and lines are split between
// the pieces the reader is given.
class Pieces : public ByteSource {
 public:
  Pieces(std::string_view bytes, std::size_t piece) : bytes_(bytes), piece_(piece) {}
  std::size_t read(char* into, std::size_t most) override {
    MemoryBytes next(bytes_.substr(0, std::min(most, piece_)));
    const std::size_t n = next.read(into, most);
    bytes_.remove_prefix(n);
    return n;
  }

 private:
  std::string_view bytes_;
  std::size_t piece_;
};

void readAs(int form, std::size_t piece, const std::string& bytes, LineProblems& problems, EntrySink& sink) {
  Pieces input(bytes, piece);
  const std::string& name = problems.inputName();
  switch (form % 5) {
    case 0: {
      CsvRows rows(input, {}, name);
      readCsvInput(rows, exportCsvLayout(), "Checking", problems, sink);
      return;
    }
    case 1: {
      CsvRows rows(input, {}, name);
      readCsvInput(rows, bankCsvLayout(), "Checking", problems, sink);
      return;
    }
    case 2:
      readQifInput(input, {.accountName = "Checking", .dateFormat = "", .decimalComma = false}, problems, sink);
      return;
    case 3: {
      CsvRows rows(input, {}, name);
      readLedgerCsvInput(rows, LedgerCsvKind::Hledger, "assets", problems, sink);
      return;
    }
    default: {
      CsvRows rows(input, {.separator = ',', .backslashEscapes = true}, name);
      readLedgerCsvInput(rows, LedgerCsvKind::Ledger, "assets", problems, sink);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int form = in.ConsumeIntegral<std::uint8_t>();
  const bool skipBad = in.ConsumeBool();
  const std::size_t piece = in.ConsumeIntegralInRange<std::size_t>(1, 70000);
  SupportBytes support;
  support.accountList = in.ConsumeRandomLengthString(64);
  support.fileDate = in.ConsumeRandomLengthString(80);
  const std::string bytes = in.ConsumeRemainingBytesAsString();
  try {
    LineProblems problems("in", skipBad);
    Notices notices;
    RegisterPlanner planner(problems, notices);
    readAs(form, piece, bytes, problems, planner);
    const ImportPlan plan = planner.finish(support, "B:NEW");
    FUZZ_CHECK(plan.records >= 1 && plan.records <= kMostRecords);
    FUZZ_CHECK(plan.registerBytes.size() == static_cast<std::size_t>(plan.records + 1) * kCheckRecordLength);
    for (int n = 0; n <= plan.records; ++n) {
      const auto* at = reinterpret_cast<const std::uint8_t*>(plan.registerBytes.data()) + n * kCheckRecordLength;
      CheckRecord record;
      CheckRecord::decodeInto(at, record);
      FUZZ_CHECK(isEndMarker(record) == (n == plan.records));
    }
    FUZZ_CHECK(plan.categoryText && std::count(plan.categoryText->begin(), plan.categoryText->end(), '\n') == 213);
    if (plan.accountList) FUZZ_CHECK(plan.accountList->starts_with(support.accountList));
  } catch (const tool::ToolFailure&) {
  } catch (const LbError& e) {
    FUZZ_CHECK(e.errorNumber() == ErrorNumber::Overflow || e.errorNumber() == ErrorNumber::BadRecordNumber);
  }
  return 0;
}
