// The OFX reader: the input copied to a private file for libofx, its callbacks turned into entries.
#include "import/inputs/ofx_input.h"

#include <fcntl.h>
#include <libofx/libofx.h>
#include <netdb.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <vector>

#include "import/inputs/field_text.h"
#include "shared/tool/signal_cleanup.h"
#include "shared/tool/tool_failure.h"

// The SGML parser under libofx can fetch an entity an OFX file names by an http URL.
// lbimport reads the file it is given and nothing else: the one name lookup such a fetch
// starts with finds no host (and the static program carries no resolver).
extern "C" struct hostent* gethostbyname(const char* /*name*/) {
  h_errno = HOST_NOT_FOUND;
  return nullptr;
}

namespace lb::importing {
namespace {

// A transaction as libofx gives it, kept until the accounts are known.
struct OfxTransaction {
  std::string account, check, payee, memo;
  std::optional<tool::CalendarDate> date;
  Cents cents;
};

struct OfxRead {
  std::vector<std::string> accounts;  // in the order met
  std::vector<OfxTransaction> transactions;
  int statements = 0;
};

bool isDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The day DTPOSTED names: libofx gives the moment, the day taken in UTC (where it puts
// a date given without a time, and within a day of a time given with its zone).
std::optional<tool::CalendarDate> dayOf(std::time_t when) {
  std::tm parts{};
  if (!gmtime_r(&when, &parts)) return std::nullopt;
  return tool::CalendarDate{.year = parts.tm_year + 1900, .month = parts.tm_mon + 1, .day = parts.tm_mday};
}

int onAccount(const OfxAccountData data, void* context) {
  auto& read = *static_cast<OfxRead*>(context);
  if (!data.account_id_valid) return 0;
  const std::string id = data.account_number_valid ? data.account_number : data.account_id;
  for (const std::string& known : read.accounts) {
    if (known == id) return 0;
  }
  read.accounts.push_back(id);
  return 0;
}

int onStatement(const OfxStatementData, void* context) {
  ++static_cast<OfxRead*>(context)->statements;
  return 0;
}

int onTransaction(const OfxTransactionData data, void* context) {
  auto& read = *static_cast<OfxRead*>(context);
  OfxTransaction& t = read.transactions.emplace_back();
  if (data.account_ptr && data.account_ptr->account_number_valid) {
    t.account = data.account_ptr->account_number;
  } else if (data.account_id_valid) {
    t.account = data.account_id;
  }
  if (data.check_number_valid) {
    t.check = trimmed(data.check_number);
  } else if (data.reference_number_valid && isDigits(trimmedView(data.reference_number))) {
    t.check = trimmed(data.reference_number);
  }
  if (data.name_valid) {
    t.payee = trimmed(data.name);
  } else if (data.payee_id_valid) {
    t.payee = trimmed(data.payee_id);
  }
  if (data.memo_valid) t.memo = trimmed(data.memo);
  if (data.date_posted_valid) {
    t.date = dayOf(data.date_posted);
  } else if (data.date_initiated_valid) {
    t.date = dayOf(data.date_initiated);
  }
  // TRNAMT is money in (above 0) or out; a register's check is above 0.
  if (data.amount_valid) t.cents = Cents{-static_cast<std::int64_t>(std::llround(data.amount * 100.0))};
  return 0;
}

// The input in a file of its own that only this user reads, removed when it is let go
// (and by the signal handler), for libofx reads a file by its name.
class PrivateCopy {
 public:
  explicit PrivateCopy(ByteSource& input) {
    const char* dir = std::getenv("TMPDIR");
    const std::filesystem::path base = dir && *dir ? dir : "/tmp";
    path_ = (base / ("lbimport-" + std::to_string(::getpid()) + ".ofx")).string();
    slot_.arm(path_);
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      slot_.disarm();
      throw tool::hostFileFailure(errno, "cannot write " + path_);
    }
    made_ = true;
    std::vector<char> piece(64 * 1024);
    bool ok = true;
    int err = 0;
    for (std::size_t n; ok && (n = input.read(piece.data(), piece.size())) > 0;) {
      ok = ::write(fd, piece.data(), n) == static_cast<ssize_t>(n);
      err = errno;
    }
    ::close(fd);
    if (!ok) throw tool::hostFileFailure(err, "cannot write " + path_);
  }
  ~PrivateCopy() {
    if (made_) ::unlink(path_.c_str());
    slot_.disarm();
  }
  PrivateCopy(const PrivateCopy&) = delete;
  PrivateCopy& operator=(const PrivateCopy&) = delete;
  const std::string& path() const { return path_; }

 private:
  tool::RemovalSlot slot_;
  std::string path_;
  bool made_ = false;
};

OfxRead readStatements(ByteSource& input) {
  PrivateCopy copy(input);
  OfxRead read;
  // libofx says what it meets on standard error unless told otherwise; lbimport says it.
  ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg = ofx_DEBUG4_msg = ofx_DEBUG5_msg =
      ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg = ofx_ERROR_msg = false;
  LibofxContextPtr context = libofx_get_new_context();
  ofx_set_account_cb(context, onAccount, &read);
  ofx_set_statement_cb(context, onStatement, &read);
  ofx_set_transaction_cb(context, onTransaction, &read);
  libofx_proc_file(context, copy.path().c_str(), OFX);
  libofx_free_context(context);
  return read;
}

std::string accountList(const std::vector<std::string>& accounts) {
  std::string list;
  for (const std::string& a : accounts) list += (list.empty() ? "" : ", ") + a;
  return list;
}

}  // namespace

bool looksLikeOfx(std::string_view head) {
  if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
  head = trimmedView(head.substr(0, 4096));
  if (head.starts_with("OFXHEADER:")) return true;
  return head.starts_with("<?xml") && head.find("<?OFX") != std::string_view::npos;
}

InputNotes readOfxInput(ByteSource& input, const std::optional<std::string>& account, LineProblems& problems,
                        EntrySink& sink) {
  const OfxRead read = readStatements(input);
  const std::string& name = problems.inputName();
  if (read.accounts.empty() && read.transactions.empty()) {
    throw tool::ToolFailure(name + ": no bank or card statement read from this OFX file");
  }
  std::optional<std::string> only;  // the one account imported, where the file has several
  if (read.accounts.size() > 1) {
    if (!account) {
      throw tool::ToolFailure(name + ": the file holds the accounts " + accountList(read.accounts) +
                              "; choose one with --account");
    }
    bool known = false;
    for (const std::string& a : read.accounts) known = known || a == *account;
    if (!known) {
      throw tool::ToolFailure(name + ": no account " + *account + " in the file (it holds " +
                              accountList(read.accounts) + "); choose one with --account");
    }
    only = account;
  }
  int count = 0;
  for (const OfxTransaction& t : read.transactions) {
    if (only && t.account != *only) continue;
    ImportEntry entry;
    entry.line = ++count;
    entry.date = t.date;
    entry.checkNumber = t.check;
    entry.payee = t.payee;
    entry.memo = t.memo;
    entry.cents = t.cents;
    entry.accountName = only ? *only : account ? *account : t.account;
    if (!entry.date) {
      problems.bad(Stage::Transactions, entry.line, "transaction " + std::to_string(count) + " has no DTPOSTED date");
      continue;
    }
    sink.take(entry);
  }
  if (count == 0) problems.fail(Stage::Empty, tool::ToolFailure(name + ": no transactions in the file"));
  return {};
}

}  // namespace lb::importing
