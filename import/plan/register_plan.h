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
#include "import/plan/category_rules.h"
#include "import/plan/notices.h"
#include "import/plan/old_register.h"
#include "import/plan/support_bytes.h"
#include "shared/tool/cp437_text.h"

namespace lb::importing {

inline constexpr int kMostRecords = 32766;                // and the end marker after them
inline constexpr long long kFirstAssignedCheck = 900001;  // transactions without a check number

// Where a transaction's category came from.
enum class CategorySource : std::uint8_t { Input, Rule, History, None };

// A transaction as it will be written, for --dry-run.
struct PlannedTransaction {
  int line = 0;
  std::string date;        // the stored YY-MM-DD
  std::string check;       // the check number's digits
  std::string payee;       // code page 437, as stored
  std::int64_t cents = 0;  // as the register holds it: a deposit below 0
  std::string category;    // code page 437
  CategorySource source = CategorySource::None;
};

struct ImportPlan {
  std::string registerBytes;                // the records and the end marker
  std::optional<std::string> categoryText;  // the category file; none: unchanged (an append)
  std::optional<std::string> accountList;   // the whole new file; none: unchanged
  std::optional<std::string> specialDescriptions;
  std::optional<std::string> fileDate;
  int records = 0;                              // the register's records after the import
  int added = 0;                                // the new transactions
  std::vector<PlannedTransaction> written;      // the same in the register's order, when listed
  int alreadyThere = 0;                         // an append's transactions the register holds
  std::vector<std::string> firstAlreadyThere;   // "line 4 "PAYEE"", the first few
  std::array<int, 4> bySource{};                // written transactions by CategorySource
  std::vector<std::string> firstUncategorized;  // the same, for those left in "Uncategorized"
};

// What an import adds to and how it finds categories.
struct PlanChoices {
  bool append = false;                   // --append: finish is given the register as it is
  const CategoryRules* rules = nullptr;  // --rules
  bool history = true;                   // an append: the payee's category in the register
  bool emptyIsRegister = false;          // an input without transactions makes an empty register
  bool listWritten = false;              // fill ImportPlan::written (--dry-run)
};

// The register from the transactions in input order (an append: the old records, then
// the new ones in date order). A transaction whose fields the register cannot take (an
// amount wider than the reports' amount field, a payee that reads as the end marker) is a
// bad line; what is cut or changed to fit (payee, group, memo, a missing check number,
// dates across a century) is a notice. Each transaction is kept as its record's fields,
// cut to their widths; the categories, accounts and memos it names are kept once each.
// A transaction without a category takes the first rule's that matches it.
class RegisterPlanner : public EntrySink {
 public:
  RegisterPlanner(LineProblems& problems, Notices& notices, const PlanChoices& choices = {});
  void take(const ImportEntry& entry) override;
  void inputIsARegistersExport() override { choices_.emptyIsRegister = true; }
  // Once the input is read: the failure the import meets first, or the plan of every
  // file of the register "D:NAME" (`registerKey`) beside the support files as they
  // stand. An append is given the register it adds to (`old`): the transactions it holds
  // already are counted off, k equal ones of the input against j in the register adding
  // k - j, and a transaction without a category takes the one most used with its payee
  // there (ties: the most recent), unless the choices say not to.
  ImportPlan finish(const SupportBytes& support, const std::string& registerKey, const OldRegister* old = nullptr);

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
    CategorySource source = CategorySource::None;
    std::optional<tool::CalendarDate> calendar;  // none: the register's own date text
    std::array<char, 8> date;
    std::array<char, 19> payee;
    std::array<char, 6> group;
    std::array<char, 16> check;
  };

  void keep(const ImportEntry& entry, CategorySource source);
  bool fits(const ImportEntry& entry, std::string_view payee);
  void plan(const ImportEntry& entry, tool::Cp437Text payee, CategorySource source);
  void planCheckNumber(const ImportEntry& entry, PlannedRecord& record);
  void planDate(const ImportEntry& entry, PlannedRecord& record);
  std::uint32_t memoOf(const std::string& memo);
  // The records to write after the old ones, by their index: every one, or an append's
  // that the register does not hold, in date order.
  std::vector<std::uint32_t> recordsToAdd(const OldRegister* old, ImportPlan& plan);
  void takeHistory(const OldRegister& old, const std::vector<std::uint32_t>& order);
  void writeRecords(const SupportBytes& support, const std::vector<std::uint32_t>& order, const OldRegister* old,
                    ImportPlan& plan);
  std::string checkNumberOf(const PlannedRecord& record, std::size_t n, int account, std::array<long long, 10>& next);

  LineProblems& problems_;
  Notices& notices_;
  PlanChoices choices_;
  const char* numberedOne_;
  const char* numberedMany_;
  CategoryPlan categories_;
  AccountPlan accounts_;
  std::vector<PlannedRecord> records_;
  int taken_ = 0, kept_ = 0;
  std::optional<tool::CalendarDate> first_, earliest_, latest_;
  int firstLine_ = 0;
  std::unordered_map<std::string, std::uint32_t> memoRefs_;
  std::vector<const std::string*> memos_;
  // The texts given as check numbers of records numbered (by record), as the notice
  // shows them: the first few lines' of a new register, every one of an append, whose
  // records are written in date order.
  std::unordered_map<std::size_t, std::string> numbered_;
  int numberedLines_ = 0, lastNumberedLine_ = 0;
};

}  // namespace lb::importing
