// The bank accounts of an import: an ACCTLST record for each, an existing one reused by its code.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "import/inputs/import_entry.h"
#include "import/plan/entry_refs.h"
#include "import/plan/notices.h"

namespace lb::importing {

class AccountPlan {
 public:
  // `acctlst` is the file's bytes as they are. Each account of the input gets a code: the
  // one the input gives, or the first two letters or digits of its name's last ":" part
  // (made unique among the input's accounts by a digit in place of the second). An account
  // whose code ACCTLST lists in records 1 to 9 is that record's account; the others get
  // the records after the file's last, the number the input gives when that one is free.
  // A tenth account is a ToolFailure.
  void plan(const EntryRefs& entries, const std::string& acctlst, const std::string& inputName, Notices& notices);
  int accountOf(const ImportEntry& entry) const;
  // The file's bytes followed by the new records (blank records fill a gap); the old
  // bytes when no account is new.
  std::string fileBytes() const { return bytes_; }
  bool changed() const { return changed_; }

 private:
  std::string keyOf(const ImportEntry& entry) const;
  std::map<std::string, int> digitByKey_;
  std::map<std::string, std::string> codeByName_;
  std::string bytes_;
  bool changed_ = false;
};

}  // namespace lb::importing
