// The register, its category file and the support records planned from the transactions.
#include "import/plan/register_plan.h"

#include <algorithm>
#include <string_view>

#include "import/inputs/date_text.h"
#include "import/plan/description_plan.h"
#include "import/plan/file_date_plan.h"
#include "shared/data/check_record.h"
#include "shared/data/support_files.h"
#include "shared/picture/format_picture.h"
#include "shared/tool/cents_text.h"
#include "shared/tool/cp437_text.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

constexpr Picture kCheckAmount{" $$#####,.##"};
constexpr Picture kDepositAmount{"(**$####,.##)"};
constexpr std::size_t kPayeeWidth = 19;
constexpr std::size_t kGroupWidth = 6;
constexpr std::size_t kMostCheckDigits = 15;
// The reports' check number picture: whole numbers up to 999,999 print as themselves.
constexpr Picture kCheckNumberPicture{"No:######,.# ; "};

// The check number as digits with at most one point, greater than 0; else none.
bool isCheckNumber(std::string_view text) {
  if (text.empty()) return false;
  bool point = false, nonZero = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      nonZero = nonZero || c != '0';
    } else {
      return false;
    }
  }
  return nonZero && text.back() != '.';
}

// A check number the reports print as the whole number it is: no fraction but zeros,
// within their picture, and few enough digits for the record's number to hold exactly.
bool checkNumberPrints(std::string_view number) {
  const std::size_t point = number.find('.');
  const std::string whole(number.substr(0, point));
  if (point != std::string::npos && number.find_first_not_of('0', point + 1) != std::string::npos) return false;
  if (whole.size() > kMostCheckDigits) return false;
  std::string shown;
  formatPicture(shown, kCheckNumberPicture, std::stold(whole.empty() ? "0" : whole));
  return shown.find('%') == std::string::npos;
}

// The reports print a deposit's magnitude through its own picture.
bool amountFits(long double amount) {
  std::string shown;
  formatPicture(shown, amount < 0 ? kDepositAmount : kCheckAmount, amount < 0 ? -amount : amount);
  return shown.find('%') == std::string::npos;
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A text field in code page 437 (`converted`, from `text`) cut to `width`, said when it
// is cut or a character is lost.
std::string fitted(std::string_view text, tool::Cp437Text converted, std::size_t width, int line, const char* one,
                   const char* many, Notices& notices) {
  if (converted.lossy) {
    notices.add("character without a code page 437 form shown as \"?\"",
                "characters without a code page 437 form shown as \"?\"", line, inQuotes(text));
  }
  if (converted.bytes.size() > width) {
    notices.add(one, many, line, inQuotes(converted.bytes.substr(0, width) + "|" + converted.bytes.substr(width)));
    converted.bytes.resize(width);
  }
  return converted.bytes;
}

std::string fitted(std::string_view text, std::size_t width, int line, const char* one, const char* many,
                   Notices& notices) {
  return fitted(text, tool::toCp437(text), width, line, one, many, notices);
}

// The bytes of `text` into a fixed field, as many as it holds.
template <std::size_t N>
std::uint8_t put(std::array<char, N>& field, std::string_view text) {
  const std::size_t n = std::min(N, text.size());
  std::copy_n(text.begin(), n, field.begin());
  return static_cast<std::uint8_t>(n);
}

template <std::size_t N>
std::string_view textOf(const std::array<char, N>& field, std::uint8_t size) {
  return {field.data(), size};
}

constexpr const char* kNumberedOne = "transaction without a check number numbered from 900001";
constexpr const char* kNumberedMany = "transactions without a check number numbered from 900001";

}  // namespace

RegisterPlanner::RegisterPlanner(LineProblems& problems, Notices& notices) : problems_(problems), notices_(notices) {
  records_.reserve(kMostRecords);
  // The categories' and the accounts' notices come first, as they are numbered before any record.
  notices_.reserve("category name cut to 40 characters", "category names cut to 40 characters");
  notices_.reserve("account name cut to 20 characters", "account names cut to 20 characters");
}

