// The register, its category file and the support records planned from the transactions.
#include "import/plan/register_plan.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "import/inputs/date_text.h"
#include "import/plan/account_plan.h"
#include "import/plan/category_plan.h"
#include "platform/memory_random_file.h"
#include "shared/data/check_record.h"
#include "shared/data/file_date.h"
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

// The check number as digits with at most one point, greater than 0; else none.
bool isCheckNumber(const std::string& text) {
  if (text.empty()) return false;
  bool point = false, nonZero = false;
  std::size_t digits = 0;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      ++digits;
      nonZero = nonZero || c != '0';
    } else {
      return false;
    }
  }
  return nonZero && digits <= kMostCheckDigits && text.back() != '.';
}

// The reports print a deposit's magnitude through its own picture.
bool amountFits(long double amount) {
  std::string shown;
  formatPicture(shown, amount < 0 ? kDepositAmount : kCheckAmount, amount < 0 ? -amount : amount);
  return shown.find('%') == std::string::npos;
}

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// A text field in code page 437 cut to `width`, said when it is cut or a character is lost.
std::string fitted(const std::string& text, std::size_t width, int line, const char* one, const char* many,
                   Notices& notices) {
  tool::Cp437Text converted = tool::toCp437(text);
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

std::string record(std::string_view bytes, std::size_t length, std::size_t n) {
  const std::size_t at = (n - 1) * length;
  std::string out = at < bytes.size() ? std::string(bytes.substr(at, length)) : std::string();
  out.resize(length, '\0');
  return out;
}

std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// FILEDATE with the register's period, by the reports' own search and append; none when
// the register has an entry already.
std::optional<std::string> fileDateWithPeriod(const std::string& fileDate, const std::string& key,
                                              const std::string& start, const std::string& end, Notices& notices) {
  const FileDateRecord entry{key, start, end};
  if (fileDate.empty()) return asText(freshFileDate(entry));
  std::string bytes = fileDate;
  const std::unique_ptr<RandomFile> file = randomFileOverBytes(bytes, kFileDateRecordLength);
  const FileDateSearch search = searchFileDate(*file, key);
  if (search.entry) {
    notices.say("FILEDATE record " + std::to_string(*search.entry) + " already gives " + key + " a period (" +
                tool::utf8FromCp437(search.record.startDate) + " to " + tool::utf8FromCp437(search.record.endDate) +
                "), which the reports will show; FILEDATE is left as it is");
    return std::nullopt;
  }
  appendFileDateEntry(*file, entry, search.lastInUse);
  return bytes;
}

// SPCDESC with a record for each memo met that it does not hold yet, after the records
// already there (a record holding the same text is referred to as it stands).
class Descriptions {
 public:
  explicit Descriptions(const std::string& old) : bytes_(old) {
    const std::int32_t held = specialDescriptionsHeld(old.size());
    next_ = static_cast<std::size_t>(held) + 1;
    // A partial last record is padded, so that the new ones follow it whole.
    const std::size_t whole = static_cast<std::size_t>(held) * kSpecialDescriptionRecordLength;
    if (bytes_.size() < whole) bytes_.resize(whole, ' ');
    for (std::int32_t n = held; n >= 1; --n) {
      std::string text = record(bytes_, kSpecialDescriptionRecordLength, static_cast<std::size_t>(n));
      while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
      if (!text.empty()) numbers_[text] = static_cast<std::int16_t>(n);
    }
  }
  std::int16_t numberOf(std::string text, int line, const std::string& inputName) {
    // A text cut at a blank is held without it, as a record pads it.
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.empty()) return 0;
    if (const auto found = numbers_.find(text); found != numbers_.end()) return found->second;
    if (next_ > static_cast<std::size_t>(kLastSpecialDescription)) {
      throw tool::lineFailure(inputName, line, "SPCDESC is full (32,767 descriptions)");
    }
    const auto number = static_cast<std::int16_t>(next_++);
    bytes_ += asText(SpecialDescriptionRecord{text}.encode());
    numbers_.emplace(text, number);
    added_ = true;
    return number;
  }
  std::optional<std::string> file() const {
    if (!added_) return std::nullopt;
    return bytes_;
  }

 private:
  std::string bytes_;
  std::size_t next_;
  std::map<std::string, std::int16_t> numbers_;  // the lowest record of each text
  bool added_ = false;
};

// A period date of FILEDATE as it was typed ("2-15-82", "02/15/1982"); none when it
// reads as no date.
std::optional<tool::CalendarDate> periodDate(const std::string& text) {
  for (const char* format : {"%m-%d-%y", "%m/%d/%y", "%m-%d-%Y", "%m/%d/%Y"}) {
    if (auto date = readDate(text, format, kInputFirstYear)) return date;
  }
  return std::nullopt;
}

