// One record of a register with everything an exported file says about it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared/data/category_table.h"
#include "shared/data/check_record.h"
#include "shared/data/support_files.h"
#include "shared/tool/calendar_date.h"

namespace lb::exporting {

// The texts records refer to, in UTF-8 through fieldText, each worked out once: the
// category file's names (all empty when it could not be read), the ACCTLST records 1 to 9
// and the SPCDESC records, as read from the files (a record past the end of its file is
// all zero bytes, as the reports read it, and so shows as empty).
struct SupportTexts {
  std::array<std::string, 72> categoryNames{};  // [code]; [0] stays empty
  std::array<std::string, 10> accountCodes{};   // [account digit]; [0] stays empty
  std::array<std::string, 10> accountNames{};
  std::vector<std::string> descriptions;  // [n - 1]: SPCDESC record n

  void setCategories(const CategoryTable& table);
  void setAccount(int account, const AccountRecord& record);
  void addDescription(const SpecialDescriptionRecord& record);

  // Empty for a code outside 1 to 71 and a number that names no SPCDESC record.
  const std::string& categoryName(int code) const;
  const std::string& description(int number) const;
};

enum class EntryKind { Check, Deposit, Rejected };

struct ExportEntry {
  std::int32_t recordNumber = 0;  // in the register, from 1
  CheckRecord record;
  EntryKind kind = EntryKind::Rejected;
  std::optional<CheckNumber> check;        // set for checks and deposits
  std::optional<tool::CalendarDate> date;  // none when the stored date is not a date
  const SupportTexts* texts = nullptr;     // outlives the entry

  const std::string& categoryName() const { return texts->categoryName(record.categoryCode); }
  const std::string& description() const { return texts->description(record.specialDescriptionNumber); }
  // The ACCTLST code and name of the account digit; empty for a rejected record.
  const std::string& accountCode() const {
    return texts->accountCodes[check ? static_cast<std::size_t>(check->account) : 0];
  }
  const std::string& accountName() const {
    return texts->accountNames[check ? static_cast<std::size_t>(check->account) : 0];
  }
};

// A record read at `recordNumber`: a check (amount 0 or more) or a deposit when
// decodeCheckNumber accepts it, else rejected as the reports reject it. The entry refers
// to `texts`, which must outlive it.
ExportEntry describeEntry(std::int32_t recordNumber, const CheckRecord& record, const SupportTexts& texts,
                          int firstYear);
// The same for the record already in `entry`.
void describeEntry(std::int32_t recordNumber, const SupportTexts& texts, int firstYear, ExportEntry& entry);

}  // namespace lb::exporting
