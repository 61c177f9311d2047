// The report-kind question of the report by payee name or group.
#include "reports/by_name/report_kind.h"

namespace lb {

std::optional<ReportKind> askReportKind(Console& console) {
  for (;;) {
    console.clearScreen();
    console.lineAt(15, "N For Report By Name,  G For Report By Group?");
    console.tab(15);
    console.print(" ");
    const Key key = console.readKey();
    if (key == keys::Enter) {
      console.clearScreen();
      return std::nullopt;
    }
    switch (foldedKey(key)) {
      case 'N': return ReportKind::Name;
      case 'G': return ReportKind::Group;
      default: break;  // ignored: the question is asked again
    }
  }
}

}  // namespace lb
