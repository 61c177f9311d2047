// The host printer: a file or device path appended to, or a command fed through a pipe.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>
#include <cstdlib>

#include <optional>
#include <string>

#include "platform/printer.h"
#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

// The printer's bytes may be anything: control codes, NUL, code page 437.
const char kRaw[] = "HEADING\r\n \r\n\x0c\x1b@\0\xb0\xff END\r\n";
// The explicit length keeps the bytes after the embedded NUL, where a string built from the
// pointer alone would end. One is taken off because sizeof also counts the literal's closing NUL.
const std::string kBytes(kRaw, sizeof kRaw - 1);

TEST(PrinterTest, SettingComesFromLbprinterAndDefaultsToLp) {
  const char* saved = std::getenv("LBPRINTER");
  // The text is copied before the variable is changed, since the pointer from getenv may not stay
  // good after setenv or unsetenv.
  std::string keep = saved ? saved : "";
  ::unsetenv("LBPRINTER");
  EXPECT_EQ(HostPrinter().setting(), "|lp");
  ::setenv("LBPRINTER", "/dev/usb/lp0", 1);
  EXPECT_EQ(HostPrinter().setting(), "/dev/usb/lp0");
  // LBPRINTER is still set here, so this also shows that a setting passed in wins over the
  // environment.
  EXPECT_EQ(HostPrinter("|cat").setting(), "|cat");
  // A variable that was unset is unset again rather than left empty, so later tests find the
  // environment as it was.
  if (saved)
    ::setenv("LBPRINTER", keep.c_str(), 1);
  else
    ::unsetenv("LBPRINTER");
}

TEST(PrinterTest, APathIsAppendedToWithTheBytesUnchanged) {
  TempDrives temp;
  std::string file = temp.path('A', "printed").string();
  temp.writeFile('A', "printed", "BEFORE\r\n");
  HostPrinter printer(file);
  auto out = printer.open();
  out->write(kBytes);
  out->close();
  // The second opening must add after the first one's bytes, so neither opening may cut the file.
  auto again = printer.open();
  again->write("MORE\r\n");
  again->close();
  EXPECT_EQ(temp.readFile('A', "printed"), "BEFORE\r\n" + kBytes + "MORE\r\n");
}

TEST(PrinterTest, AMissingPathIsCreated) {
  TempDrives temp;
  HostPrinter printer(temp.path('A', "new-printer-file").string());
  auto out = printer.open();
  out->write("X");
  out->close();
  EXPECT_EQ(temp.readFile('A', "new-printer-file"), "X");
}

TEST(PrinterTest, APathThatCannotBeOpenedIsUnavailable) {
  TempDrives temp;
  EXPECT_LB_ERROR(HostPrinter(temp.root().string() + "/no/such/dir/lp").open(), ErrorNumber::DeviceUnavailable);
  // The root is a directory, which exists but cannot be opened for writing.
  EXPECT_LB_ERROR(HostPrinter(temp.root().string()).open(), ErrorNumber::DeviceUnavailable);
  EXPECT_LB_ERROR(HostPrinter("").open(), ErrorNumber::DeviceUnavailable);
}

