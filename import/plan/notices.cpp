// The import's notices, gathered by kind and written one line each.
#include "import/plan/notices.h"

#include "shared/tool/visible_text.h"

namespace lb::importing {

Notices::Kind& Notices::kindOf(const std::string& one, const std::string& many) {
  for (Kind& k : kinds_) {
    if (k.one == one) return k;
  }
  return kinds_.emplace_back(Kind{.one = one, .many = many, .count = 0, .first = {}, .lastLine = 0});
}

void Notices::reserve(const std::string& one, const std::string& many) { kindOf(one, many); }

void Notices::add(const std::string& one, const std::string& many, int line, const std::string& detail) {
  Kind& kind = kindOf(one, many);
  if (kind.lastLine == line) return;  // the splits of one transaction are one case
  kind.lastLine = line;
  ++kind.count;
  if (kind.first.size() < kNamed)
    kind.first.push_back("line " + std::to_string(line) + (detail.empty() ? "" : " " + detail));
}

// Each notice is one line, whatever the input's text it quotes holds.
void Notices::write(std::ostream& out, const std::string& inputName) const {
  for (const Kind& k : kinds_) {
    if (k.count == 0) continue;
    std::string line = inputName + ": " + std::to_string(k.count) + " " + (k.count == 1 ? k.one : k.many) + ": ";
    for (std::size_t i = 0; i < k.first.size(); ++i) line.append(i ? ", " : "").append(k.first[i]);
    if (k.count > k.first.size()) line += ", ...";
    out << "lbimport: " << tool::visibleText(line) << "\n";
  }
  for (const std::string& text : said_)
    out << "lbimport: " << tool::visibleText((inputName + ": ").append(text)) << "\n";
}

}  // namespace lb::importing
