// Accounts of the input matched to ACCTLST records or added after them.
#include "import/plan/account_plan.h"

#include "shared/data/support_files.h"
#include "shared/tool/cp437_text.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

// Turns the accounts an import meets into numbers 1 to 9 and into ACCTLST bytes. While the input
// is read, refOf gives each distinct account a ref, its index in met_. Then assign settles a
// two-character code for each, finds or makes its record, and fills digits_ so that digitOf can
// answer by ref. assign must therefore come after the last refOf and before digitOf or fileBytes.
// Refs whose codes come out equal share one number.
constexpr int kMostAccounts = 9;

std::string trimmedField(const std::string& text) {
  std::string out;
  // NUL bytes count as padding just as blanks do, so they are turned into blanks before both ends
  // are trimmed.
  for (char c : text) out += (c == '\0') ? ' ' : c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  while (!out.empty() && out.front() == ' ') out.erase(0, 1);
  return out;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The first two letters or digits of the name's last ":" part, upper case.
std::string codeFromName(const std::string& name) {
  // Bytes that are not ASCII letters or digits are passed over. "Assets:Checking" gives "CH",
  // "Bank:7" gives "7C", and a part with no usable character gives "AC".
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

// ACCTLST's codes in records 1 to 9, to their records.
std::map<std::string, int> listedCodes(const std::string& acctlst, int oldRecords) {
  std::map<std::string, int> listed;
  // Since oldRecords counts a partial record too, each start lies inside the string and substr
  // cannot throw.
  for (int n = 1; n <= kMostAccounts && n <= oldRecords; ++n) {
    const std::string record =
        acctlst.substr(static_cast<std::size_t>(n - 1) * kAccountRecordLength, kAccountRecordLength);
    const AccountRecord account = AccountRecord::decode(std::vector<std::uint8_t>(record.begin(), record.end()));
    const std::string code = trimmedField(account.accountCode);
    // emplace keeps the first record when two carry the same code.
    if (!code.empty()) listed.emplace(code, n);
  }
  return listed;
}

std::string givenCode(std::string_view code) { return tool::toCp437(code).bytes.substr(0, 2); }

}  // namespace

std::uint16_t AccountPlan::refOf(const ImportEntry& entry) {
  // The separators keep code, name and digit apart, so that "AB" with "C" is not the key of "A"
  // with "BC".
  key_.assign(entry.accountCode).append(1, '\x1f').append(entry.accountName).append(1, '\x1f');
  key_.append(1, entry.accountDigit ? static_cast<char>('0' + *entry.accountDigit) : '-');
  // The ref is the size of met_ before the push below, so it is that element's index. The two must
  // grow together.
  const auto [at, fresh] = refs_.try_emplace(key_, static_cast<std::uint16_t>(met_.size()));
  if (fresh) {
    met_.push_back({.code = std::string(entry.accountCode),
                    .name = std::string(entry.accountName),
                    .digit = entry.accountDigit,
                    .line = entry.line});
  }
  return at->second;
}

std::string AccountPlan::keyOf(const Met& met) const {
  // A name without a code is looked up in what makeCodes stored; at() throws if makeCodes has not
  // run.
  if (!met.code.empty()) return givenCode(met.code);
  return codeByName_.at(met.name);
}

// Codes for the accounts named without one, unique among the input's accounts.
void AccountPlan::makeCodes() {
  // Codes the input gives are reserved first, wherever they appear, so a made code does not take
  // one that comes later.
  std::set<std::string> codesTaken;
  for (const Met& met : met_) {
    if (!met.code.empty()) codesTaken.insert(givenCode(met.code));
  }
  for (const Met& met : met_) {
    if (!met.code.empty() || codeByName_.contains(met.name)) continue;
    std::string code = codeFromName(met.name);
    // With "CH" taken, a second "CH" becomes "C2", then "C3" if that is taken too.
    for (char digit = '2'; codesTaken.contains(code) && digit <= '9'; ++digit) code[1] = digit;
    codesTaken.insert(code);
    codeByName_.emplace(met.name, code);
  }
}

// The record of an account not met before: ACCTLST's of its code, the number the input
// gives when it is after the old records and free, else the next free one.
int AccountPlan::numberOf(const Met& met, const std::string& key, Numbering& n, const std::string& inputName) {
  if (const auto found = n.listed.find(key); found != n.listed.end()) return found->second;
  int digit = 0;
  // With 3 old records, a first account giving 5 gets 5; two more without numbers get 4 and then
  // 6, as 5 is assigned.
  if (met.digit && *met.digit > n.oldRecords && !n.assigned.contains(*met.digit)) {
    digit = *met.digit;
  } else {
    while (n.assigned.contains(n.next)) ++n.next;
    digit = n.next;
  }
  // A number above 9 given by the input ends here as well, not only a count that has run past 9.
  if (digit > kMostAccounts) {
    throw tool::lineFailure(
        inputName, met.line,
        "a tenth account \"" + (met.name.empty() ? key : met.name) +
            "\": a register's accounts are 1 to 9 (ACCTLST records in use: " + std::to_string(n.oldRecords) + ")");
  }
  return digit;
}

void AccountPlan::addRecord(const Met& met, const std::string& key, int digit, Notices& notices) {
  const tool::Cp437Text name = tool::toCp437(met.name);
  if (name.bytes.size() > 20) {
    notices.add("account name cut to 20 characters", "account names cut to 20 characters", met.line,
                "\"" + met.name + "\"");
  }
  const std::size_t at = static_cast<std::size_t>(digit - 1) * kAccountRecordLength;
  // A number past the end leaves blank records in between; an account that later gets one of those
  // numbers overwrites the blanks in place.
  if (bytes_.size() < at + kAccountRecordLength) bytes_.resize(at + kAccountRecordLength, ' ');
  const std::vector<std::uint8_t> record = AccountRecord{key, name.bytes}.encode();
  bytes_.replace(at, kAccountRecordLength, std::string(record.begin(), record.end()));
  changed_ = true;
}

void AccountPlan::assign(const std::string& acctlst, const std::string& inputName, Notices& notices) {
  bytes_ = acctlst;
  Numbering n;
  // Rounded up, so a partial last record counts as one: two and a half records make 3, and new
  // ones start at 4.
  n.oldRecords = static_cast<int>((acctlst.size() + kAccountRecordLength - 1) / kAccountRecordLength);
  n.listed = listedCodes(acctlst, n.oldRecords);
  n.next = n.oldRecords + 1;
  makeCodes();
  // A partial last record is padded, so that the new ones follow it whole.
  bytes_.resize(static_cast<std::size_t>(n.oldRecords) * kAccountRecordLength, ' ');
  for (const Met& met : met_) {
    const std::string key = keyOf(met);
    // The first account with a key decides the record's name and number; later ones with that key
    // only share it.
    if (digitByKey_.contains(key)) continue;
    const int digit = numberOf(met, key, n, inputName);
    n.assigned.insert(digit);
    digitByKey_.emplace(key, digit);
    if (!n.listed.contains(key)) addRecord(met, key, digit, notices);
  }
  digits_.reserve(met_.size());
  for (const Met& met : met_) digits_.push_back(digitByKey_.at(keyOf(met)));
}

}  // namespace lb::importing
