// The bank accounts of an import: an ACCTLST record for each, an existing one reused by its code.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "import/inputs/import_entry.h"
#include "import/plan/notices.h"

namespace lb::importing {

class AccountPlan {
 public:
  // The entry's account as its record refers to it until the accounts are numbered.
  std::uint16_t refOf(const ImportEntry& entry);
  // `acctlst` is the file's bytes as they are. Each account of the input gets a code: the
  // one the input gives, or the first two letters or digits of its name's last ":" part
  // (made unique among the input's accounts by a digit in place of the second). An account
  // whose code ACCTLST lists in records 1 to 9 is that record's account; the others get
  // the records after the file's last, the number the input gives when that one is free.
  // A tenth account is a ToolFailure.
  void assign(const std::string& acctlst, const std::string& inputName, Notices& notices);
  int digitOf(std::uint16_t ref) const { return digits_[ref]; }
  // The file's bytes followed by the new records (blank records fill a gap); the old
  // bytes when no account is new.
  const std::string& fileBytes() const { return bytes_; }
  bool changed() const { return changed_; }

 private:
  // An account as the input gives it.
  struct Met {
    std::string code;  // as given (UTF-8); empty: made from the name
    std::string name;
    std::optional<int> digit;  // the account number given
    int line;                  // where it first appears
  };
  // The numbers given out so far, while the accounts are numbered.
  struct Numbering {
    std::map<std::string, int> listed;  // ACCTLST's codes to their records, 1 to 9
    int oldRecords = 0;
    std::set<int> assigned;
    int next = 1;
  };
  std::string keyOf(const Met& met) const;
  void makeCodes();
  int numberOf(const Met& met, const std::string& key, Numbering& n, const std::string& inputName);
  void addRecord(const Met& met, const std::string& key, int digit, Notices& notices);

  std::vector<Met> met_;
  std::unordered_map<std::string, std::uint16_t> refs_;
  std::string key_;
  std::vector<int> digits_;  // by ref
  std::map<std::string, int> digitByKey_;
  std::map<std::string, std::string> codeByName_;
  std::string bytes_;
  bool changed_ = false;
};

}  // namespace lb::importing
