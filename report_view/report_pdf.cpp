// Typesetting a report into a PDF through enscript and Ghostscript's ps2pdf.
#include "report_view/report_pdf.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/child_process.h"
#include "platform/error.h"
#include "report_view/report_pages.h"
#include "shared/tool/tool_failure.h"

namespace lb::report_view {
namespace {

constexpr double kPageWidth = 612;  // letter, in points
constexpr double kMargin = 36;
constexpr double kCourierAdvance = 0.6;  // a Courier character's width in ems

// Courier has no box or block characters (code page 437's 0xB0 to 0xDF): they are
// typeset as the ASCII a line printer's plain set draws them with.
char plainBoxCharacter(unsigned char byte) {
  if (byte == 0xB3 || byte == 0xBA) return '|';
  if (byte == 0xC4) return '-';
  if (byte == 0xCD) return '=';
  if (byte <= 0xB2 || byte >= 0xDB) return '#';
  return '+';
}

}  // namespace

std::string typesetterInput(std::string_view cp437) {
  std::string out;
  const std::vector<PrintedPage> pages = printedPages(cp437);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    // enscript starts a page by itself after 66 lines; a page cut short ends in a form feed.
    if (p > 0 && pages[p - 1].lines.size() < kPrinterPageLines) out += '\f';
    for (const std::string& line : pages[p].lines) {
      for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
          out += ' ';
        } else if (byte >= 0xB0 && byte <= 0xDF) {
          out += plainBoxCharacter(byte);
        } else {
          out += c;
        }
      }
      out += '\n';
    }
  }
  return out;
}

double pdfFontSize(std::string_view cp437) {
  std::size_t widest = 1;
  for (const PrintedPage& page : printedPages(cp437)) {
    for (const std::string& line : page.lines) widest = std::max(widest, line.size());
  }
  return std::min(10.0, (kPageWidth - 2 * kMargin) / (kCourierAdvance * static_cast<double>(widest)));
}

void writeReportPdf(std::string_view cp437, int fd) {
  for (const char* program : {"enscript", "ps2pdf"}) {
    if (!child::onPath(program)) {
      throw tool::ToolFailure(std::string("a PDF is typeset by enscript and ps2pdf, and ") + program +
                              " is not installed (Debian: apt-get install enscript ghostscript)");
    }
  }
  char size[32];
  std::snprintf(size, sizeof size, "Courier@%.2f", pdfFontSize(cp437));
  // A fixed pipeline; the font is its one argument, the report its standard input.
  static_assert(kPrinterPageLines == 66, "the pipeline's page length");
  const char* const script =
      "set -e; enscript --quiet --no-header --encoding=ibmpc --media=Letter --lines-per-page=66 "
      "--margins=36:36:36:36 --baselineskip=0 --font=\"$1\" --output=- | ps2pdf - -";
  int input[2];
  if (::pipe2(input, O_CLOEXEC) != 0) throwErrno(errno, "cannot start enscript");
  const pid_t pid = ::fork();
  if (pid < 0) {
    const int err = errno;
    ::close(input[0]);
    ::close(input[1]);
    throwErrno(err, "cannot start enscript");
  }
  if (pid == 0) {
    ::signal(SIGPIPE, SIG_DFL);
    if (::dup2(input[0], STDIN_FILENO) < 0 || ::dup2(fd, STDOUT_FILENO) < 0) ::_exit(126);
    ::execl("/bin/sh", "sh", "-c", script, "sh", size, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(input[0]);
  const std::string text = typesetterInput(cp437);
  // The typesetter's end of the pipe may close early when it fails: its status says why.
  void (*previous)(int) = ::signal(SIGPIPE, SIG_IGN);
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(input[1], text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  ::close(input[1]);
  ::signal(SIGPIPE, previous);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || written < text.size()) {
    throw tool::ToolFailure("enscript and ps2pdf could not typeset the PDF (exit status " +
                            std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)) + ")");
  }
}

}  // namespace lb::report_view
