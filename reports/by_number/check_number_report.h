// LBSERIAL's report body: every check and deposit by account and check number.
#pragma once

#include "shared/run/report_program.h"

namespace lb {

class CheckNumberReport : public ReportProgram {
 public:
  const ProgramTexts& texts() const override;
  void writeReport(ReportBody& body) override;
};

}  // namespace lb
