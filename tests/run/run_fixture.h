// A report program's shared dialogue on temporary drives, a scripted keyboard and
// fake programs, with a stub body, for the tables of all five report programs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shared/console/program_main.h"
#include "shared/data/check_record.h"
#include "shared/data/support_files.h"
#include "shared/report/report_body.h"
#include "shared/run/report_program.h"
#include "support/program_world.h"

namespace lb::test {

// A body that reads every sorted record and writes one line.
inline void writeStubReport(ReportBody& body) {
  ReportRecord record;
  body.readNextSorted(record);
  while (!isEndMarker(record)) body.readNextSorted(record);
  body.sink().line("REPORT FOR " + body.run().registerName);
}

// The shared dialogue with one program's table and the stub body.
inline ReportProgram stubProgram(const ProgramTexts& texts) {
  return ReportProgram{.texts = texts, .writeReport = reportBody(writeStubReport)};
}

inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// A text as it stands at a column of a screen row.
inline std::string at(int column, const std::string& text) { return blanks(column - 1) + text; }

// A register record as the check-entry program writes it.
inline std::string registerRecord(long double number, const std::string& date, const std::string& payee,
                                  long double amount, int category) {
  CheckRecord r;
  r.accountCheckNumber = number;
  r.date = date;
  r.payeeName = payee;
  r.groupCode = "";
  r.amount = amount;
  r.categoryCode = static_cast<std::int16_t>(category);
  const auto bytes = r.encode();
  return std::string(bytes.begin(), bytes.end());
}

inline std::string endMarker() { return registerRecord(0, "", "||||||||", 0, 1); }

// 71 entries of label, name and a third line.
inline std::string categoryFile(int lines = 213) {
  std::string out;
  for (int i = 1; i <= lines; ++i) {
    const int entry = (i + 2) / 3;
    const int part = (i - 1) % 3;
    out += (part == 0 ? "LABEL" : part == 1 ? "NAME" : "NOTE") + std::to_string(entry) + "\r\n";
  }
  return out;
}

struct RunFixture : ProgramWorld {
  RunFixture() : ProgramWorld{"SORT.EXE", "LBMENU", "LB"} {
    temp.writeFile('A', "JMP", std::string(256, 'J'));
    temp.writeFile('A', "DISKDRVE", "B\r\n");
    temp.writeFile('B', "HOUSE.LBD", registerRecord(1101, "26-01-05", "GROCER", 12.5, 3) + endMarker());
    temp.writeFile('B', "HOUSE.CDE", categoryFile());
    // The engine's part: every record in file order, which is enough for the dialogue.
    sortedList("1\r\n2\r\n");
  }

  // The engine's part from now on: these lines as its list NEWSORT on C; then `afterSort`
  // (a drive fault armed there counts the calls from the end of the sort).
  void sortedList(
      const std::string& lines, const std::function<void()>& afterSort = [] {}) {
    programs.onRun = [this, lines, afterSort](const std::string&) {
      temp.writeFile('C', "NEWSORT", lines);
      afterSort();
      return 0;
    };
  }

  // Runs the program until the keys run out (or it ends); returns its exit status.
  int run(const ProgramTexts& texts, const std::string& keys) { return run(stubProgram(texts), keys); }
  int run(const ReportProgram& program, const std::string& keys) {
    device.addKeys(keys);
    return runProgramBody(context, [&](ProgramContext& c) { runReportProgram(c, program); });
  }

  // The screen as it stood at the n-th key wait (0 is the first), one row.
  std::string rowAt(std::size_t snapshot, int row) const {
    const std::string& s = device.snapshots().at(snapshot);
    std::size_t begin = 0;
    for (int r = 1; r < row; ++r) begin = s.find('\n', begin) + 1;
    return s.substr(begin, s.find('\n', begin) - begin);
  }
  const std::string& lastScreen() const { return device.snapshots().back(); }

  // A FILEDATE entry for B:HOUSE (1-01-26 to 12-31-26), so the dialogue goes from the
  // register to the report drive.
  void storeHousePeriod() {
    temp.writeFile('B', "FILEDATE", " 3" + blanks(24) + blanks(26) + "B:HOUSE   1-01-26 12-31-26");
  }

  // After the engine has run (NEWSORT lists records 1 to 3), the n-th call of `op` from
  // then on fails with `error`.
  void failAfterSort(FaultyDrives::Op op, int n, ErrorNumber error) {
    programs.onRun = [=, this](const std::string&) {
      temp.writeFile('C', "NEWSORT", "1\r\n2\r\n3\r\n");
      drives.failAt(op, n, error);
      return 0;
    };
  }
};

// Keys from the start to the register name question (the category file in LBKINDS).
inline std::string toFirstQuestion() { return "\r"; }

}  // namespace lb::test
