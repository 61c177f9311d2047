// LBCHRON's beginning balance question: a plain decimal number, empty for 0.
#include "reports/by_date/beginning_balance.h"

namespace lb {

double askBeginningBalance(Console& console) {
  console.blankLine();
  console.lineAt(15, "BALANCE In Your Account As Of");
  console.lineAt(15, "The Beginning Of This Report?");
  console.blankLine();
  // A balance is typed as money is written: no exponent form.
  return console.readNumber("    ", NumberForm::WithoutExponent);
}

}  // namespace lb