void RegisterPlanner::take(const ImportEntry& entry) {
  if (problems_.stopped(Stage::Register)) return;
  tool::Cp437Text payee = tool::toCp437(entry.payee);
  if (!fits(entry, payee.bytes)) return;
  if (++kept_ > kMostRecords) {
    if (kept_ == kMostRecords + 1) {
      problems_.fail(Stage::Capacity,
                     tool::lineFailure(problems_.inputName(), entry.line,
                                       "more than 32,766 transactions; a register holds 32,766 and its end marker"));
    }
    return;
  }
  plan(entry, std::move(payee));
}

// Lines the register cannot hold at all are bad lines, and nothing is planned for them.
bool RegisterPlanner::fits(const ImportEntry& entry, std::string_view payee) {
  if (!amountFits(entry.cents.dollars())) {
    problems_.bad(Stage::Register, entry.line,
                  "amount " + centsText(entry.cents) + " is wider than the reports' amount field (at most 999,999.99)");
    return false;
  }
  if (isCheckNumber(entry.checkNumber) && !checkNumberPrints(entry.checkNumber)) {
    problems_.bad(Stage::Register, entry.line,
                  "check number " + inQuotes(entry.checkNumber) +
                      " is not a whole number from 1 to 999,999, which the reports print; mend it, or "
                      "leave it out and lbimport numbers the transaction from 900001");
    return false;
  }
  if (payee.starts_with(kEndMarkerText)) {
    problems_.bad(Stage::Register, entry.line,
                  "payee " + inQuotes(entry.payee) + " begins with \"||||||||\", the register's end marker");
    return false;
  }
  return true;
}

void RegisterPlanner::plan(const ImportEntry& entry, tool::Cp437Text payee) {
  PlannedRecord& r = records_.emplace_back();
  r.line = entry.line;
  r.cents = entry.cents;
  r.account = accounts_.refOf(entry);
  r.category = categories_.refOf(entry);
  planCheckNumber(entry, r);
  planDate(entry, r);
  r.payeeSize = put(r.payee, fitted(entry.payee, std::move(payee), kPayeeWidth, entry.line,
                                    "payee name cut to 19 characters", "payee names cut to 19 characters", notices_));
  r.groupSize = put(r.group, fitted(entry.group, kGroupWidth, entry.line, "group cut to 6 characters",
                                    "groups cut to 6 characters", notices_));
  r.memo = memoOf(fitted(entry.memo, kSpecialDescriptionRecordLength, entry.line, "memo cut to 64 characters",
                         "memos cut to 64 characters", notices_));
}

// A check number given, or a place for the one assigned at the end (the account's next
// from 900001), its notice said where the record is met.
void RegisterPlanner::planCheckNumber(const ImportEntry& entry, PlannedRecord& r) {
  if (isCheckNumber(entry.checkNumber)) {
    r.checkSize = put(r.check, entry.checkNumber);
    return;
  }
  notices_.reserve(kNumberedOne, kNumberedMany);
  if (std::exchange(lastNumberedLine_, entry.line) != entry.line) ++numberedLines_;
  if (numberedLines_ <= static_cast<int>(Notices::kNamed)) {
    numbered_.emplace_back(records_.size() - 1, entry.checkNumber.empty() ? "" : inQuotes(entry.checkNumber) + " ");
  }
}

void RegisterPlanner::planDate(const ImportEntry& entry, PlannedRecord& r) {
  if (!entry.date) {
    r.dateSize = put(r.date, tool::toCp437(entry.storedDate).bytes);
    return;
  }
  r.dateSize = put(r.date, storedDate(*entry.date));
  if (!first_) {
    first_ = entry.date;
    firstLine_ = entry.line;
  } else if (entry.date->year / 100 != first_->year / 100) {
    const std::string since =
        " in another century than line " + std::to_string(firstLine_) + ", whose two-digit years sort out of order";
    notices_.add("date" + since, "dates" + since, entry.line, std::to_string(entry.date->year));
  }
  if (!earliest_ || *entry.date < *earliest_) earliest_ = entry.date;
  if (!latest_ || *entry.date > *latest_) latest_ = entry.date;
}

