// The register, its category file and the support records planned from the transactions.
#include "import/plan/register_plan.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <unordered_set>

#include "import/inputs/date_text.h"
#include "import/plan/description_plan.h"
#include "import/plan/file_date_plan.h"
#include "shared/data/check_record.h"
#include "shared/data/support_files.h"
#include "shared/picture/cents.h"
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
    notices.add(one, many, line,
                inQuotes(tool::utf8FromCp437(converted.bytes.substr(0, width)) + "|" +
                         tool::utf8FromCp437(converted.bytes.substr(width))));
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
constexpr const char* kNumberedAfterOne = "transaction without a check number numbered after the register's";
constexpr const char* kNumberedAfterMany = "transactions without a check number numbered after the register's";

// The stored bytes of a record's date, payee and amount in cents, by which an append
// tells a transaction the register holds; the account digit or the number field in front.
std::string sameness(std::string_view date, std::string_view payee, std::int64_t cents) {
  std::string key(date);
  key.resize(check_record_layout::kDateWidth, ' ');
  key.append(payee);
  key.resize(check_record_layout::kDateWidth + kPayeeWidth, ' ');
  key += std::to_string(cents);
  return key;
}

std::int64_t centsOfRecord(long double amount) {
  const std::optional<Cents> cents = centsShown(amount);
  return cents ? cents->count : std::llround(static_cast<double>(amount * 100));
}

std::string numberBytes(long double accountCheckNumber) {
  CheckRecord r;
  r.accountCheckNumber = accountCheckNumber;
  const auto bytes = r.encode();
  return std::string(bytes.begin(), bytes.begin() + 8);
}

std::string padded(std::string_view payee) {
  std::string text(payee);
  text.resize(kPayeeWidth, ' ');
  return text;
}

std::string namedLine(int line, std::string_view payeeCp437) {
  return "line " + std::to_string(line) + " " + inQuotes(tool::fieldText(payeeCp437));
}

// The old records the input names, counted by what tells them apart, so that k equal
// transactions of the input against j in the register add k - j.
class RegisterCounts {
 public:
  RegisterCounts(const OldRegister& old, const std::unordered_set<std::string>& dates) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(old.bytes.data());
    for (std::size_t n = 0; n < old.records.size(); ++n) {
      const CheckRecord& r = old.records[n];
      std::string date = r.date;
      date.resize(check_record_layout::kDateWidth, ' ');
      if (!dates.contains(date)) continue;
      const std::optional<CheckNumber> check = decodeCheckNumber(r);
      if (!check) continue;
      const std::string same = sameness(r.date, r.payeeName, centsOfRecord(r.amount));
      const auto* number = bytes + n * kCheckRecordLength + check_record_layout::kNumberOffset;
      ++withCheck_[std::string(number, number + 8) + same];
      ++withoutCheck_[std::to_string(check->account) + same];
    }
  }
  // True when the register holds one more transaction like it, which it then takes.
  // `number`: the record's number field when the input gives a check number.
  bool take(const std::string& same, int account, const std::optional<long double>& number) {
    auto& counts = number ? withCheck_ : withoutCheck_;
    const auto found = counts.find(number ? numberBytes(*number) + same : std::to_string(account) + same);
    if (found == counts.end() || found->second == 0) return false;
    --found->second;
    return true;
  }

 private:
  std::unordered_map<std::string, int> withCheck_;
  std::unordered_map<std::string, int> withoutCheck_;
};

// The category and group used most with each payee in the register (ties: the most
// recent), for the payees `wanted` (padded to the field).
class PayeeHistory {
 public:
  PayeeHistory(const OldRegister& old, const std::unordered_set<std::string>& wanted, const CategoryPlan& categories) {
    if (wanted.empty()) return;
    std::map<std::pair<std::string, std::pair<int, std::string>>, Use> uses;
    for (std::size_t n = 0; n < old.records.size(); ++n) {
      const CheckRecord& r = old.records[n];
      const std::string payee = padded(r.payeeName);
      if (!wanted.contains(payee)) continue;
      const std::string name = categories.nameOf(r.categoryCode);
      if (name.find_first_not_of(' ') == std::string::npos || tool::fieldText(name) == kNoCategory) continue;
      Use& use = uses[{payee, {r.categoryCode, r.groupCode}}];
      ++use.count;
      use.latest = std::max(use.latest, std::make_pair(r.date, n));
    }
    for (const auto& [key, use] : uses) {
      Best& best = best_[key.first];
      if (use.count > best.use.count || (use.count == best.use.count && use.latest > best.use.latest)) {
        best = {use, key.second.first, key.second.second};
      }
    }
  }
  // The code and group (code page 437, as stored) for the payee; none when the register
  // has no categorised record of it.
  std::optional<std::pair<int, std::string>> of(std::string_view payee) const {
    const auto found = best_.find(padded(payee));
    if (found == best_.end()) return std::nullopt;
    return std::make_pair(found->second.code, found->second.group);
  }

