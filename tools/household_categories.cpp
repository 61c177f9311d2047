// The household's 71 expense categories and the category file (.CDE) made from them.
#include "tools/household_categories.h"

namespace lb::demo {

namespace {

// Keeps the category texts in one table and turns them into the category file. A row's place is
// its code: the first row is code 1, so the rows must stand in the order of the Category enum. A
// row moved without its enumerator would put another label on the payments of that code, and the
// compile-time check below would not notice, as it looks at labels and names but not at order.
constexpr std::array<HouseholdCategory, kCategoryCount> kTable = {{
    {"MORTGAGE", "HOME MORTGAGE PAYMENT", "INTEREST IS DEDUCTIBLE"},
    {"RENT", "RENT PAYMENT", ""},
    {"PROP TAX", "PROPERTY TAXES", "DEDUCTIBLE"},
    {"HOME INS", "HOMEOWNERS INSURANCE", ""},
    {"REPAIRS", "HOME REPAIRS AND UPKEEP", "KEEP RECEIPTS"},
    {"FURNITURE", "FURNITURE AND APPLIANCES", ""},
    {"YARD", "YARD AND GARDEN", ""},
    {"ELECTRIC", "ELECTRIC SERVICE", "UTILITY"},
    {"GAS HEAT", "NATURAL GAS AND HEATING", "UTILITY"},
    {"WATER", "WATER AND SEWER", "UTILITY"},
    {"TRASH", "TRASH COLLECTION", "UTILITY"},
    {"TELEPHONE", "TELEPHONE SERVICE", "UTILITY"},
    {"INTERNET", "INTERNET AND CABLE TV", "UTILITY"},
    {"GROCERY", "GROCERIES", ""},
    {"DINING OUT", "RESTAURANTS AND TAKE-OUT", ""},
    {"HOUSEHOLD", "HOUSEHOLD SUPPLIES", ""},
    {"CLOTHING", "CLOTHING AND SHOES", ""},
    {"LAUNDRY", "LAUNDRY AND DRY CLEANING", ""},
    {"HAIRCUTS", "HAIRCUTS AND PERSONAL CARE", ""},
    {"CAR PAYMNT", "AUTOMOBILE LOAN PAYMENT", ""},
    {"GASOLINE", "GASOLINE AND OIL", ""},
    {"CAR REPAIR", "AUTOMOBILE REPAIRS", ""},
    {"CAR INS", "AUTOMOBILE INSURANCE", ""},
    {"CAR LICENS", "LICENSE AND REGISTRATION", ""},
    {"PARKING", "PARKING AND TOLLS", ""},
    {"BUS FARE", "BUS AND TRAIN FARES", ""},
    {"DOCTOR", "DOCTORS AND CLINICS", "MEDICAL"},
    {"DENTIST", "DENTAL CARE", "MEDICAL"},
    {"PHARMACY", "PRESCRIPTIONS AND DRUGS", "MEDICAL"},
    {"EYE CARE", "EYE CARE AND GLASSES", "MEDICAL"},
    {"HEALTH INS", "HEALTH INSURANCE PREMIUMS", "MEDICAL"},
    {"LIFE INS", "LIFE INSURANCE PREMIUMS", ""},
    {"CHURCH", "CHURCH CONTRIBUTIONS", "DEDUCTIBLE"},
    {"CHARITY", "CHARITABLE DONATIONS", "DEDUCTIBLE"},
    {"GIFTS", "GIFTS", ""},
    {"CHRISTMAS", "CHRISTMAS AND HOLIDAYS", ""},
    {"CHILD CARE", "CHILD CARE AND SITTERS", ""},
    {"SCHOOL", "SCHOOL TUITION AND FEES", ""},
    {"BOOKS", "BOOKS AND SCHOOL SUPPLIES", ""},
    {"ALLOWANCE", "CHILDRENS ALLOWANCES", ""},
    {"LESSONS", "MUSIC AND SPORTS LESSONS", ""},
    {"PET CARE", "PETS AND VETERINARIAN", ""},
    {"ENTERTAIN", "MOVIES AND ENTERTAINMENT", ""},
    {"VACATION", "VACATIONS AND TRAVEL", ""},
    {"HOBBIES", "HOBBIES AND CRAFTS", ""},
    {"SPORTS", "SPORTS AND RECREATION", ""},
    {"SUBSCRIBE", "MAGAZINES AND NEWSPAPERS", ""},
    {"DUES", "CLUB AND UNION DUES", ""},
    {"POSTAGE", "POSTAGE AND SHIPPING", ""},
    {"BANK FEES", "BANK SERVICE CHARGES", ""},
    {"CREDIT CRD", "CREDIT CARD PAYMENTS", ""},
    {"LOAN", "PERSONAL LOAN PAYMENTS", ""},
    {"INCOME TAX", "FEDERAL INCOME TAX", "TAXES"},
    {"STATE TAX", "STATE INCOME TAX", "TAXES"},
    {"TAX PREP", "TAX PREPARATION", "DEDUCTIBLE"},
    {"LEGAL", "LEGAL AND PROFESSIONAL FEES", ""},
    {"TO SAVINGS", "TRANSFER TO SAVINGS", "TRANSFER"},
    {"INVESTMENT", "INVESTMENTS", ""},
    {"RETIREMENT", "RETIREMENT ACCOUNT", ""},
    {"COMPUTER", "COMPUTER AND SOFTWARE", ""},
    {"OFFICE", "OFFICE SUPPLIES", ""},
    {"TOOLS", "TOOLS AND HARDWARE", ""},
    {"ELDER CARE", "CARE OF PARENTS", ""},
    {"CASH", "CASH WITHDRAWALS", ""},
    {"MISC", "MISCELLANEOUS", ""},
    {"SALARY", "SALARY AND WAGES", "DEPOSITS"},
    {"INTEREST", "INTEREST EARNED", "DEPOSITS"},
    {"REFUNDS", "REFUNDS AND REBATES", "DEPOSITS"},
    {"OTHER INC", "OTHER INCOME", "DEPOSITS"},
    {"FROM CHECK", "TRANSFER FROM CHECKING", "TRANSFER"},
    {"ADJUSTMENT", "BALANCE ADJUSTMENTS", ""},
}};

// Every entry is filled in and every label fits the check line's short label.
constexpr bool everyLabelFits() {
  for (const HouseholdCategory& category : kTable) {
    // A row missing from the initializer still exists in the array, with empty texts, so the test
    // for an empty label also catches a table of fewer than 71 rows; one row too many does not
    // compile at all. Labels may use all 10 characters, as CAR PAYMNT and CREDIT CRD do, and the
    // note may be blank.
    if (category.label.empty() || category.label.size() > 10 || category.name.empty()) return false;
  }
  return true;
}
static_assert(everyLabelFits());

}  // namespace

// The extern declaration in the header lets other files see this constant; a const at namespace
// scope would otherwise be local to this file. Its value comes from a constexpr table, so it is
// ready before any start-up code that reads it.
const std::array<HouseholdCategory, kCategoryCount> kHouseholdCategories = kTable;

std::string categoryFileText() {
  std::string text;
  for (const HouseholdCategory& category : kHouseholdCategories) {
    for (std::string_view line : {category.label, category.name, category.note}) {
      text.append(line);
      text.append("\r\n");
    }
  }
  return text;
}

}  // namespace lb::demo
