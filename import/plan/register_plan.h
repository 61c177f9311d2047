// Everything an import writes, planned as the transactions come and finished once the input is read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "import/inputs/import_entry.h"
#include "import/inputs/line_problems.h"
#include "import/plan/account_plan.h"
#include "import/plan/category_plan.h"
#include "import/plan/notices.h"
#include "import/plan/support_bytes.h"
#include "shared/tool/cp437_text.h"

namespace lb::importing {

inline constexpr int kMostRecords = 32766;                // and the end marker after them
inline constexpr long long kFirstAssignedCheck = 900001;  // transactions without a check number

struct ImportPlan {
  std::string registerBytes;               // the records and the end marker
  std::string categoryText;                // the category file
  std::optional<std::string> accountList;  // the whole new file; none: unchanged
  std::optional<std::string> specialDescriptions;
  std::optional<std::string> fileDate;
  int records = 0;
};

// The register from the transactions in input order. A transaction whose fields the
// register cannot take (an amount wider than the reports' amount field, a payee that
// reads as the end marker) is a bad line; what is cut or changed to fit (payee, group,
// memo, a missing check number, dates across a century) is a notice. Each transaction
// is kept as its record's fields, cut to their widths; the categories, accounts and
// memos it names are kept once each.
class RegisterPlanner : public EntrySink {
 public:
  RegisterPlanner(LineProblems& problems, Notices& notices);
  void take(const ImportEntry& entry) override;
  // Once the input is read: the failure the import meets first, or the plan of every
  // file of the register "D:NAME" (`registerKey`) beside the support files as they
  // stand.
  ImportPlan finish(const SupportBytes& support, const std::string& registerKey);

 private:
  // A record's fields as they are known while the input is read; its account, category
  // and memo are numbers given at the end.
  struct PlannedRecord {
    int line = 0;
    Cents cents;
    std::uint16_t category = 0, account = 0;
    std::uint32_t memo = 0;  // 0: none; else memos_'s index + 1
    std::uint8_t dateSize = 0, payeeSize = 0, groupSize = 0;
    std::uint8_t checkSize = 0;  // 0: a number is assigned
    std::array<char, 8> date;
    std::array<char, 19> payee;
    std::array<char, 6> group;
    std::array<char, 16> check;
  };

  bool fits(const ImportEntry& entry, std::string_view payee);
  void plan(const ImportEntry& entry, tool::Cp437Text payee);
  void planCheckNumber(const ImportEntry& entry, PlannedRecord& record);
  void planDate(const ImportEntry& entry, PlannedRecord& record);
  std::uint32_t memoOf(const std::string& memo);
  void writeRecords(const SupportBytes& support, ImportPlan& plan);
  std::string checkNumberOf(const PlannedRecord& record, std::size_t n, int account, std::array<long long, 10>& next);

  LineProblems& problems_;
  Notices& notices_;
  CategoryPlan categories_;
  AccountPlan accounts_;
  std::vector<PlannedRecord> records_;
  int kept_ = 0;
  std::optional<tool::CalendarDate> first_, earliest_, latest_;
  int firstLine_ = 0;
  std::unordered_map<std::string, std::uint32_t> memoRefs_;
  std::vector<const std::string*> memos_;
  // The texts given as check numbers of the first records numbered (record and text), as the notice shows them.
  std::vector<std::pair<std::size_t, std::string>> numbered_;
  int numberedLines_ = 0, lastNumberedLine_ = 0;
};

}  // namespace lb::importing
