// The rules of --rules FILE: a payee or memo pattern, the category it gives, and maybe a group and a payee to write.
#pragma once

#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace lb::importing {

struct CategoryRule {
  int line = 0;                     // in the rules file, from 1
  std::string text;                 // a substring, folded to lower case; or the expression's source
  std::optional<std::regex> regex;  // a pattern written /like this/
  std::string category;
  std::string group;  // empty: the transaction's own
  std::string payee;  // empty: the transaction's own
};

// One rule a line: PATTERN ; CATEGORY [; GROUP [; PAYEE]], blanks around each field
// dropped. A pattern is a text found in the payee or the memo without regard to case,
// or a regular expression (ECMAScript, also without regard to case) written between
// slashes, where "\/" stands for a slash. A line whose first character but blanks is
// "#" is a comment; empty lines are skipped.
class CategoryRules {
 public:
  // The rules of the file's text. A line that cannot be read is a ToolFailure
  // "FILE:LINE: what is wrong".
  static CategoryRules read(const std::string& text, const std::string& fileName);
  // The first rule whose pattern is in the payee or the memo; none when no rule is.
  const CategoryRule* match(std::string_view payee, std::string_view memo) const;
  bool empty() const { return rules_.empty(); }

 private:
  std::vector<CategoryRule> rules_;
};

}  // namespace lb::importing
