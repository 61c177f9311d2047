// What an import says about its input on standard error: one line a kind, counted, the first few lines named.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace lb::importing {

class Notices {
 public:
  // One more case of a kind, named in the singular and the plural ("payee name cut to 19
  // characters"), at input line `line`; `detail` (the text as cut) is shown for the first few.
  // A second case at the same line (the splits of one transaction) is not counted again.
  void add(const std::string& one, const std::string& many, int line, const std::string& detail = "");
  // The kind's place among the kinds, here unless it has one, before any case of it is
  // counted: the cases of a kind worked out later are said where the kind was met.
  void reserve(const std::string& one, const std::string& many);
  // A line of its own, said as it is.
  void say(const std::string& text) { said_.push_back(text); }

  // "lbimport: NAME: 3 payee names cut to 19 characters: line 4 "...", line 9 "...", line 12 "..."",
  // each line's control bytes shown as escapes (tool::visibleText).
  void write(std::ostream& out, const std::string& inputName) const;

  static constexpr std::size_t kNamed = 5;

 private:
  struct Kind {
    std::string one;
    std::string many;
    std::size_t count = 0;
    std::vector<std::string> first;
    int lastLine = 0;
  };
  Kind& kindOf(const std::string& one, const std::string& many);

  std::vector<Kind> kinds_;
  std::vector<std::string> said_;
};

}  // namespace lb::importing