 private:
  struct Use {
    int count = 0;
    std::pair<std::string, std::size_t> latest;
  };
  struct Best {
    Use use;
    int code = 0;
    std::string group;
  };
  std::unordered_map<std::string, Best> best_;
};

// Where the transactions without a check number are numbered from, for each account:
// above the highest such number in the register, or 900001.
std::array<long long, 10> assignedChecksAfter(const OldRegister* old) {
  std::array<long long, 10> next;
  next.fill(kFirstAssignedCheck);
  if (!old) return next;
  for (const CheckRecord& r : old->records) {
    const std::optional<CheckNumber> check = decodeCheckNumber(r);
    if (!check || check->whole < static_cast<std::uint64_t>(kFirstAssignedCheck)) continue;
    if (check->account < 0 || check->account > 9) continue;
    long long& at = next[static_cast<std::size_t>(check->account)];
    at = std::max(at, static_cast<long long>(check->whole) + 1);
  }
  return next;
}

const char* const kNoCalendarDate =
    "no transaction has a calendar date, so FILEDATE gets no period; the reports will ask for one";

}  // namespace

RegisterPlanner::RegisterPlanner(LineProblems& problems, Notices& notices, const PlanChoices& choices)
    : problems_(problems),
      notices_(notices),
      choices_(choices),
      numberedOne_(choices.append ? kNumberedAfterOne : kNumberedOne),
      numberedMany_(choices.append ? kNumberedAfterMany : kNumberedMany) {
  records_.reserve(kMostRecords);
  // The accounts' notices come first, as they are numbered before any record.
  notices_.reserve("account name cut to 20 characters", "account names cut to 20 characters");
}

void RegisterPlanner::take(const ImportEntry& entry) {
  if (problems_.stopped(Stage::Register)) return;
  ++taken_;
  const bool categorised = !entry.category.empty() || entry.categoryCode;
  const CategoryRule* rule = categorised || !choices_.rules ? nullptr : choices_.rules->match(entry.payee, entry.memo);
  if (!rule) return keep(entry, categorised ? CategorySource::Input : CategorySource::None);
  // The rule's category, with its group and payee where it gives them.
  ImportEntry ruled = entry;
  ruled.category = rule->category;
  if (!rule->group.empty()) ruled.group = rule->group;
  if (!rule->payee.empty()) ruled.payee = rule->payee;
  keep(ruled, CategorySource::Rule);
}