// The memo kept once, as the records that have it refer to it; 0 for none.
std::uint32_t RegisterPlanner::memoOf(const std::string& memo) {
  if (memo.empty()) return 0;
  const auto [at, fresh] = memoRefs_.try_emplace(memo, static_cast<std::uint32_t>(memos_.size() + 1));
  if (fresh) memos_.push_back(&at->first);
  return at->second;
}

// The check number of the n-th record: the one given, or its account's next one.
std::string RegisterPlanner::checkNumberOf(const PlannedRecord& r, std::size_t n, int account,
                                           std::array<long long, 10>& next) {
  if (r.checkSize > 0) return std::string(textOf(r.check, r.checkSize));
  std::string check = std::to_string(next[static_cast<std::size_t>(account)]++);
  const auto given = std::find_if(numbered_.begin(), numbered_.end(), [&](const auto& g) { return g.first == n; });
  std::string detail = given == numbered_.end() ? "" : given->second;
  detail.append("as ").append(check);
  notices_.add(kNumberedOne, kNumberedMany, r.line, detail);
  return check;
}

void RegisterPlanner::writeRecords(const SupportBytes& support, ImportPlan& plan) {
  DescriptionPlan descriptions(support.specialDescriptions);
  std::vector<std::int16_t> memoNumbers(memos_.size(), -1);
  std::array<long long, 10> next;
  next.fill(kFirstAssignedCheck);
  plan.registerBytes.reserve((records_.size() + 1) * kCheckRecordLength);
  CheckRecord record;
  for (std::size_t n = 0; n < records_.size(); ++n) {
    const PlannedRecord& r = records_[n];
    const int account = accounts_.digitOf(r.account);
    record.accountCheckNumber = encodeCheckNumber(account, checkNumberOf(r, n, account, next));
    record.date.assign(textOf(r.date, r.dateSize));
    record.payeeName.assign(textOf(r.payee, r.payeeSize));
    record.groupCode.assign(textOf(r.group, r.groupSize));
    record.amount = r.cents.dollars();
    record.categoryCode = categories_.codeOf(r.category);
    std::int16_t description = 0;
    if (r.memo != 0) {
      std::int16_t& number = memoNumbers[r.memo - 1];
      if (number < 0) number = descriptions.numberOf(*memos_[r.memo - 1], r.line, problems_.inputName());
      description = number;
    }
    record.specialDescriptionNumber = description;
    const auto bytes = record.encode();
    plan.registerBytes.append(bytes.begin(), bytes.end());
  }
  plan.specialDescriptions = descriptions.file();
}

ImportPlan RegisterPlanner::finish(const SupportBytes& support, const std::string& registerKey) {
  problems_.raise();
  const std::string& name = problems_.inputName();
  if (kept_ == 0) throw tool::ToolFailure(name + ": no transactions to import");
  categories_.assign(name, notices_);
  accounts_.assign(support.accountList, name, notices_);
  ImportPlan plan;
  writeRecords(support, plan);
  const std::int16_t firstCode = categories_.codeOf(records_.front().category);
  if (firstCode < 1 || firstCode > 75) {
    throw tool::lineFailure(name, records_.front().line,
                            "the first record's category code " + std::to_string(firstCode) +
                                " is not 1 to 75, so the reports would not take the file for a register");
  }
  const auto markerBytes = endMarkerRecord().encode();
  plan.registerBytes.append(markerBytes.begin(), markerBytes.end());
  plan.records = static_cast<int>(records_.size());
  plan.categoryText = categories_.fileText();
  if (accounts_.changed()) plan.accountList = accounts_.fileBytes();
  if (earliest_) {
    plan.fileDate = fileDateWithPeriod(support.fileDate, registerKey, typedPeriodDate(*earliest_),
                                       typedPeriodDate(*latest_), notices_);
  } else {
    notices_.say("no transaction has a calendar date, so FILEDATE gets no period; the reports will ask for one");
  }
  return plan;
}

}  // namespace lb::importing