// FILEDATE with the register's period widened to take in the new dates; none when the
// period takes them in already. A period whose dates cannot be read is left as it is.
std::optional<std::string> fileDateWidened(const std::string& fileDate, const std::string& key,
                                           const tool::CalendarDate& earliest, const tool::CalendarDate& latest,
                                           Notices& notices) {
  if (fileDate.empty()) return asText(freshFileDate({key, typedPeriodDate(earliest), typedPeriodDate(latest)}));
  std::string bytes = fileDate;
  const std::unique_ptr<RandomFile> file = randomFileOverBytes(bytes, kFileDateRecordLength);
  const FileDateSearch search = searchFileDate(*file, key);
  FileDateRecord entry{key, typedPeriodDate(earliest), typedPeriodDate(latest)};
  if (search.entry) {
    const std::optional<tool::CalendarDate> start = periodDate(search.record.startDate);
    const std::optional<tool::CalendarDate> end = periodDate(search.record.endDate);
    if (!start || !end) {
      notices.say("FILEDATE record " + std::to_string(*search.entry) + " gives " + key + " a period (" +
                  tool::utf8FromCp437(search.record.startDate) + " to " + tool::utf8FromCp437(search.record.endDate) +
                  ") that does not read as dates; FILEDATE is left as it is");
      return std::nullopt;
    }
    // The side that takes the new dates in already keeps its bytes.
    if (*start <= earliest) entry.startDate = search.record.startDate;
    if (*end >= latest) entry.endDate = search.record.endDate;
    if (*start <= earliest && *end >= latest) return std::nullopt;
  }
  setFileDatePeriod(*file, entry);
  return bytes;
}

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

std::string storedDateOf(const ImportEntry& entry) {
  return entry.date ? storedDate(*entry.date) : tool::toCp437(entry.storedDate).bytes;
}

std::string storedPayeeOf(const ImportEntry& entry) {
  std::string payee = tool::toCp437(entry.payee).bytes;
  if (payee.size() > kPayeeWidth) payee.resize(kPayeeWidth);
  return payee;
}

std::string namedLine(int line, const std::string& payeeCp437) {
  return "line " + std::to_string(line) + " " + inQuotes(tool::fieldText(payeeCp437));
}

// An entry on its way into the register, and where its category came from.
struct Pending {
  ImportEntry entry;
  CategorySource source = CategorySource::None;
  std::string date;   // stored
  std::string payee;  // stored, code page 437
  int account = 0;
};

