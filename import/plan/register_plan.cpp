// The register, its category file and the support records planned from the transactions.
#include "import/plan/register_plan.h"

#include <map>
#include <string_view>

#include "import/inputs/date_text.h"
#include "import/plan/account_plan.h"
#include "import/plan/category_plan.h"
#include "platform/memory_random_file.h"
#include "shared/data/check_record.h"
#include "shared/data/file_date.h"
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
bool isCheckNumber(const std::string& text) {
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
bool checkNumberPrints(const std::string& number) {
  const std::size_t point = number.find('.');
  const std::string whole = number.substr(0, point);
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
    notices.add(one, many, line, inQuotes(converted.bytes.substr(0, width) + "|" + converted.bytes.substr(width)));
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
                search.record.startDate + " to " + search.record.endDate +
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
  std::int16_t numberOf(const std::string& text, int line, const std::string& inputName) {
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

}  // namespace

ImportPlan planImport(std::vector<ImportEntry> entries, const SupportBytes& support, const std::string& registerKey,
                      LineProblems& problems, Notices& notices) {
  const std::string& name = problems.inputName();
  // Lines the register cannot hold at all go first, so that nothing is planned for them.
  std::vector<ImportEntry> kept;
  for (ImportEntry& entry : entries) {
    if (!amountFits(entry.cents.dollars())) {
      problems.bad(entry.line, "amount " + centsText(entry.cents) +
                                   " is wider than the reports' amount field (at most 999,999.99)");
      continue;
    }
    if (isCheckNumber(entry.checkNumber) && !checkNumberPrints(entry.checkNumber)) {
      problems.bad(entry.line, "check number " + inQuotes(entry.checkNumber) +
                                   " is not a whole number from 1 to 999,999, which the reports print; mend it, or "
                                   "leave it out and lbimport numbers the transaction from 900001");
      continue;
    }
    if (tool::toCp437(entry.payee).bytes.starts_with(kEndMarkerText)) {
      problems.bad(entry.line,
                   "payee " + inQuotes(entry.payee) + " begins with \"||||||||\", the register's end marker");
      continue;
    }
    kept.push_back(std::move(entry));
  }
  if (kept.empty()) throw tool::ToolFailure(name + ": no transactions to import");
  if (kept.size() > static_cast<std::size_t>(kMostRecords)) {
    throw tool::lineFailure(name, kept[kMostRecords].line,
                            "more than 32,766 transactions; a register holds 32,766 and its end marker");
  }

  CategoryPlan categories;
  categories.plan(kept, name, notices);
  AccountPlan accounts;
  accounts.plan(kept, support.accountList, name, notices);
  Descriptions descriptions(support.specialDescriptions);

  ImportPlan plan;
  plan.registerBytes.reserve((kept.size() + 1) * kCheckRecordLength);
  std::map<int, long long> nextCheck;  // account to the next assigned check number
  std::optional<tool::CalendarDate> first, earliest, latest;
  int firstLine = 0;
  for (const ImportEntry& entry : kept) {
    CheckRecord r;
    const int account = accounts.accountOf(entry);
    std::string check = entry.checkNumber;
    if (!isCheckNumber(check)) {
      auto [at, fresh] = nextCheck.emplace(account, kFirstAssignedCheck);
      (void)fresh;
      std::string given = check.empty() ? "" : inQuotes(check) + " ";
      check = std::to_string(at->second++);
      given.append("as ").append(check);
      notices.add("transaction without a check number numbered from 900001",
                  "transactions without a check number numbered from 900001", entry.line, given);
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
  }
  const std::int16_t firstCode = categories.codeOf(kept.front());
  if (firstCode < 1 || firstCode > 75) {
    throw tool::lineFailure(name, kept.front().line,
                            "the first record's category code " + std::to_string(firstCode) +
                                " is not 1 to 75, so the reports would not take the file for a register");
  }
  const auto markerBytes = endMarkerRecord().encode();
  plan.registerBytes.append(markerBytes.begin(), markerBytes.end());
  plan.records = static_cast<int>(kept.size());

  plan.categoryText = categories.fileText();
  if (accounts.changed()) plan.accountList = accounts.fileBytes();
  plan.specialDescriptions = descriptions.file();
  if (earliest) {
    plan.fileDate = fileDateWithPeriod(support.fileDate, registerKey, typedPeriodDate(*earliest),
                                       typedPeriodDate(*latest), notices);
  } else {
    notices.say("no transaction has a calendar date, so FILEDATE gets no period; the reports will ask for one");
  }
  return plan;
}

}  // namespace lb::importing