TEST(PrinterTest, AFifoNobodyReadsIsUnavailable) {
  TempDrives temp;
  std::string fifo = temp.path('A', "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // An ordinary blocking open for writing would wait here until a reader came. The test ends only
  // if the open gives up at once.
  EXPECT_LB_ERROR(HostPrinter(fifo).open(), ErrorNumber::DeviceUnavailable);
}

TEST(PrinterTest, NoSpaceIsOutOfPaper) {
  // On Linux /dev/full opens normally and refuses each write with ENOSPC. The error must come out
  // of write itself, not wait for close.
  auto out = HostPrinter("/dev/full").open();
  EXPECT_LB_ERROR(out->write("LINE\r\n"), ErrorNumber::OutOfPaper);
}

TEST(PrinterTest, ACommandGetsTheBytesOnItsStandardInput) {
  TempDrives temp;
  std::string file = temp.path('A', "piped").string();
  auto out = HostPrinter("|cat > '" + file + "'").open();
  out->write(kBytes);
  // A Linux pipe usually holds 65536 bytes, so write has to carry on while cat empties the pipe.
  std::string big(200000, 'p');  // more than a pipe holds at once
  out->write(big);
  out->close();
  // The file can be compared at once only because close waits for the command to end.
  EXPECT_EQ(temp.readFile('A', "piped"), kBytes + big);
}

TEST(PrinterTest, ACommandEndingWithAFailureIsADeviceFaultAtClose) {
  // The first three end with a nonzero status. In the last, $$ is the shell's own process number,
  // so the shell is ended by a signal and has no exit status at all.
  for (const char* command : {"|exit 3", "|false", "|cat >/dev/null; exit 1", "|kill -9 $$"}) {
    SCOPED_TRACE(command);
    auto out = HostPrinter(command).open();
    EXPECT_LB_ERROR(out->close(), ErrorNumber::DeviceFault);
  }
}

TEST(PrinterTest, ACommandThatStopsReadingIsADeviceFault) {
  auto out = HostPrinter("|exit 0").open();
  // Early chunks may still fit in the pipe before the shell has gone, so no particular write is
  // expected to fail. Up to 64 chunks of 65536 bytes, 4 MiB in all, are far more than the pipe can
  // take in. The failure must arrive as an LbError, because a SIGPIPE left at its default would
  // end the test program.
  std::string chunk(65536, 'x');
  bool failed = false;
  for (int i = 0; i < 64 && !failed; ++i) {
    try {
      out->write(chunk);
    } catch (const LbError& e) {
      EXPECT_EQ(e.errorNumber(), ErrorNumber::DeviceFault);
      failed = true;
    }
  }
  EXPECT_TRUE(failed);
  EXPECT_NO_THROW(out->close());  // the command itself ended well
}

TEST(PrinterTest, ACommandTheShellCannotFindIsUnavailable) {
  // Opening succeeds because the shell itself starts. That the command is missing is known only
  // from the shell's exit status, 127, which close collects.
  auto out = HostPrinter("|lb-no-such-printer-command-xyz 2>/dev/null").open();
  EXPECT_LB_ERROR(out->close(), ErrorNumber::DeviceUnavailable);
}

TEST(PrinterTest, DestroyingAnUnclosedCommandWaitsForIt) {
  TempDrives temp;
  std::string file = temp.path('A', "waited").string();
  {
    auto out = HostPrinter("|cat > '" + file + "'").open();
    out->write("DONE\r\n");
  }
  // Without a wait in the destructor, cat might not have written the file yet when it is read
  // here.
  EXPECT_EQ(temp.readFile('A', "waited"), "DONE\r\n");
}

TEST(PrinterTest, AClosedPrinterIsABadFileNumber) {
  TempDrives temp;
  auto out = HostPrinter(temp.path('A', "p").string()).open();
  out->close();
  EXPECT_LB_ERROR(out->write("x"), ErrorNumber::BadFileNumber);
  // The command form is checked apart from the path form, since its close ends a process as well
  // as a descriptor.
  auto cmd = HostPrinter("|cat >/dev/null").open();
  cmd->close();
  EXPECT_LB_ERROR(cmd->write("x"), ErrorNumber::BadFileNumber);
}

// The error number tells what the command did, never how its end and the report's
// bytes happened to meet: a short report or a long one, written while the shell still
// runs or after it has ended.
TEST(PrinterTest, TheErrorNumberDependsOnlyOnHowTheCommandEnded) {
  struct Case {
    const char* command;
    ErrorNumber expected;
  };
  const Case cases[] = {
      {"|lb-no-such-printer-command-xyz 2>/dev/null", ErrorNumber::DeviceUnavailable},
      {"|exit 127", ErrorNumber::DeviceUnavailable},
      {"|exit 126", ErrorNumber::DeviceUnavailable},
      {"|exit 3", ErrorNumber::DeviceFault},
      {"|exit 0", ErrorNumber::DeviceFault},  // took nothing of a long report
  };
  const std::string shortReport = "ONE LINE\r\n";
  // This is 4 MiB, more than the pipe holds, so a command that reads nothing cannot leave it all
  // waiting there unnoticed.
  const std::string longReport(4 << 20, 'x');
  // Five commands, two lengths and two moments make 20 combinations; the two skipped below leave
  // 18.
  for (const Case& c : cases) {
    for (const bool longOne : {false, true}) {
      for (const bool afterTheEnd : {false, true}) {
        // A command that ends with 0 has no failure of its own, so an error is expected from it
        // only when a long report could not be delivered.
        if (c.expected == ErrorNumber::DeviceFault && std::string(c.command) == "|exit 0" && !longOne) continue;
        SCOPED_TRACE(std::string(c.command) + (longOne ? ", long report" : ", short report") +
                     (afterTheEnd ? ", written after the command ended" : ", written at once"));
        auto out = HostPrinter(c.command).open();
        // The pause gives the shell time to end, so that the write meets a pipe nobody reads any
        // more.
        if (afterTheEnd) ::usleep(300 * 1000);
        std::optional<ErrorNumber> got;
        try {
          // Either call may be the one that throws, depending on timing, so both share one try.
          // When write throws, close is skipped and the destructor ends the command.
          out->write(longOne ? longReport : shortReport);
          out->close();
        } catch (const LbError& e) {
          got = e.errorNumber();
        }
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(number(*got), number(c.expected));
      }
    }
  }
}

}  // namespace
}  // namespace lb
