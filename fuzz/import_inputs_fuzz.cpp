// Fuzz target: lbimport's inputs (lbexport's CSV, a bank's CSV, QIF, hledger's and ledger's
// CSV) read and planned: a failure is a ToolFailure (or FILEDATE's refusal of an entry,
// an overflow or a bad record number), and a plan is a whole register of records without an
// end marker among them, then the marker, and a 213-line category file.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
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

ImportedInput readAs(int form, const std::string& bytes, LineProblems& problems) {
  switch (form % 5) {
    case 0: return readCsvInput(readCsvRows(bytes, {}, "in"), exportCsvLayout(), "Checking", problems);
    case 1: return readCsvInput(readCsvRows(bytes, {}, "in"), bankCsvLayout(), "Checking", problems);
    case 2: return readQifInput(bytes, {.accountName = "Checking", .dateFormat = "", .decimalComma = false}, problems);
    case 3: return readLedgerCsvInput(readCsvRows(bytes, {}, "in"), LedgerCsvKind::Hledger, "assets", problems);
    default:
      return readLedgerCsvInput(readCsvRows(bytes, {.separator = ',', .backslashEscapes = true}, "in"),
                                LedgerCsvKind::Ledger, "assets", problems);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int form = in.ConsumeIntegral<std::uint8_t>();
  const bool skipBad = in.ConsumeBool();
  SupportBytes support;
  support.accountList = in.ConsumeRandomLengthString(64);
  support.fileDate = in.ConsumeRandomLengthString(80);
  const std::string bytes = in.ConsumeRemainingBytesAsString();
  try {
    LineProblems problems("in", skipBad);
    ImportedInput input = readAs(form, bytes, problems);
    Notices notices;
    const ImportPlan plan = planImport(std::move(input.entries), support, "B:NEW", problems, notices);
    FUZZ_CHECK(plan.records >= 1 && plan.records <= kMostRecords);
    FUZZ_CHECK(plan.registerBytes.size() == static_cast<std::size_t>(plan.records + 1) * kCheckRecordLength);
    for (int n = 0; n <= plan.records; ++n) {
      const auto* at = reinterpret_cast<const std::uint8_t*>(plan.registerBytes.data()) + n * kCheckRecordLength;
      CheckRecord record;
      CheckRecord::decodeInto(at, record);
      FUZZ_CHECK(isEndMarker(record) == (n == plan.records));
    }
    FUZZ_CHECK(std::count(plan.categoryText.begin(), plan.categoryText.end(), '\n') == 213);
    if (plan.accountList) FUZZ_CHECK(plan.accountList->starts_with(support.accountList));
  } catch (const tool::ToolFailure&) {
  } catch (const LbError& e) {
    FUZZ_CHECK(e.errorNumber() == ErrorNumber::Overflow || e.errorNumber() == ErrorNumber::BadRecordNumber);
  }
  return 0;
}
