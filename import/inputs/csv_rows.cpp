// Comma-separated rows read by the quoting rules of the two dialects, a window of the input at a time.
#include "import/inputs/csv_rows.h"

#include "shared/tool/tool_failure.h"

namespace lb::importing {

CsvRows::CsvRows(ByteSource& input, const CsvDialect& dialect, const std::string& inputName)
    : window_(input), dialect_(dialect), inputName_(inputName), at_(window_.begin()) {
  fields_.reserve(kMostFieldsInRow);
  while (window_.end() - window_.begin() < 3 && window_.more()) {
  }
  at_ = window_.begin();
  if (std::string_view(at_, static_cast<std::size_t>(window_.end() - at_)).starts_with("\xEF\xBB\xBF")) at_ += 3;
}

bool CsvRows::next() {
  while (true) {
    window_.release(at_);
    if (at_ == window_.end()) {
      if (ended_ || !window_.more()) return false;
      at_ = window_.begin();
    }
    const Parse parse = parseRow(ended_);
    if (parse == Parse::Row) return true;
    if (parse == Parse::NeedMore) {
      // The row goes on past the bytes read: read it again with more of them.
      if (!window_.more()) ended_ = true;
      at_ = window_.begin();
    }
  }
}

void CsvRows::fail(int line, const std::string& what) {
  window_.drain();
  throw tool::lineFailure(inputName_, line, what);
}

void CsvRows::append(Field& field, const char* from, char c) {
  if (field.copy) {
    field.copy->push_back(c);
  } else if (*from == c && (field.size == 0 || field.begin + field.size == from)) {
    if (field.size == 0) field.begin = from;
    ++field.size;
  } else {
    field.copy = &copies_[copiesUsed_++];
    field.copy->assign(field.begin, field.size);
    field.copy->push_back(c);
  }
}

void CsvRows::endField(Field& field) {
  fields_.push_back(field.copy ? std::string_view(*field.copy) : std::string_view(field.begin, field.size));
  field = {};
}

// A byte inside quotes: the quote that ends them, a doubled quote or an escape, or text.
void CsvRows::quotedByte(Field& field, Scan& s) {
  const char* const from = s.p++;
  const char c = *from;
  if (c == '\n') ++s.line;
  if (c == '"') {
    if (!dialect_.backslashEscapes && s.p < s.end && *s.p == '"') {
      append(field, from, '"');
      ++s.p;
    } else {
      s.quoted = false;
    }
  } else if (c == '\\' && dialect_.backslashEscapes && s.p < s.end) {
    const char next = *s.p++;
    append(field, s.p - 1, next == 'n' ? '\n' : next == 't' ? '\t' : next);
  } else {
    append(field, from, c);
  }
}

// A byte outside quotes: a quote that opens them, a separator, a line end (false: the row
// ends), or text.
bool CsvRows::unquotedByte(Field& field, Scan& s) {
  const char* const from = s.p++;
  const char c = *from;
  if (c == '"' && field.empty()) {
    s.quoted = true;
  } else if (c == dialect_.separator) {
    endField(field);
    if (fields_.size() >= kMostFieldsInRow) {
      fail(line_, "more than " + std::to_string(kMostFieldsInRow) + " fields in a row");
    }
  } else if (c == '\n' || c == '\r') {
    if (c == '\r' && s.p < s.end && *s.p == '\n') ++s.p;
    ++s.line;
    return false;
  } else if (!field.copy && (field.size == 0 || field.begin + field.size == from)) {
    // The plain bytes of an unquoted field are its text where they stand.
    if (field.size == 0) field.begin = from;
    while (s.p < s.end && *s.p != dialect_.separator && *s.p != '\n' && *s.p != '\r' &&
           static_cast<std::size_t>(s.p - s.start) <= kLongestRow) {
      ++s.p;
    }
    field.size = static_cast<std::size_t>(s.p - field.begin);
  } else {
    append(field, from, c);
  }
  return true;
}

// The row from at_, when the bytes read hold all of it (or `final`: the input ends).
CsvRows::Parse CsvRows::parseRow(bool final) {
  Scan s{.start = at_, .p = at_, .end = window_.end(), .line = line_, .quoted = false};
  fields_.clear();
  copiesUsed_ = 0;
  Field field;
  while (true) {
    if (static_cast<std::size_t>(s.p - s.start) > kLongestRow) {
      fail(line_, "a row longer than " + std::to_string(kLongestRow / 1024) + " KiB");
    }
    // A quote, an escape or a CR is read with the byte after it.
    const bool atEnd = s.p == s.end || (s.p + 1 == s.end && (*s.p == '"' || *s.p == '\\' || *s.p == '\r'));
    if (atEnd && !final) return Parse::NeedMore;
    if (s.p == s.end) {
      if (s.quoted) fail(line_, "the file ends inside a quoted field (is it cut short?)");
      break;
    }
    if (s.quoted) {
      quotedByte(field, s);
    } else if (!unquotedByte(field, s)) {
      break;
    }
  }
  endField(field);
  rowLine_ = line_;
  line_ = s.line;
  at_ = s.p;
  return fields_.size() == 1 && fields_[0].empty() ? Parse::Blank : Parse::Row;
}

}  // namespace lb::importing
