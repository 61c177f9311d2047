// The household's payees: who is paid (or pays in), how often, how much and in which account.
#include "tools/household_payees.h"

#include <array>
#include <initializer_list>

namespace lb::demo {

namespace {

// Describes the household's money as a table of rules fixed at compile time, each saying who is
// paid or pays in, in which months, and for what amount and category. monthsOf joins single months
// into the set a rule stores, and the named sets below serve rules that share a pattern.
// everyRuleFits then checks the finished table during the build, and householdPayees hands out a
// view of it. Nothing here picks dates or amounts; that is left to the code that reads the rules.
constexpr std::uint16_t monthsOf(std::initializer_list<int> months) {
  std::uint16_t set = 0;
  // Joining with OR makes the order of the months irrelevant and a repeated month harmless. The
  // cast is there because | works on int and the set is 16 bits wide. An empty list gives 0, which
  // everyRuleFits refuses.
  for (int month : months) set = static_cast<std::uint16_t>(set | inMonth(month));
  return set;
}

// Shared by the trash, car insurance and elder care rules, so a change here moves all three.
constexpr std::uint16_t kQuarterly = monthsOf({1, 4, 7, 10});
// Nine months, without June, July and August. The school district's pay and the music lessons both
// use it, so they pause together over the summer.
constexpr std::uint16_t kSchoolYear = monthsOf({1, 2, 3, 4, 5, 9, 10, 11, 12});
// April to September, six months rather than the three of the calendar season; the nursery rule
// uses it.
constexpr std::uint16_t kSummer = monthsOf({4, 5, 6, 7, 8, 9});

// Amounts are in cents, so 412650 is 4,126.50 dollars. Fields must be named in the order PayeeRule
// declares them, or the row does not compile; a field left out takes its default. to_array counts
// the rows, so one can be added without changing a size. A payee may have several rows: COUNTY
// TREASURER has two because only the April payment carries a special description. SAVINGS ACCOUNT
// and FROM CHECKING are the two sides of one transfer, both on day 6 for 25000 cents, and must be
// changed together.
constexpr std::array kPayees = std::to_array<PayeeRule>({
    // Pay and other money coming in.
    {.payee = "ACME TOOL & DIE", .group = "", .category = Salary, .deposit = true, .day = 1,
     .lateDays = 1, .cents = 412650},
    {.payee = "COUNTY SCHOOL DIST", .group = "", .category = Salary, .deposit = true,
     .months = kSchoolYear, .day = 20, .lateDays = 1, .cents = 238417},
    {.payee = "U.S. TREASURY", .group = "TAXES", .category = Refunds, .deposit = true,
     .months = inMonth(5), .day = 12, .lateDays = 6, .cents = 61200},
    {.payee = "GARAGE SALE", .group = "", .category = OtherIncome, .deposit = true,
     .months = inMonth(6), .day = 14, .cents = 14350, .spreadCents = 4000},
    // The house.
    {.payee = "FIRST FEDERAL S&L", .group = "HOME", .category = Mortgage, .day = 1,
     .lateDays = 3, .cents = 118422},
    {.payee = "COUNTY TREASURER", .group = "HOME", .category = PropertyTax,
     .months = inMonth(4), .day = 25, .cents = 143860, .specialDescription = 1},
    {.payee = "COUNTY TREASURER", .group = "HOME", .category = PropertyTax,
     .months = inMonth(10), .day = 25, .cents = 143860},
    {.payee = "STATE MUTUAL INS", .group = "HOME", .category = HomeInsurance,
     .months = inMonth(6), .day = 10, .cents = 86400},
    {.payee = "HANDY HARDWARE", .group = "HOME", .category = HomeRepairs, .percent = 25,
     .cents = 4500, .spreadCents = 3500},
    {.payee = "GREEN THUMB NURSERY", .group = "HOME", .category = Yard, .months = kSummer,
     .percent = 50, .cents = 3800, .spreadCents = 2500},
    {.payee = "HOME FURNISHINGS", .group = "HOME", .category = Furniture,
     .months = inMonth(11), .day = 7, .cents = 64995},
    {.payee = "CITY POWER & LIGHT", .group = "UTIL", .category = Electric, .day = 10,
     .lateDays = 4, .cents = 11200, .spreadCents = 4500},
    {.payee = "NORTHERN GAS CO", .group = "UTIL", .category = GasHeat, .day = 12,
     .lateDays = 4, .cents = 7800, .spreadCents = 5200},
    {.payee = "CITY WATER DEPT", .group = "UTIL", .category = Water,
     .months = monthsOf({2, 4, 6, 8, 10, 12}), .day = 15, .lateDays = 3, .cents = 6450,
     .spreadCents = 1200},
    {.payee = "VALLEY DISPOSAL", .group = "UTIL", .category = Trash, .months = kQuarterly,
     .day = 5, .cents = 8100},
    {.payee = "VALLEY TELEPHONE", .group = "UTIL", .category = Telephone, .day = 18,
     .lateDays = 3, .cents = 6237, .spreadCents = 800},
    {.payee = "CABLEVISION", .group = "UTIL", .category = Internet, .day = 22, .lateDays = 3,
     .cents = 8999},
    // Food and the household.
    {.payee = "HARVEST FOODS", .group = "FOOD", .category = Grocery, .minTimes = 2,
     .maxTimes = 3, .cents = 9800, .spreadCents = 5500},
    {.payee = "CORNER MARKET", .group = "FOOD", .category = Grocery, .percent = 40,
     .cents = 2200, .spreadCents = 1500},
    {.payee = "PIZZA PALACE", .group = "FOOD", .category = DiningOut, .percent = 50,
     .cents = 2650, .spreadCents = 900},
    {.payee = "GOLDEN DRAGON CAFE", .group = "FOOD", .category = DiningOut, .percent = 40,
     .cents = 4800, .spreadCents = 1800},
    {.payee = "VALUE DRUG STORE", .group = "HOME", .category = Household, .percent = 30,
     .cents = 1900, .spreadCents = 1200},
    {.payee = "TOWNE CLEANERS", .group = "", .category = Laundry, .percent = 30,
     .cents = 1650, .spreadCents = 600},
    {.payee = "BEST CUTS", .group = "", .category = PersonalCare, .percent = 60, .cents = 3500,
     .spreadCents = 1000},
    {.payee = "HOMETOWN DEPT STORE", .group = "", .category = Clothing, .percent = 40,
     .cents = 6200, .spreadCents = 4000},
    // The car.
    {.payee = "FIRST STATE BANK", .group = "CAR", .category = CarPayment, .day = 8,
     .lateDays = 2, .cents = 31475},
    {.payee = "MAIN ST SERVICE", .group = "CAR", .category = Gasoline, .minTimes = 1,
     .maxTimes = 2, .cents = 3800, .spreadCents = 1400},
    {.payee = "QUIK FUEL", .group = "CAR", .category = Gasoline, .percent = 50, .cents = 3200,
     .spreadCents = 1000},
    {.payee = "MAIN ST SERVICE", .group = "CAR", .category = CarRepair, .percent = 20,
     .cents = 18500, .spreadCents = 14000},
    {.payee = "STATE MUTUAL INS", .group = "CAR", .category = CarInsurance,
     .months = kQuarterly, .day = 15, .cents = 28650},
    {.payee = "DEPT OF MOTOR VEH", .group = "CAR", .category = CarLicense,
     .months = inMonth(3), .day = 20, .cents = 9800},
    {.payee = "CITY PARKING", .group = "CAR", .category = Parking, .percent = 30, .cents = 800,
     .spreadCents = 400},
    // Health.
    {.payee = "DR. R. HANSEN", .group = "HEALTH", .category = Doctor, .percent = 40,
     .cents = 6500, .spreadCents = 3500},
    {.payee = "DR. R. HANSEN", .group = "HEALTH", .category = Doctor, .months = inMonth(5),
     .day = 14, .cents = 42000, .specialDescription = 2},
    {.payee = "DR. M. LEE, DDS", .group = "HEALTH", .category = Dentist,
     .months = monthsOf({3, 9}), .day = 9, .cents = 14500, .spreadCents = 3000},
    {.payee = "VALUE DRUG STORE", .group = "HEALTH", .category = Pharmacy, .percent = 40,
     .cents = 2400, .spreadCents = 1600},
    {.payee = "VISION CENTER", .group = "HEALTH", .category = EyeCare, .months = inMonth(8),
     .cents = 28900},
    {.payee = "BLUE VALLEY HEALTH", .group = "HEALTH", .category = HealthInsurance, .day = 3,
     .lateDays = 2, .cents = 38450},
    {.payee = "MIDWEST LIFE", .group = "", .category = LifeInsurance, .day = 25,
     .lateDays = 3, .cents = 6420},
    // Church, charity and gifts.
    {.payee = "ST MARK'S CHURCH", .group = "CHURCH", .category = Church, .minTimes = 2,
     .maxTimes = 2, .cents = 5000},
    {.payee = "ST MARK'S CHURCH", .group = "CHURCH", .category = Church,
     .months = inMonth(12), .day = 24, .cents = 10000},
    {.payee = "UNITED WAY", .group = "", .category = Charity, .months = monthsOf({3, 11}),
     .cents = 2500},
    {.payee = "RED CROSS", .group = "", .category = Charity, .months = inMonth(6),
     .cents = 5000},
    {.payee = "TOY CHEST", .group = "GIFTS", .category = Gifts,
     .months = monthsOf({2, 5, 8, 10}), .cents = 2800, .spreadCents = 1500},
    {.payee = "FLOWER BASKET", .group = "GIFTS", .category = Gifts, .months = inMonth(5),
     .day = 8, .cents = 3500},
    {.payee = "MALL GIFT SHOP", .group = "GIFTS", .category = Christmas,
     .months = inMonth(12), .minTimes = 2, .maxTimes = 2, .cents = 7500, .spreadCents = 4000},
    {.payee = "HOMETOWN DEPT STORE", .group = "GIFTS", .category = Christmas,
     .months = inMonth(12), .day = 12, .cents = 31250, .specialDescription = 5},
    // The children and the pets.
    {.payee = "MRS. OLSEN", .group = "KIDS", .category = Lessons, .months = kSchoolYear,
     .day = 2, .lateDays = 3, .cents = 6000},
    {.payee = "LINCOLN SCHOOL", .group = "KIDS", .category = School,
     .months = monthsOf({1, 8}), .day = 25, .cents = 12500},
    {.payee = "BOOK NOOK", .group = "KIDS", .category = Books, .months = monthsOf({8, 9}),
     .cents = 4800, .spreadCents = 2000},
    {.payee = "LITTLE LEAGUE", .group = "KIDS", .category = Sports, .months = inMonth(4),
     .cents = 7500},
    {.payee = "PET CLINIC", .group = "", .category = PetCare, .percent = 30, .cents = 6800,
     .spreadCents = 4000},
    // Taxes, bank and everything else.
    {.payee = "STATE TAX BOARD", .group = "TAXES", .category = StateTax,
     .months = inMonth(4), .day = 14, .cents = 21400},
    {.payee = "TOWNE TAX SERVICE", .group = "TAXES", .category = TaxPreparation,
     .months = inMonth(2), .day = 21, .cents = 12500},
    {.payee = "BANKCARD SERVICES", .group = "", .category = CreditCard, .day = 20,
     .lateDays = 4, .cents = 18500, .spreadCents = 12000},
    {.payee = "CASH", .group = "", .category = Cash,
     .cents = 4000},
    {.payee = "DAILY HERALD", .group = "", .category = Subscriptions, .months = inMonth(1),
     .day = 10, .cents = 15600},
    {.payee = "BIJOU THEATER", .group = "", .category = Entertainment, .percent = 40,
     .cents = 2400, .spreadCents = 800},
    {.payee = "POST OFFICE", .group = "", .category = Postage, .percent = 25, .cents = 1140,
     .spreadCents = 600},
    {.payee = "FIRST STATE BANK", .group = "", .category = BankFees, .percent = 15,
     .cents = 500},
    {.payee = "VOID", .group = "", .category = Miscellaneous, .months = inMonth(11), .day = 4,
     .cents = 0, .specialDescription = 4},
    // Between the two accounts.
    {.payee = "SAVINGS ACCOUNT", .group = "", .category = ToSavings, .day = 6, .cents = 25000},
    {.payee = "FROM CHECKING", .group = "", .category = FromChecking,
     .account = kSavingsAccount, .deposit = true, .day = 6, .cents = 25000},
    // The savings account's own entries.
    {.payee = "INTEREST", .group = "", .category = Interest, .account = kSavingsAccount,
     .deposit = true, .day = 28, .cents = 1840, .spreadCents = 300},
    {.payee = "SUNSET TRAVEL", .group = "", .category = Vacation,
     .account = kSavingsAccount, .months = inMonth(6), .day = 2, .cents = 168500},
    {.payee = "ABC PLUMBING", .group = "HOME", .category = HomeRepairs,
     .account = kSavingsAccount, .months = inMonth(9), .day = 17, .cents = 98740,
     .specialDescription = 3},
    {.payee = "SUNNY ACRES HOME", .group = "", .category = ElderCare,
     .account = kSavingsAccount, .months = kQuarterly, .day = 1, .lateDays = 4,
     .cents = 30000},
    {.payee = "IRA - FIRST STATE", .group = "", .category = Retirement,
     .account = kSavingsAccount, .months = inMonth(4), .day = 10, .cents = 200000},
});

// Every name fits its field and every rule can happen at least once.
constexpr bool everyRuleFits() {
  for (const PayeeRule& rule : kPayees) {
    // The limits are 19 characters for the payee and 6 for the group, and both are reached:
    // HOMETOWN DEPT STORE has exactly 19, HEALTH and CHURCH have 6. An empty group is allowed,
    // since many rules belong to none, but an empty payee is not.
    if (rule.payee.empty() || rule.payee.size() > 19 || rule.group.size() > 6) return false;
    // A rule with no months could never fall due, one with a maximum below 1 could never happen,
    // and a minimum above the maximum leaves no count to choose. Equal limits pass and mean a
    // fixed number, as with the 2 and 2 of ST MARK'S CHURCH. Rules that name none of these fields
    // are tested with their defaults, so a changed default in PayeeRule can fail here as well.
    if (rule.months == 0 || rule.minTimes > rule.maxTimes || rule.maxTimes < 1) return false;
    // Day 28 is the last one that every month has, February included, so a fixed day exists in
    // whichever month a rule names. Day 0 passes too. The second test keeps cents less spreadCents
    // from falling below zero: the car repair rule leaves 18500 - 14000 = 4500. Equal values are
    // accepted, which the VOID rule needs, as its amount is 0.
    if (rule.day < 0 || rule.day > 28 || rule.cents < rule.spreadCents) return false;
    // The numbers 1 to 5 are places in the list of descriptions in tools/demo_support_files.cpp:
    // the 3 at ABC PLUMBING is the water heater text. A sixth text there needs a higher limit here
    // before a rule can refer to it.
    if (rule.specialDescription < 0 || rule.specialDescription > 5) return false;
  }
  return true;
}
// A bad row stops the build, but the message does not say which one; compare the rows changed last
// with the tests above.
static_assert(everyRuleFits());

}  // namespace

// The view points into an array that lives as long as the program, so a caller may keep it without
// copying. Its length follows the table, and the rules are read-only through it.
std::span<const PayeeRule> householdPayees() { return kPayees; }

}  // namespace lb::demo
