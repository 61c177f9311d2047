// The description line of a record with a special description number.
#include "shared/report/special_description.h"

namespace lb {

void writeSpecialDescription(ReportBody& body, ReportLine& line, int number) {
  if (number == 0) return;
  line.blanks(14).text(body.description(number).text).end();
}

}  // namespace lb