// The old records the input names, counted by what tells them apart, so that k equal
// transactions of the input against j in the register add k - j.
class RegisterCounts {
 public:
  RegisterCounts(const OldRegister& old, const std::vector<Pending>& input) {
    std::unordered_set<std::string> dates;
    for (const Pending& p : input) dates.insert(p.date.substr(0, check_record_layout::kDateWidth));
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
  bool take(const Pending& p, const std::optional<long double>& number) {
    const std::string same = sameness(p.date, p.payee, p.entry.cents.count);
    auto& counts = number ? withCheck_ : withoutCheck_;
    const auto found = counts.find(number ? numberBytes(*number) + same : std::to_string(p.account) + same);
    if (found == counts.end() || found->second == 0) return false;
    --found->second;
    return true;
  }

 private:
  std::unordered_map<std::string, int> withCheck_;
  std::unordered_map<std::string, int> withoutCheck_;
};

// The category and group used most with each payee in the register (ties: the most
// recent), for the payees the new transactions name.
class PayeeHistory {
 public:
  PayeeHistory(const OldRegister& old, const std::vector<Pending>& input, const CategoryPlan& categories) {
    std::unordered_set<std::string> wanted;
    for (const Pending& p : input) {
      if (p.source == CategorySource::None) wanted.insert(padded(p.payee));
    }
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
  // The code and group for the payee; none when the register has no categorised record of it.
  std::optional<std::pair<int, std::string>> of(const std::string& payee) const {
    const auto found = best_.find(padded(payee));
    if (found == best_.end()) return std::nullopt;
    return std::make_pair(found->second.code, found->second.group);
  }

 private:
  static std::string padded(std::string payee) {
    payee.resize(kPayeeWidth, ' ');
    return payee;
  }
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
std::map<int, long long> assignedChecksAfter(const OldRegister* old) {
  std::map<int, long long> next;
  if (!old) return next;
  for (const CheckRecord& r : old->records) {
    const std::optional<CheckNumber> check = decodeCheckNumber(r);
    if (!check || check->whole < static_cast<std::uint64_t>(kFirstAssignedCheck)) continue;
    long long& at = next.emplace(check->account, kFirstAssignedCheck).first->second;
    at = std::max(at, static_cast<long long>(check->whole) + 1);
  }
  return next;
}

}  // namespace

ImportPlan planImport(std::vector<ImportEntry> entries, const SupportBytes& support, const std::string& registerKey,
                      LineProblems& problems, Notices& notices, const PlanChoices& choices) {
  const std::string& name = problems.inputName();
  const OldRegister* old = choices.old;
  const bool nothingGiven = entries.empty();
  // Lines the register cannot hold at all go first, so that nothing is planned for them.
  std::vector<Pending> kept;
  for (ImportEntry& entry : entries) {
    if (!amountFits(entry.cents.dollars())) {
      problems.bad(entry.line, "amount " + centsText(entry.cents) +
                                   " is wider than the reports' amount field (at most 999,999.99)");
      continue;
    }
    Pending p;
    if (!entry.category.empty() || entry.categoryCode) {
      p.source = CategorySource::Input;
    } else if (const CategoryRule* rule = choices.rules ? choices.rules->match(entry.payee, entry.memo) : nullptr) {
      p.source = CategorySource::Rule;
      entry.category = rule->category;
      if (!rule->group.empty()) entry.group = rule->group;
      if (!rule->payee.empty()) entry.payee = rule->payee;
    }
    if (tool::toCp437(entry.payee).bytes.starts_with(kEndMarkerText)) {
      problems.bad(entry.line,
                   "payee " + inQuotes(entry.payee) + " begins with \"||||||||\", the register's end marker");
      continue;
    }
    p.date = storedDateOf(entry);
    p.payee = storedPayeeOf(entry);
    p.entry = std::move(entry);
    kept.push_back(std::move(p));
  }
  if (kept.empty() && !old && !(nothingGiven && choices.emptyIsRegister)) {
    throw tool::ToolFailure(name + ": no transactions to import");
  }

  EntryRefs all;
  all.reserve(kept.size());
  for (const Pending& p : kept) all.emplace_back(p.entry);
  AccountPlan accounts;
  accounts.plan(all, support.accountList, name, notices);
  for (Pending& p : kept) p.account = accounts.accountOf(p.entry);

  // An append: the transactions the register holds already are counted off.
  ImportPlan plan;
  std::vector<Pending> added;
  if (old) {
    RegisterCounts counts(*old, kept);
    for (Pending& p : kept) {
      const std::string& check = p.entry.checkNumber;
      const std::optional<long double> number =
          isCheckNumber(check) ? std::optional<long double>(encodeCheckNumber(p.account, check)) : std::nullopt;
      if (counts.take(p, number)) {
        if (static_cast<std::size_t>(plan.alreadyThere++) < Notices::kNamed) {
          plan.firstAlreadyThere.push_back(namedLine(p.entry.line, p.payee));
        }
        continue;
      }
      added.push_back(std::move(p));
    }
    // The new records in date order (the stored date's, as the reports sort them).
    std::stable_sort(added.begin(), added.end(), [](const Pending& a, const Pending& b) { return a.date < b.date; });
  } else {
    added = std::move(kept);
  }
  const std::size_t oldRecords = old ? old->markerAt / kCheckRecordLength : 0;
  if (oldRecords + added.size() > static_cast<std::size_t>(kMostRecords)) {
    if (!old) {
      throw tool::lineFailure(name, added[kMostRecords].entry.line,
                              "more than 32,766 transactions; a register holds 32,766 and its end marker");
    }
    throw tool::ToolFailure(registerKey + ".LBD holds " + std::to_string(oldRecords) + " records and " +
                            std::to_string(added.size()) + " more would make " +
                            std::to_string(oldRecords + added.size()) +
                            "; a register holds 32,766 and its end marker, so nothing is written");
  }

  std::set<int> codesInUse;
  if (old) {
    for (const CheckRecord& r : old->records) codesInUse.insert(r.categoryCode);
  }
  CategoryPlan categories = old ? CategoryPlan(old->categories, codesInUse) : CategoryPlan();
  if (old && choices.history) {
    const PayeeHistory history(*old, added, categories);
    for (Pending& p : added) {
      if (p.source != CategorySource::None) continue;
      if (const auto used = history.of(p.payee)) {
        p.source = CategorySource::History;
        p.entry.categoryCode = used->first;
        if (p.entry.group.empty()) p.entry.group = tool::fieldText(used->second);
      }
    }
  }
  EntryRefs addedEntries;
  addedEntries.reserve(added.size());
  for (const Pending& p : added) addedEntries.emplace_back(p.entry);
  categories.plan(addedEntries, name);
  Descriptions descriptions(support.specialDescriptions);

  plan.registerBytes.reserve((oldRecords + added.size() + 1) * kCheckRecordLength);
  if (old) plan.registerBytes.append(old->bytes, 0, old->markerAt);
  std::map<int, long long> nextCheck = assignedChecksAfter(old);
  std::optional<tool::CalendarDate> first, earliest, latest;
  int firstLine = 0;
  for (const Pending& p : added) {
    const ImportEntry& entry = p.entry;
    CheckRecord r;
    const int account = p.account;
    std::string check = entry.checkNumber;
    if (!isCheckNumber(check)) {
      auto [at, fresh] = nextCheck.emplace(account, kFirstAssignedCheck);
      (void)fresh;
      std::string given = check.empty() ? "" : inQuotes(check) + " ";
      check = std::to_string(at->second++);
      given.append("as ").append(check);
      if (old) {
        notices.add("transaction without a check number numbered after the register's",
                    "transactions without a check number numbered after the register's", entry.line, given);
      } else {
        notices.add("transaction without a check number numbered from 900001",
                    "transactions without a check number numbered from 900001", entry.line, given);
      }
    }
    r.accountCheckNumber = encodeCheckNumber(account, check);
    if (entry.date) {
      r.date = storedDate(*entry.date);
      if (!first) {
        first = entry.date;
        firstLine = entry.line;
      } else if (entry.date->year / 100 != first->year / 100) {
        notices.add("date in another century than line " + std::to_string(firstLine) +
                        ", whose two-digit years sort out of order",
                    "dates in another century than line " + std::to_string(firstLine) +
                        ", whose two-digit years sort out of order",
                    entry.line, std::to_string(entry.date->year));
      }
      if (!earliest || *entry.date < *earliest) earliest = entry.date;
      if (!latest || *entry.date > *latest) latest = entry.date;
    } else {
      r.date = tool::toCp437(entry.storedDate).bytes;
    }
    r.payeeName = fitted(entry.payee, kPayeeWidth, entry.line, "payee name cut to 19 characters",
                         "payee names cut to 19 characters", notices);
    r.groupCode = fitted(entry.group, kGroupWidth, entry.line, "group cut to 6 characters",
                         "groups cut to 6 characters", notices);
    r.amount = entry.cents.dollars();
    r.categoryCode = categories.codeOf(entry);
    const std::string memo = fitted(entry.memo, kSpecialDescriptionRecordLength, entry.line,
                                    "memo cut to 64 characters", "memos cut to 64 characters", notices);
    r.specialDescriptionNumber = descriptions.numberOf(memo, entry.line, name);
    const auto bytes = r.encode();
    plan.registerBytes.append(bytes.begin(), bytes.end());

    const CategorySource source = p.source;
    ++plan.bySource[static_cast<std::size_t>(source)];
    if (source == CategorySource::None && plan.firstUncategorized.size() < Notices::kNamed) {
      plan.firstUncategorized.push_back(namedLine(entry.line, r.payeeName));
    }
    ++plan.added;
    if (choices.listWritten) {
      plan.written.push_back({.line = entry.line,
                              .date = r.date,
                              .check = check,
                              .payee = r.payeeName,
                              .cents = entry.cents.count,
                              .category = categories.nameOf(r.categoryCode),
                              .source = source});
    }
  }
  if (!old && !added.empty()) {
    const std::int16_t firstCode = categories.codeOf(added.front().entry);
    if (firstCode < 1 || firstCode > 75) {
      throw tool::lineFailure(name, added.front().entry.line,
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
  plan.records = static_cast<int>(oldRecords + added.size());

  if (categories.changed()) plan.categoryText = categories.fileText();
  if (accounts.changed()) plan.accountList = accounts.fileBytes();
  plan.specialDescriptions = descriptions.file();
  if (earliest && old) {
    plan.fileDate = fileDateWidened(support.fileDate, registerKey, *earliest, *latest, notices);
  } else if (earliest) {
    plan.fileDate = fileDateWithPeriod(support.fileDate, registerKey, typedPeriodDate(*earliest),
                                       typedPeriodDate(*latest), notices);
  } else if (!added.empty() && !old) {
    notices.say("no transaction has a calendar date, so FILEDATE gets no period; the reports will ask for one");
  }
  return plan;
}

}  // namespace lb::importing
