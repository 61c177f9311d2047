// The header names by role, and the one way a header is folded before it is matched.
#include "import/inputs/header_names.h"

namespace lb::importing {
namespace {

using Names = std::span<const std::string_view>;

// An entry that headerKey could not produce would never equal a folded header, so capitals,
// underscores, double blanks, parentheses and a colon at the end have no place in these lists. The
// order counts: the value-date names stand last, behind those for the booking date.
constexpr std::string_view kDate[] = {"date",
                                      "transaction date",
                                      "posting date",
                                      "posted date",
                                      "trans date",
                                      "trans. date",
                                      "booking date",
                                      "buchungstag",
                                      "buchungsdatum",
                                      "datum",
                                      "date opération",
                                      "date d'opération",
                                      "date de l'opération",
                                      "date operation",
                                      "fecha",
                                      "fecha operación",
                                      "fecha de operación",
                                      "fecha operacion",
                                      "fecha contable",
                                      "value date",
                                      "valuta",
                                      "valutadatum",
                                      "wertstellung",
                                      "date de valeur",
                                      "fecha valor"};
// headerKey keeps accents, so a spelling without them needs its own entry: "libellé" and "libelle"
// are different keys, as are "descripción" and "descripcion".
constexpr std::string_view kPayee[] = {"payee",
                                       "description",
                                       "name",
                                       "merchant",
                                       "payee name",
                                       "merchant name",
                                       "beneficiary",
                                       "counterparty",
                                       "auftraggeber/empfänger",
                                       "empfänger",
                                       "zahlungsempfänger",
                                       "name zahlungsbeteiligter",
                                       "beguenstigter/zahlungspflichtiger",
                                       "begünstigter/zahlungspflichtiger",
                                       "beschreibung",
                                       "bénéficiaire",
                                       "libellé",
                                       "libelle",
                                       "libellé opération",
                                       "tiers",
                                       "beneficiario",
                                       "concepto",
                                       "descripción",
                                       "descripcion",
                                       "comercio"};
constexpr std::string_view kAmount[] = {"amount",  "transaction amount", "betrag", "umsatz", "montant",
                                        "importe", "cantidad",           "monto"};
// Many names here have their opposite in kCredit: "paid out" and "paid in", "soll" and "haben",
// "cargo" and "abono". No name stands under two roles in these lists, so a header matched whole
// has one role at most; a new entry should keep that.
constexpr std::string_view kDebit[] = {
    "debit",       "debits",   "debit amount", "withdrawal", "withdrawals", "withdrawal amount",
    "money out",   "paid out", "soll",         "ausgang",    "belastung",   "débit",
    "débit euros", "cargo",    "cargos",       "débito",     "debito"};
constexpr std::string_view kCredit[] = {"credit",         "credits",  "credit amount", "deposit", "deposits",
                                        "deposit amount", "money in", "paid in",       "haben",   "eingang",
                                        "gutschrift",     "crédit",   "crédit euros",  "abono",   "abonos",
                                        "crédito",        "credito",  "ingreso"};
// headerKey keeps # and the full stop, so "check no" and "check no." are separate entries, while
// "Check_No" and "CHECK NO:" both fold to the first.
constexpr std::string_view kCheck[] = {
    "check or slip #",  "check number",     "check no",         "check no.",    "check #",   "check",
    "cheque number",    "cheque no",        "cheque",           "num",          "number",    "no.",
    "scheck",           "schecknummer",     "numéro de chèque", "n° de chèque", "n° chèque", "chèque",
    "número de cheque", "numero de cheque", "nº cheque"};
constexpr std::string_view kReference[] = {"reference",        "ref",       "ref.", "referenz", "référence",
                                           "reference number", "referencia"};
constexpr std::string_view kCategory[] = {"category", "kategorie", "catégorie", "categorie", "categoría", "categoria"};
constexpr std::string_view kMemo[] = {"memo",  "note",         "notes",        "verwendungszweck",
                                      "notiz", "buchungstext", "mémo",         "commentaire",
                                      "nota",  "notas",        "observaciones"};
constexpr std::string_view kBalance[] = {"balance", "running balance", "running bal.", "kontostand", "saldo", "solde"};

// The name arrays differ in length; a span lets one table refer to them all without copying.
struct RoleText {
  Names names;
  std::string_view name, option;
};

// Indexed by the number of the ColumnRole, so the rows must stand in the enum's order, from Date
// at 0 to Balance at 9. A new role needs its row at the same place and kColumnRoles raised; with a
// row too few the array still compiles and ends in an empty one. Reference shares --check with the
// check number, so the option alone does not tell these two roles apart.
constexpr std::array<RoleText, kColumnRoles> kRoles = {{{kDate, "date", "--date"},
                                                        {kPayee, "payee", "--payee"},
                                                        {kAmount, "amount", "--amount"},
                                                        {kDebit, "debit", "--debit"},
                                                        {kCredit, "credit", "--credit"},
                                                        {kCheck, "check number", "--check"},
                                                        {kReference, "reference", "--check"},
                                                        {kCategory, "category", "--category"},
                                                        {kMemo, "memo", "--memo"},
                                                        {kBalance, "balance", "--balance"}}};

}  // namespace

// The index is not checked here or in the two functions below, so `role` must be one of the
// enumerators. What they return refers to constants that last as long as the program, so a caller
// may keep it.
std::span<const std::string_view> headerNames(ColumnRole role) { return kRoles[static_cast<std::size_t>(role)].names; }
std::string_view roleName(ColumnRole role) { return kRoles[static_cast<std::size_t>(role)].name; }
std::string_view roleOption(ColumnRole role) { return kRoles[static_cast<std::size_t>(role)].option; }

// One pass over the bytes. A blank is only remembered in `blank` and written once a further
// character follows, which makes a run of blanks one and leaves none at either end.
std::string headerKey(std::string_view header) {
  std::string key;
  int depth = 0;
  bool blank = false;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const auto c = static_cast<unsigned char>(header[i]);
    // The depth allows for nesting: "Amount (EUR (net))" gives "amount". A parenthesis left open
    // drops the rest of the header, and a closing one with none open is kept like any other
    // character.
    if (c == '(') {
      ++depth;
    } else if (c == ')' && depth > 0) {
      --depth;
    } else if (depth > 0) {
      continue;
    } else if (c == ' ' || c == '\t' || c == '_') {
      // While the key is empty this is a leading blank, which is forgotten.
      blank = !key.empty();
    } else {
      if (blank) key += ' ';
      blank = false;
      if (c >= 'A' && c <= 'Z') {
        key += static_cast<char>(c - 'A' + 'a');
      } else if (c == 0xC3 && i + 1 < header.size() && static_cast<unsigned char>(header[i + 1]) >= 0x80 &&
                 static_cast<unsigned char>(header[i + 1]) <= 0x9E &&
                 static_cast<unsigned char>(header[i + 1]) != 0x97) {
        // In UTF-8 these capitals are 0xC3 and a second byte 0x20 below the small letter's: É, C3
        // 89, becomes é, C3 A9. The range stops before 9F, which is ß and already small. Both
        // bytes are written here, and `++i` keeps the loop from meeting the second again.
        key += static_cast<char>(c);
        key += static_cast<char>(header[++i] + 0x20);  // À to Þ (but ×) as à to þ
      } else {
        // Other multi-byte characters pass through here a byte at a time, unchanged.
        key += static_cast<char>(c);
      }
    }
  }
  // One colon goes first, then the blank it may have kept: "Posting_Date (UTC):" is "posting date
  // :" at this point, then "posting date " and at last "posting date".
  if (key.ends_with(':')) key.pop_back();
  while (key.ends_with(' ')) key.pop_back();
  return key;
}

}  // namespace lb::importing
