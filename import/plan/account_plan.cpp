// Accounts of the input matched to ACCTLST records or added after them.
#include "import/plan/account_plan.h"

#include <set>

#include "shared/data/support_files.h"
#include "shared/tool/cp437_text.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

constexpr int kMostAccounts = 9;

std::string trimmedField(const std::string& text) {
  std::string out;
  for (char c : text) out += (c == '\0') ? ' ' : c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  while (!out.empty() && out.front() == ' ') out.erase(0, 1);
  return out;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The first two letters or digits of the name's last ":" part, upper case.
std::string codeFromName(const std::string& name) {
  const std::size_t colon = name.rfind(':');
  const std::string part = colon == std::string::npos ? name : name.substr(colon + 1);
  std::string code;
  for (char c : part) {
    if (code.size() < 2 && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
      code += upper(c);
  }
  while (code.size() < 2) code += code.empty() ? 'A' : 'C';
  return code;
}

}  // namespace

std::string AccountPlan::keyOf(const ImportEntry& entry) const {
  if (!entry.accountCode.empty()) return tool::toCp437(entry.accountCode).bytes.substr(0, 2);
  return codeByName_.at(entry.accountName);
}

void AccountPlan::plan(const EntryRefs& entries, const std::string& acctlst, const std::string& inputName,
                       Notices& notices) {
  bytes_ = acctlst;
  const int oldRecords = static_cast<int>((acctlst.size() + kAccountRecordLength - 1) / kAccountRecordLength);
  std::map<std::string, int> listed;  // code to record, records 1 to 9
  for (int n = 1; n <= kMostAccounts && n <= oldRecords; ++n) {
    const std::size_t at = static_cast<std::size_t>(n - 1) * kAccountRecordLength;
    const std::string record = acctlst.substr(at, kAccountRecordLength);
    const AccountRecord account = AccountRecord::decode(std::vector<std::uint8_t>(record.begin(), record.end()));
    const std::string code = trimmedField(account.accountCode);
    if (!code.empty()) listed.emplace(code, n);
  }
  // Codes for the accounts named without one, unique among the input's accounts.
  std::set<std::string> codesGiven;
  for (const ImportEntry& entry : entries) {
    if (!entry.accountCode.empty()) codesGiven.insert(tool::toCp437(entry.accountCode).bytes.substr(0, 2));
  }
  std::set<std::string> codesTaken = codesGiven;
  for (const ImportEntry& entry : entries) {
    if (!entry.accountCode.empty() || codeByName_.contains(entry.accountName)) continue;
    std::string code = codeFromName(entry.accountName);
    for (char digit = '2'; codesTaken.contains(code) && digit <= '9'; ++digit) code[1] = digit;
    codesTaken.insert(code);
    codeByName_.emplace(entry.accountName, code);
  }
  if (static_cast<int>(bytes_.size()) % static_cast<int>(kAccountRecordLength) != 0) {
    bytes_.resize(static_cast<std::size_t>(oldRecords) * kAccountRecordLength, ' ');
  }
  std::set<int> assigned;
  int next = oldRecords + 1;
  for (const ImportEntry& entry : entries) {
    const std::string key = keyOf(entry);
    if (digitByKey_.contains(key)) continue;
    if (const auto found = listed.find(key); found != listed.end()) {
      digitByKey_.emplace(key, found->second);
      assigned.insert(found->second);
      continue;
    }
    int digit = 0;
    if (entry.accountDigit && *entry.accountDigit > oldRecords && !assigned.contains(*entry.accountDigit)) {
      digit = *entry.accountDigit;
    } else {
      while (assigned.contains(next)) ++next;
      digit = next;
    }
    if (digit > kMostAccounts) {
      throw tool::lineFailure(
          inputName, entry.line,
          "a tenth account \"" + (entry.accountName.empty() ? key : entry.accountName) +
              "\": a register's accounts are 1 to 9 (ACCTLST records in use: " + std::to_string(oldRecords) + ")");
    }
    assigned.insert(digit);
    digitByKey_.emplace(key, digit);
    const tool::Cp437Text name = tool::toCp437(entry.accountName);
    if (name.bytes.size() > 20) {
      notices.add("account name cut to 20 characters", "account names cut to 20 characters", entry.line,
                  "\"" + entry.accountName + "\"");
    }
    const std::size_t at = static_cast<std::size_t>(digit - 1) * kAccountRecordLength;
    if (bytes_.size() < at + kAccountRecordLength) bytes_.resize(at + kAccountRecordLength, ' ');
    const std::vector<std::uint8_t> record = AccountRecord{key, name.bytes}.encode();
    bytes_.replace(at, kAccountRecordLength, std::string(record.begin(), record.end()));
    changed_ = true;
  }
}

int AccountPlan::accountOf(const ImportEntry& entry) const { return digitByKey_.at(keyOf(entry)); }

}  // namespace lb::importing
