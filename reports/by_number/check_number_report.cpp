// The check-number report: heading, one line per check, its special description, totals.
#include "reports/by_number/check_number_report.h"

#include "reports/by_number/lbserial_texts.h"
#include "shared/picture/format_picture.h"
#include "shared/picture/number_text.h"
#include "shared/run/report_totals.h"

namespace lb {
namespace {

constexpr const char* kBlank = " ";
const std::string kIndent(14, ' ');

void writeHeading(ReportBody& body) {
  ReportSink& out = body.sink();
  for (int i = 0; i < 5; ++i) out.line(kBlank);
  Console& screen = body.screen();
  screen.clearScreen();
  screen.blankLine();
  screen.lineAt(15, "---SORT DONE, NOW WRITING YOUR REPORT---");
  screen.blankLine();
  out.line(kIndent + "     REPORT OF CHECKS SORTED BY CHECK NUMBER");
  out.line(kIndent + "   FOR THE PERIOD OF " + body.run().startDate + " TO " + body.run().endDate);
  out.line(kBlank);
}

// An empty line to build on. Its storage is kept from one record to the next, since
// the report builds a line or two for every record.
std::string& emptyLine() {
  thread_local std::string line;
  line.clear();
  return line;
}

// record.payeeField(), built in a buffer kept from one record to the next.
std::string_view payeeField(const CheckRecord& record) {
  thread_local std::string field;
  field.assign(record.payeeName).append(record.groupCode);
  return field;
}

// numberItem of the check number, built in a buffer kept from one record to the next.
std::string_view checkNumberItem(const CheckNumber& number) {
  thread_local std::string item;
  item.clear();
  appendNumberItem(item, number.number);
  return item;
}

// The check line: account code, check number, category label, payee field, date, amount.
// Every piece is appended to the one line buffer.
void writeCheckLine(ReportBody& body, const CheckRecord& record, const CheckNumber& number) {
  std::string& line = emptyLine();
  line += ' ';
  line += body.accountRecord(number.account).accountCode;
  line += ' ';
  appendPicture(line, "No:######,.# ; ", number.number);
  line += body.categoryText(record.categoryCode);
  appendPicture(line, " ; \\                       \\- ", payeeField(record));
  appendPicture(line, "\\      \\ -", displayDate(record.date));
  if (record.amount >= 0) {
    appendPicture(line, " $$#####,.##", record.amount);
  } else {
    appendPicture(line, "(**$####,.##)", -record.amount);
  }
  body.sink().line(line);
}

void writeDescription(ReportBody& body, const CheckRecord& record) {
  if (record.specialDescriptionNumber == 0) return;
  std::string& line = emptyLine();
  line += kIndent;
  line += body.description(record.specialDescriptionNumber).text;
  body.sink().line(line);
}

}  // namespace

const ProgramTexts& CheckNumberReport::texts() const { return lbserialTexts(); }

void CheckNumberReport::writeReport(ReportBody& body) {
  ReportTotals totals;
  // One record read into again and again: its strings keep their storage.
  CheckRecord record;
  body.readNextSorted(record);
  if (!isEndMarker(record)) writeHeading(body);
  while (!isEndMarker(record)) {
    body.sink().line(kBlank);
    if (const std::optional<CheckNumber> number = decodeCheckNumber(record)) {
      writeCheckLine(body, record, *number);
      body.screen().print(checkNumberItem(*number));
      body.screen().endLine();
      totals.add(record.amount);
      writeDescription(body, record);
    }
    body.readNextSorted(record);
  }
  ReportSink& out = body.sink();
  out.line(kBlank);
  out.line(kBlank);
  out.line(formatPicture("   TOTAL OF ALL CHECKS =   $$######,.##", totals.checks()));
  out.line(formatPicture("   TOTAL OF ALL DEPOSITS =(**$#####,.##)", totals.deposits()));
  out.line(kBlank);
  out.line("    ***" + formatPicture(" TOTAL OF ALL CHECKS LESS ALL DEPOSITS = $$######,.##", totals.net()));
}

}  // namespace lb