void RegisterPlanner::keep(const ImportEntry& entry, CategorySource source) {
  tool::Cp437Text payee = tool::toCp437(entry.payee);
  if (!fits(entry, payee.bytes)) return;
  // An append's input may hold more, as long as the register's new records fit.
  if (++kept_ > kMostRecords && !choices_.append) {
    if (kept_ == kMostRecords + 1) {
      problems_.fail(Stage::Capacity,
                     tool::lineFailure(problems_.inputName(), entry.line,
                                       "more than 32,766 transactions; a register holds 32,766 and its end marker"));
    }
    return;
  }
  plan(entry, std::move(payee), source);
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

void RegisterPlanner::plan(const ImportEntry& entry, tool::Cp437Text payee, CategorySource source) {
  PlannedRecord& r = records_.emplace_back();
  r.line = entry.line;
  r.cents = entry.cents;
  r.source = source;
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
// from 900001, or after the register's own), its notice said where the record is met.
void RegisterPlanner::planCheckNumber(const ImportEntry& entry, PlannedRecord& r) {
  if (isCheckNumber(entry.checkNumber)) {
    r.checkSize = put(r.check, entry.checkNumber);
    return;
  }
  notices_.reserve(numberedOne_, numberedMany_);
  if (std::exchange(lastNumberedLine_, entry.line) != entry.line) ++numberedLines_;
  const std::size_t n = records_.size() - 1;
  if (choices_.append) {
    // An append's records are numbered in date order: any of them may be among the first named.
    if (!entry.checkNumber.empty()) numbered_.emplace(n, inQuotes(entry.checkNumber) + " ");
  } else if (numberedLines_ <= static_cast<int>(Notices::kNamed)) {
    numbered_.emplace(n, entry.checkNumber.empty() ? "" : inQuotes(entry.checkNumber) + " ");
  }
}

void RegisterPlanner::planDate(const ImportEntry& entry, PlannedRecord& r) {
  if (!entry.date) {
    r.dateSize = put(r.date, tool::toCp437(entry.storedDate).bytes);
    return;
  }
  r.dateSize = put(r.date, storedDate(*entry.date));
  r.calendar = entry.date;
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
  const auto given = numbered_.find(n);
  std::string detail = given == numbered_.end() ? "" : given->second;
  detail.append("as ").append(check);
  notices_.add(numberedOne_, numberedMany_, r.line, detail);
  return check;
}

std::vector<std::uint32_t> RegisterPlanner::recordsToAdd(const OldRegister* old, ImportPlan& plan) {
  std::vector<std::uint32_t> order;
  order.reserve(records_.size());
  if (!old) {
    for (std::size_t n = 0; n < records_.size(); ++n) order.push_back(static_cast<std::uint32_t>(n));
    return order;
  }
  std::unordered_set<std::string> dates;
  for (const PlannedRecord& r : records_) {
    std::string date(textOf(r.date, r.dateSize));
    date.resize(check_record_layout::kDateWidth, ' ');
    dates.insert(std::move(date));
  }
  RegisterCounts counts(*old, dates);
  for (std::size_t n = 0; n < records_.size(); ++n) {
    const PlannedRecord& r = records_[n];
    const int account = accounts_.digitOf(r.account);
    const std::optional<long double> number =
        r.checkSize > 0
            ? std::optional<long double>(encodeCheckNumber(account, std::string(textOf(r.check, r.checkSize))))
            : std::nullopt;
    const std::string payee(textOf(r.payee, r.payeeSize));
    if (counts.take(sameness(textOf(r.date, r.dateSize), payee, r.cents.count), account, number)) {
      if (static_cast<std::size_t>(plan.alreadyThere++) < Notices::kNamed) {
        plan.firstAlreadyThere.push_back(namedLine(r.line, payee));
      }
      continue;
    }
    order.push_back(static_cast<std::uint32_t>(n));
  }
  // The new records in date order (the stored date's, as the reports sort them).
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return textOf(records_[a].date, records_[a].dateSize) < textOf(records_[b].date, records_[b].dateSize);
  });
  return order;
}

// The records without a category take the one most used with their payee in the register.
void RegisterPlanner::takeHistory(const OldRegister& old, const std::vector<std::uint32_t>& order) {
  std::unordered_set<std::string> wanted;
  for (const std::uint32_t n : order) {
    const PlannedRecord& r = records_[n];
    if (r.source == CategorySource::None) wanted.insert(padded(textOf(r.payee, r.payeeSize)));
  }
  const PayeeHistory history(old, wanted, categories_);
  for (const std::uint32_t n : order) {
    PlannedRecord& r = records_[n];
    if (r.source != CategorySource::None) continue;
    if (const auto used = history.of(textOf(r.payee, r.payeeSize))) {
      r.source = CategorySource::History;
      r.category = categories_.refOfCode(used->first);
      if (r.groupSize == 0) {
        std::string group = used->second;
        while (!group.empty() && group.back() == ' ') group.pop_back();
        r.groupSize = put(r.group, group);
      }
    }
  }
}

