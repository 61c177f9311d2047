// The household's 71 expense categories and the category file (.CDE) made from them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lb::demo {

// Category codes in the order of the category file; the codes 1 to 71.
enum Category : std::int16_t {
  Mortgage = 1,
  Rent,
  PropertyTax,
  HomeInsurance,
  HomeRepairs,
  Furniture,
  Yard,
  Electric,
  GasHeat,
  Water,
  Trash,
  Telephone,
  Internet,
  Grocery,
  DiningOut,
  Household,
  Clothing,
  Laundry,
  PersonalCare,
  CarPayment,
  Gasoline,
  CarRepair,
  CarInsurance,
  CarLicense,
  Parking,
  BusFare,
  Doctor,
  Dentist,
  Pharmacy,
  EyeCare,
  HealthInsurance,
  LifeInsurance,
  Church,
  Charity,
  Gifts,
  Christmas,
  ChildCare,
  School,
  Books,
  Allowance,
  Lessons,
  PetCare,
  Entertainment,
  Vacation,
  Hobbies,
  Sports,
  Subscriptions,
  ClubDues,
  Postage,
  BankFees,
  CreditCard,
  LoanPayment,
  IncomeTax,
  StateTax,
  TaxPreparation,
  Legal,
  ToSavings,
  Investment,
  Retirement,
  Computer,
  OfficeSupplies,
  Tools,
  ElderCare,
  Cash,
  Miscellaneous,
  Salary,
  Interest,
  Refunds,
  OtherIncome,
  FromChecking,
  Adjustment,
};

inline constexpr int kCategoryCount = 71;
static_assert(Adjustment == kCategoryCount);

// The three lines of one category file entry.
struct HouseholdCategory {
  std::string_view label;  // short label printed in the check lines
  std::string_view name;   // the category report's heading
  std::string_view note;   // read by nothing; may be blank
};

extern const std::array<HouseholdCategory, kCategoryCount> kHouseholdCategories;

// The category file: 71 entries of three lines, each line ended by CR LF.
std::string categoryFileText();

}  // namespace lb::demo
