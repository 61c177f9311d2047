// Starting programs by name from one directory: exec, run-and-wait, and what is missing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/program_start.h"
#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

namespace fs = std::filesystem;

// A directory of programs (shell scripts) for the starter, inside a TempDrives root.
class ProgramStartTest : public testing::Test {
 protected:
  // Drive A's directory holds the programs, and drive B's receives the files that the scripts
  // write as evidence.
  fs::path programs() const { return temp_.dir('A'); }

  // The stream is a temporary, closed at the end of its statement. That matters because Linux
  // refuses to execute a file that is still open for writing. With `executable` false the script
  // gets mode 0644 and lies there without being startable.
  void script(const std::string& name, const std::string& body, bool executable = true) {
    fs::path p = programs() / name;
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    ::chmod(p.c_str(), executable ? 0755 : 0644);
  }
  std::string output(const std::string& name) const { return temp_.readFile('B', name); }
  // Gives the full path for use inside a script, where output() reads the same file back by its
  // name.
  std::string out(const std::string& name) const { return temp_.path('B', name).string(); }

  // Each call makes a new starter, but all of them count in the fixture's finished_, so a test can
  // check the total over several starts.
  HostProgramStarter starter() {
    return HostProgramStarter([this] { ++finished_; }, programs().string());
  }

  TempDrives temp_;
  int finished_ = 0;
};

TEST_F(ProgramStartTest, ExecutableDirectoryIsWhereThisTestLies) {
  std::string dir = executableDirectory();
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_TRUE(fs::exists(fs::path(dir) / "platform_tests"));
}

TEST_F(ProgramStartTest, RunAndWaitReturnsTheExitStatus) {
  script("SORT.EXE", "exit 7");
  EXPECT_EQ(starter().runAndWait("SORT.EXE"), 7);
  script("OK", "exit 0");
  EXPECT_EQ(starter().runAndWait("OK"), 0);
  EXPECT_EQ(finished_, 0);  // running a child leaves the device alone
}

TEST_F(ProgramStartTest, RunAndWaitGivesMinusOneWhenASignalEndsTheChild) {
  script("KILLED", "kill -9 $$");
  // A child ended by a signal has no exit status, and -1 cannot be mistaken for one, as those run
  // from 0 to 255.
  EXPECT_EQ(starter().runAndWait("KILLED"), -1);
}

TEST_F(ProgramStartTest, TheChildHasNullInputAndOutputAndTheEnvironment) {
  ::setenv("LB_TEST_PASSED_ON", "passed on", 1);
  // Read before any redirection: dash redirects in the shell itself.
  script("CHILD",
         "in=$(readlink /proc/$$/fd/0); o=$(readlink /proc/$$/fd/1)\n"
         "echo \"$in\" > '" +
             out("IN") +
             "'\n"
             "echo \"$o\" > '" +
             out("OUT") +
             "'\n"
             "cat > '" +
             out("READ") +
             "'\n"
             "printf '%s' \"$LB_TEST_PASSED_ON\" > '" +
             out("ENV") +
             "'\n"
             "echo to-null");
  EXPECT_EQ(starter().runAndWait("CHILD"), 0);
  EXPECT_EQ(output("IN"), "/dev/null\n");
  EXPECT_EQ(output("OUT"), "/dev/null\n");
  // cat meets the end of /dev/null at once and leaves an empty file. With an inherited terminal as
  // input it would wait for typing.
  EXPECT_EQ(output("READ"), "");
  EXPECT_EQ(output("ENV"), "passed on");
  ::unsetenv("LB_TEST_PASSED_ON");
}

TEST_F(ProgramStartTest, TheChildKeepsStandardErrorUnlessItIsATerminal) {
  // Inside $( ) the value of $$ is still the script's own process number, so the link read is the
  // script's descriptor and not the substitution's.
  script("ERR", "e=$(readlink /proc/$$/fd/2)\necho \"$e\" > '" + out("ERR") + "'");
  // This copy is what puts the test's own standard error back after each of the two runs.
  int saved = ::dup(STDERR_FILENO);
  ASSERT_GE(saved, 0);

  // Not a terminal: the child's standard error is ours.
  int file = ::open(out("OURS").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(file, 0);
  ::dup2(file, STDERR_FILENO);
  int status = starter().runAndWait("ERR");
  ::dup2(saved, STDERR_FILENO);
  ::close(file);
  // Checked only after standard error is restored, so that a failure message does not land in the
  // redirected file.
  EXPECT_EQ(status, 0);
  EXPECT_EQ(output("ERR"), out("OURS") + "\n");

  // A terminal: /dev/null, so the screen stays intact.
  int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  // The slave side of the pseudo-terminal is what counts as a terminal. O_NOCTTY keeps it from
  // becoming the test's controlling terminal.
  int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ::dup2(terminal, STDERR_FILENO);
  status = starter().runAndWait("ERR");
  ::dup2(saved, STDERR_FILENO);
  ::close(terminal);
  ::close(master);
  ::close(saved);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(output("ERR"), "/dev/null\n");
}

TEST_F(ProgramStartTest, AMissingOrNotExecutableProgramIsNotFound) {
  script("PLAIN", "exit 0", false);
  // A directory normally has execute permission too, so looking at the permission bits alone would
  // take ADIR for a program.
  fs::create_directory(programs() / "ADIR");
  // The empty name and the dots would lead to the directory itself or its parent, and the last two
  // contain a slash. All must be refused by each of the three calls.
  for (const char* name : {"NONE", "PLAIN", "ADIR", "", ".", "..", "../A/PLAIN", "sub/x"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(starter().isInstalled(name));
    EXPECT_LB_ERROR(starter().runAndWait(name), ErrorNumber::FileNotFound);
    // A start that went through would replace the test program itself, so the error has to come
    // before that.
    EXPECT_LB_ERROR(starter().start(name), ErrorNumber::FileNotFound);
  }
  EXPECT_EQ(finished_, 0);  // the device is not touched for a program that is not there
}

TEST_F(ProgramStartTest, IsInstalledWhenExecutableInTheDirectory) {
  script("LBMENU", "exit 0");
  EXPECT_TRUE(starter().isInstalled("LBMENU"));
  EXPECT_FALSE(starter().isInstalled("lbmenu"));  // program names are exact
}

TEST_F(ProgramStartTest, StartFinishesTheDeviceAndReplacesTheProcess) {
  // The script records its own path and an environment variable, and 42 is a status that only this
  // script gives.
  script("LB", "printf '%s' \"$0 $LB_TEST_START\" > '" + out("RAN") + "'\nexit 42");
  ::setenv("LB_TEST_START", "env", 1);
  std::string marker = out("FINISHED");
  // Output still buffered at the fork would be copied into the child and could be written twice.
  std::fflush(nullptr);
  // start does not return when it succeeds, so it runs in a forked child and the test stays alive
  // to look at the result.
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // A counter raised in the child would not be seen by the parent, so the callback leaves a
    // file. The temporary stream closes it before the callback returns, and so before the process
    // is replaced.
    HostProgramStarter s([&] { std::ofstream(marker) << "yes"; }, programs().string());
    // If start returns or throws, the child leaves with 99, which cannot pass for the script's 42.
    // _exit also skips the destructors, so the child does not clean up the directories the parent
    // still needs.
    try {
      s.start("LB");
    } catch (...) {
    }
    ::_exit(99);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 42);
  EXPECT_EQ(output("FINISHED"), "yes");
  EXPECT_EQ(output("RAN"), (programs() / "LB").string() + " env");
  ::unsetenv("LB_TEST_START");
}

}  // namespace
}  // namespace lb
