// What a failure means, said about the file, drive, printer or program it met.
#include "shared/console/plain_error.h"

#include "platform/error_meanings.h"

namespace lb {
namespace {

// Starts with a semicolon because it is appended to a finished clause. Used for DeviceUnavailable,
// where the printer could not be reached at all, and not for failures in the middle of a report.
constexpr std::string_view kSetPrinter = "; set LBPRINTER to a file or a command";

// Copied into a std::string so that the callers can join it to literals and names with +.
std::string meaning(const LbError& error) { return std::string(meaningOf(error.errorNumber()).meaning); }

// " in DIR" when the drive lies somewhere a user can look.
std::string inDirectory(const Drives& drives, char drive) {
  // An empty directory yields an empty phrase, so callers append the result without a test of
  // their own.
  const std::string dir = drives.directoryOf(drive);
  return dir.empty() ? std::string() : " in " + dir;
}

std::string driveNotReady(const Drives& drives, char drive) {
  const std::string dir = drives.directoryOf(drive);
  // A string and not a bare char: adding a char to a literal would move a pointer instead of
  // joining text.
  const std::string letter(1, drive);
  if (dir.empty()) return "drive " + letter + " is not ready";
  return "drive " + letter + " is not ready: its directory " + dir + " is missing";
}

std::string aboutFile(const LbError& error, const ErrorSubject& file, const Drives& drives) {
  switch (error.errorNumber()) {
    // The drive is the cause here, so it leads the sentence and the file follows in parentheses:
    // "drive C is not ready (for HOUSE.LBD)" when the drive has no directory to name.
    case ErrorNumber::DiskNotReady: return driveNotReady(drives, file.drive) + " (for " + file.name + ")";
    case ErrorNumber::FileNotFound: return file.name + " was not found" + inDirectory(drives, file.drive);
    default: return meaning(error) + ": " + file.name + inDirectory(drives, file.drive);
  }
}

std::string aboutDrive(const LbError& error, const ErrorSubject& drive, const Drives& drives) {
  // The general wording below would add the directory as a place to look, while driveNotReady says
  // that this directory is missing.
  if (error.errorNumber() == ErrorNumber::DiskNotReady) return driveNotReady(drives, drive.drive);
  return meaning(error) + ": drive " + drive.name + inDirectory(drives, drive.drive);
}

std::string aboutPrinterCommand(const LbError& error, const ErrorSubject& printer) {
  const std::string command = "the printer command `" + printer.name + "`";
  // A printer error without a status counts as 0, which picks the last wording of either case
  // below.
  const int status = printer.status.value_or(0);
  switch (error.errorNumber()) {
    case ErrorNumber::DeviceUnavailable:
      // 127 and 126 are the shell's own statuses for a command it cannot find and one it finds but
      // cannot execute. Any other status means only that the start failed.
      if (status == 127) return command + " was not found" + std::string(kSetPrinter);
      if (status == 126) return command + " could not be run" + std::string(kSetPrinter);
      return command + " could not be started" + std::string(kSetPrinter);
    case ErrorNumber::DeviceFault:
      // Must come before the test for a nonzero status, which would otherwise report a signal as
      // "failed with exit status -1".
      if (status == -1) return command + " was ended by a signal";
      if (status != 0) return command + " failed with exit status " + std::to_string(status);
      // Reached with status 0 or none: no exit status explains the fault, so the words say only
      // that the output was no longer accepted.
      return command + " stopped taking the report";
    default: return meaning(error) + ": " + command;
  }
}

std::string aboutPrinterFile(const LbError& error, const ErrorSubject& printer) {
  const std::string file = "the printer file " + printer.name;
  switch (error.errorNumber()) {
    case ErrorNumber::DeviceUnavailable: return file + " cannot be opened" + std::string(kSetPrinter);
    // For a printer that is a file, the out-of-paper number stands for a full disk, so the general
    // meaning of the number is not used.
    case ErrorNumber::OutOfPaper: return file + " has no room left (its disk is full)";
    case ErrorNumber::DeviceFault: return file + " could not be written";
    default: return meaning(error) + ": " + file;
  }
}

std::string aboutProgram(const LbError& error, const ErrorSubject& program) {
  // Carries its own leading blank and is empty when no place is known, so both sentences below
  // read correctly either way.
  const std::string where = program.where.empty() ? std::string() : " in " + program.where;
  if (error.errorNumber() == ErrorNumber::FileNotFound) {
    return "the program " + program.name + " was not found" + where + ", or cannot be run";
  }
  return meaning(error) + ": the program " + program.name + where;
}

}  // namespace

std::string plainErrorWords(const LbError& error, const Drives& drives) {
  const ErrorSubject& subject = error.subject();
  switch (subject.kind) {
    case ErrorSubject::Kind::File: return aboutFile(error, subject, drives);
    case ErrorSubject::Kind::Drive: return aboutDrive(error, subject, drives);
    case ErrorSubject::Kind::PrinterCommand: return aboutPrinterCommand(error, subject);
    case ErrorSubject::Kind::PrinterFile: return aboutPrinterFile(error, subject);
    case ErrorSubject::Kind::Program: return aboutProgram(error, subject);
    // An error that names no subject gets the bare meaning of its number.
    case ErrorSubject::Kind::None: break;
  }
  return meaning(error);
}

std::string plainErrorLine(const LbError& error, const Drives& drives) {
  return "error " + std::to_string(number(error.errorNumber())) + " at step " + std::to_string(error.step()) + ": " +
         plainErrorWords(error, drives);
}

}  // namespace lb
