// The import's notices, gathered by kind and written one line each.
#include "import/plan/notices.h"

namespace lb::importing {

void Notices::add(const std::string& one, const std::string& many, int line, const std::string& detail) {
  Kind* found = nullptr;
  for (Kind& k : kinds_) {
    if (k.one == one) found = &k;
  }
  if (!found) found = &kinds_.emplace_back(Kind{.one = one, .many = many, .count = 0, .first = {}, .lastLine = 0});
  if (found->lastLine == line) return;  // the splits of one transaction are one case
  found->lastLine = line;
  ++found->count;
  if (found->first.size() < kNamed)
    found->first.push_back("line " + std::to_string(line) + (detail.empty() ? "" : " " + detail));
}

void Notices::write(std::ostream& out, const std::string& inputName) const {
  for (const Kind& k : kinds_) {
    out << "lbimport: " << inputName << ": " << k.count << " " << (k.count == 1 ? k.one : k.many) << ": ";
    for (std::size_t i = 0; i < k.first.size(); ++i) out << (i ? ", " : "") << k.first[i];
    if (k.count > k.first.size()) out << ", ...";
    out << "\n";
  }
  for (const std::string& text : said_) out << "lbimport: " << inputName << ": " << text << "\n";
}

}  // namespace lb::importing