void RegisterPlanner::writeRecords(const SupportBytes& support, const std::vector<std::uint32_t>& order,
                                   const OldRegister* old, ImportPlan& plan) {
  DescriptionPlan descriptions(support.specialDescriptions);
  std::vector<std::int16_t> memoNumbers(memos_.size(), -1);
  std::array<long long, 10> next = assignedChecksAfter(old);
  CheckRecord record;
  for (const std::uint32_t n : order) {
    const PlannedRecord& r = records_[n];
    const int account = accounts_.digitOf(r.account);
    const std::string check = checkNumberOf(r, n, account, next);
    record.accountCheckNumber = encodeCheckNumber(account, check);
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

    ++plan.bySource[static_cast<std::size_t>(r.source)];
    if (r.source == CategorySource::None && plan.firstUncategorized.size() < Notices::kNamed) {
      plan.firstUncategorized.push_back(namedLine(r.line, record.payeeName));
    }
    if (r.calendar && old) {
      if (!earliest_ || *r.calendar < *earliest_) earliest_ = r.calendar;
      if (!latest_ || *r.calendar > *latest_) latest_ = r.calendar;
    }
    if (choices_.listWritten) {
      plan.written.push_back({.line = r.line,
                              .date = record.date,
                              .check = check,
                              .payee = record.payeeName,
                              .cents = r.cents.count,
                              .category = categories_.nameOf(record.categoryCode),
                              .source = r.source});
    }
  }
  plan.added = static_cast<int>(order.size());
  plan.specialDescriptions = descriptions.file();
}

ImportPlan RegisterPlanner::finish(const SupportBytes& support, const std::string& registerKey,
                                   const OldRegister* old) {
  problems_.raise();
  const std::string& name = problems_.inputName();
  if (kept_ == 0 && !old && !(taken_ == 0 && choices_.emptyIsRegister)) {
    throw tool::ToolFailure(name + ": no transactions to import");
  }
  accounts_.assign(support.accountList, name, notices_);
  ImportPlan plan;
  const std::vector<std::uint32_t> order = recordsToAdd(old, plan);
  const std::size_t oldRecords = old ? old->markerAt / kCheckRecordLength : 0;
  if (old && oldRecords + order.size() > static_cast<std::size_t>(kMostRecords)) {
    throw tool::ToolFailure(registerKey + ".LBD holds " + std::to_string(oldRecords) + " records and " +
                            std::to_string(order.size()) + " more would make " +
                            std::to_string(oldRecords + order.size()) +
                            "; a register holds 32,766 and its end marker, so nothing is written");
  }
  if (old) {
    std::set<int> codesInUse;
    for (const CheckRecord& r : old->records) codesInUse.insert(r.categoryCode);
    categories_.appendTo(old->categories, codesInUse);
    if (choices_.history) takeHistory(*old, order);
    std::vector<std::pair<std::uint16_t, int>> used;
    used.reserve(order.size());
    for (const std::uint32_t n : order) used.emplace_back(records_[n].category, records_[n].line);
    categories_.assign(used, name);
    // The period is widened to the dates of the records added, not of those the register holds.
    earliest_.reset();
    latest_.reset();
  } else {
    categories_.assign(name);
  }

  plan.registerBytes.reserve((oldRecords + order.size() + 1) * kCheckRecordLength);
  if (old) plan.registerBytes.append(old->bytes, 0, old->markerAt);
  writeRecords(support, order, old, plan);
  if (!old && !records_.empty()) {
    const std::int16_t firstCode = categories_.codeOf(records_.front().category);
    if (firstCode < 1 || firstCode > 75) {
      throw tool::lineFailure(name, records_.front().line,
                              "the first record's category code " + std::to_string(firstCode) +
                                  " is not 1 to 75, so the reports would not take the file for a register");
    }
  }
  if (old && old->hasMarker) {
    // The old end marker and whatever followed it, as they were.
    plan.registerBytes.append(old->bytes, old->markerAt);
  } else {
    const auto markerBytes = endMarkerRecord().encode();
    plan.registerBytes.append(markerBytes.begin(), markerBytes.end());
    if (old) plan.registerBytes.append(old->bytes, old->markerAt);
  }
  plan.records = static_cast<int>(oldRecords + order.size());

  if (categories_.changed()) plan.categoryText = categories_.fileText();
  if (accounts_.changed()) plan.accountList = accounts_.fileBytes();
  if (earliest_ && old) {
    plan.fileDate = fileDateWidened(support.fileDate, registerKey, *earliest_, *latest_, notices_);
  } else if (earliest_) {
    plan.fileDate = fileDateWithPeriod(support.fileDate, registerKey, typedPeriodDate(*earliest_),
                                       typedPeriodDate(*latest_), notices_);
  } else if (!old && !records_.empty()) {
    notices_.say(kNoCalendarDate);
  }
  return plan;
}

}  // namespace lb::importing
