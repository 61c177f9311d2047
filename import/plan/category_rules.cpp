// Reading the rules file line by line and finding the first rule a transaction meets.
#include "import/plan/category_rules.h"

#include <string_view>

#include "import/inputs/field_text.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

// The pattern at the front of `line`: a /regular expression/ up to the slash that ends
// it, or the text up to the first ";". `rest` is what follows it.
std::string patternOf(std::string_view line, std::string_view& rest, std::string& what) {
  if (!line.starts_with('/')) {
    // `rest` keeps its leading ";", which fieldsOf expects: "coffee ; Dining" gives "coffee" and
    // "; Dining". Plain text therefore cannot contain a semicolon, but an expression can.
    const std::size_t semicolon = line.find(';');
    rest = semicolon == std::string_view::npos ? std::string_view() : line.substr(semicolon);
    return trimmed(line.substr(0, semicolon));
  }
  std::string source;
  for (std::size_t i = 1; i < line.size(); ++i) {
    // Only "\/" loses its backslash; other escapes go to the regex as written.
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '/') {
      source += '/';
      ++i;
    } else if (line[i] == '/') {
      rest = trimmedView(line.substr(i + 1));
      // Problems are handed back in `what`, since the caller knows the file name and line number.
      if (!rest.empty() && !rest.starts_with(';')) what = "text after the expression's closing slash that is not \";\"";
      return source;
    } else {
      source += line[i];
    }
  }
  what = "the expression has no closing slash";
  return source;
}

// Splits "; a ; b ; c" into its fields, blanks around each dropped.
std::vector<std::string> fieldsOf(std::string_view rest) {
  std::vector<std::string> fields;
  while (!rest.empty()) {
    // Needs `rest` to start with ";". A closing ";" adds an empty field: "; Food ;" gives "Food"
    // and "".
    rest.remove_prefix(1);  // the ";"
    const std::size_t next = rest.find(';');
    fields.push_back(trimmed(rest.substr(0, next)));
    rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
  }
  return fields;
}

bool holds(const std::string& folded, std::string_view text) {
  // `folded` must be lower case already, as read makes it; an empty payee or memo holds nothing.
  return !text.empty() && lower(text).find(folded) != std::string::npos;
}

}  // namespace

CategoryRules CategoryRules::read(const std::string& text, const std::string& fileName) {
  CategoryRules rules;
  std::string_view all = text;
  int number = 0;
  while (!all.empty()) {
    // Blank and comment lines are counted too, so the numbers in messages match the file.
    ++number;
    const std::size_t end = all.find('\n');
    const std::string_view line = trimmedView(all.substr(0, end));
    all.remove_prefix(end == std::string_view::npos ? all.size() : end + 1);
    if (line.empty() || line.starts_with('#')) continue;
    const auto refuse = [&](const std::string& what) { throw tool::lineFailure(fileName, number, what); };
    CategoryRule rule;
    rule.line = number;
    std::string_view rest;
    std::string what;
    const std::string pattern = patternOf(line, rest, what);
    // This must come before fieldsOf, which drops the first character of `rest` without looking at
    // it.
    if (!what.empty()) refuse(what);
    if (pattern.empty()) refuse("the pattern is empty");
    const std::vector<std::string> fields = fieldsOf(rest);
    if (fields.empty()) refuse("no category: write PATTERN ; CATEGORY [; GROUP [; PAYEE]]");
    if (fields.size() > 3) refuse("more than PATTERN ; CATEGORY ; GROUP ; PAYEE");
    if (fields[0].empty()) refuse("the category is empty");
    rule.category = fields[0];
    if (fields.size() > 1) rule.group = fields[1];
    if (fields.size() > 2) rule.payee = fields[2];
    // Compiling here reports a bad expression with its line before any transaction is matched.
    // Both kinds of pattern ignore case, one through icase and the other through lower.
    if (line.starts_with('/')) {
      try {
        rule.regex.emplace(pattern, std::regex::ECMAScript | std::regex::icase);
      } catch (const std::regex_error& e) {
        refuse("/" + pattern + "/ is not a regular expression (" + e.what() + ")");
      }
      rule.text = pattern;
    } else {
      rule.text = lower(pattern);
    }
    rules.rules_.push_back(std::move(rule));
  }
  return rules;
}

const CategoryRule* CategoryRules::match(std::string_view payee, std::string_view memo) const {
  const auto found = [](std::string_view text, const std::regex& regex) {
    // The expression may match anywhere in the text, and an empty text is searched too: "x*" would
    // meet every transaction.
    return std::regex_search(text.begin(), text.end(), regex);
  };
  // Rules are tried in file order, so a narrow rule must stand above a broader one. Payee and memo
  // are searched apart, and a pattern cannot span both. The pointer returned is into rules_ and
  // lasts only as long as this object.
  for (const CategoryRule& rule : rules_) {
    if (rule.regex) {
      if (found(payee, *rule.regex) || found(memo, *rule.regex)) return &rule;
    } else if (holds(rule.text, payee) || holds(rule.text, memo)) {
      return &rule;
    }
  }
  return nullptr;
}

}  // namespace lb::importing
