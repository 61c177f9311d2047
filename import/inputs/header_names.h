// The names banks give their CSV columns, in English, German, French and Spanish, by what each column holds.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace lb::importing {

enum class ColumnRole { Date, Payee, Amount, Debit, Credit, CheckNumber, Reference, Category, Memo, Balance };
inline constexpr std::size_t kColumnRoles = 10;

// The role's header names, the likeliest first, each as headerKey writes it.
std::span<const std::string_view> headerNames(ColumnRole role);

// A header as the names are matched: blanks around and between words made one blank, a
// part in parentheses dropped ("Amount (EUR)"), a colon at the end dropped, and the
// letters A to Z and the Latin-1 capitals (À to Þ) in lower case.
std::string headerKey(std::string_view header);

// The role's name and the option that names its column: "payee", "--payee".
std::string_view roleName(ColumnRole role);
std::string_view roleOption(ColumnRole role);

}  // namespace lb::importing
