// The host drives: drive directories, names, case, existence, removal, renaming, listing.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

// Runs the host drives against real temporary directories and checks both the DOS error a caller
// sees and what is left on the host. The refusal tests send one path through the table from
// everyOperation, so that a bad name, a bad or missing drive and a lack of descriptors give the
// same error whichever call meets them. The other tests cover matching without regard to case, the
// spelling of new names, patterns and listings, and then links, directories and pipes found where
// a plain file is expected.
DosPath at(const char* text) { return DosPath::parse(text); }

// Every operation of a Drives on one path (and `list` on its drive).
std::vector<std::pair<const char*, std::function<void(Drives&, const DosPath&)>>> everyOperation() {
  // The path under test is tried as both source and target of a rename. Files that an operation
  // opens are dropped at once, since only the error matters.
  return {
      {"openRandom ReadWrite", [](Drives& d, const DosPath& p) { d.openRandom(p, 10, RandomAccess::ReadWrite); }},
      {"openRandom ReadOnly", [](Drives& d, const DosPath& p) { d.openRandom(p, 10, RandomAccess::ReadOnly); }},
      {"openLineInput", [](Drives& d, const DosPath& p) { d.openLineInput(p); }},
      {"createText", [](Drives& d, const DosPath& p) { d.createText(p); }},
      {"exists", [](Drives& d, const DosPath& p) { d.exists(p); }},
      {"remove", [](Drives& d, const DosPath& p) { d.remove(p); }},
      {"rename from",
       [](Drives& d, const DosPath& p) {
         d.rename(p, DosPath{p.drive, "OTHER"});
       }},
      {"rename to",
       [](Drives& d, const DosPath& p) {
         // The source is on the same drive as the path under test. Where OTHER does not exist, the
         // drive's own error must still come before a missing source is reported.
         d.rename(DosPath{p.drive, "OTHER"}, p);
       }},
  };
}

TEST(HostDrivesTest, ABadNameIsRefusedByEveryOperation) {
  TempDrives temp;
  // Gives "rename to" a source that exists, so its refusal can only come from the bad target name.
  temp.writeFile('B', "OTHER", "x");
  // The file that "../A/SECRET" would reach from drive B's directory if the name were joined to it
  // unchecked.
  temp.writeFile('A', "SECRET", "x");
  // The name with a NUL needs its length given; built from a plain literal it would be cut to "X",
  // which is a valid name.
  const std::string bad[] = {"",      ".",    "..", "../A/SECRET", "X/Y", "X\\Y", "X:Y", std::string("X\0Y", 3),
                             "X\x01", "X\x7f"};
  for (const std::string& name : bad) {
    for (const auto& [what, operation] : everyOperation()) {
      const auto& op = operation;
      SCOPED_TRACE(testing::PrintToString(name) + " " + what);
      // Filled in directly, without DosPath::parse, so the drives themselves have to refuse the
      // name.
      DosPath p{'B', name};
      EXPECT_LB_ERROR(op(temp.drives(), p), ErrorNumber::BadFileName);
    }
  }
  // Shows that the refused calls had no side effect either: nothing was created, and OTHER was
  // neither renamed nor replaced.
  EXPECT_EQ(temp.fileNames('B'), std::vector<std::string>{"OTHER"});
  EXPECT_EQ(temp.readFile('A', "SECRET"), "x");
}

TEST(HostDrivesTest, ADriveLetterOutsideAToLIsABadName) {
  TempDrives temp;
  // M and @ are the characters just outside the range A to L on either side.
  for (char drive : {'M', 'Z', '@', '1', '\0'}) {
    for (const auto& [what, operation] : everyOperation()) {
      const auto& op = operation;
      SCOPED_TRACE(std::string(1, drive) + " " + what);
      DosPath p{drive, "X"};
      EXPECT_LB_ERROR(op(temp.drives(), p), ErrorNumber::BadFileName);
    }
    // The listing takes a drive and a pattern instead of a path, so it is not in the table and is
    // checked separately.
    EXPECT_LB_ERROR(temp.drives().list(drive, "*.*"), ErrorNumber::BadFileName);
  }
}

TEST(HostDrivesTest, ALowerCaseDriveLetterIsItsUpperCaseDrive) {
  TempDrives temp;
  temp.writeFile('B', "X", "x");
  DosPath lower{'b', "X"};
  EXPECT_TRUE(temp.drives().exists(lower));
  EXPECT_EQ(temp.drives().list('b', "*"), std::vector<std::string>{"X"});
}

TEST(HostDrivesTest, AMissingDriveIsNotReadyForEveryOperation) {
  // Drive C is left without a directory here, whereas a default TempDrives has one that lists as
  // empty.
  TempDrives temp("C");
  for (const auto& [what, operation] : everyOperation()) {
    const auto& op = operation;
    SCOPED_TRACE(what);
    EXPECT_LB_ERROR(op(temp.drives(), at("C:X")), ErrorNumber::DiskNotReady);
  }
  EXPECT_LB_ERROR(temp.drives().list('C', "*.*"), ErrorNumber::DiskNotReady);
  // Even the operations that create files must not create the drive's directory.
  EXPECT_FALSE(std::filesystem::exists(temp.dir('C')));
}

// The sanitizers' runtime opens descriptors of its own to check memory (an exception
// object, say), so a process without a free one cannot run under them.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderSanitizers = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
// The feature checks have an #if of their own because a compiler without __has_feature could not
// parse them in the same condition as defined().
constexpr bool kUnderSanitizers = true;
#else
constexpr bool kUnderSanitizers = false;
#endif
#else
constexpr bool kUnderSanitizers = false;
#endif

// While it lives, every descriptor the process may have is in use: its limit is lowered to
// a few above those open and the rest filled, so that opening a drive directory fails with
// EMFILE as in a process that has run out of them.
class DescriptorsUsedUp {
 public:
  // The order matters: the old limit is saved before it is lowered, and the table is filled only
  // under the lower limit, which keeps the loop short.
  DescriptorsUsedUp() {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit low = saved_;
    // Only the soft limit changes. The hard limit stays as it was, so an unprivileged process may
    // raise the soft one again in the destructor.
    low.rlim_cur = 64;
    ::setrlimit(RLIMIT_NOFILE, &low);
    // Duplicates standard error until dup fails. With only descriptors 0 to 2 open it gets 3 to
    // 63, which is 61 of them; if 64 or more are already open it gets none, and the table is just
    // as full.
    for (int fd; (fd = ::dup(2)) >= 0;) held_.push_back(fd);
  }
  // A copy would close the same descriptors a second time, by when the numbers may belong to other
  // files.
  DescriptorsUsedUp(const DescriptorsUsedUp&) = delete;
  DescriptorsUsedUp& operator=(const DescriptorsUsedUp&) = delete;
  ~DescriptorsUsedUp() {
    for (int fd : held_) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved_);
  }

 private:
  rlimit saved_{};
  std::vector<int> held_;
};

// A drive directory that cannot be opened (too many open files) is that error for every
// operation and for the listing: never a file taken as missing, never a listing read from
// nothing. The file stored in another case is found again once descriptors are free.
TEST(HostDrivesTest, ADriveDirectoryThatCannotBeOpenedIsTooManyFilesForEveryOperation) {
  if (kUnderSanitizers) GTEST_SKIP() << "the sanitizers need free descriptors of their own";
  TempDrives temp;
  temp.writeFile('B', "house.lbd", "x");
  for (const auto& [what, operation] : everyOperation()) {
    const auto& op = operation;
    SCOPED_TRACE(what);
    // Lives for one pass only, so each operation starts from a full table and the descriptors are
    // free again before the next.
    DescriptorsUsedUp usedUp;
    EXPECT_LB_ERROR(op(temp.drives(), at("B:HOUSE.LBD")), ErrorNumber::TooManyFiles);
  }
  {
    // The inner block releases the descriptors before the listing below, which has to succeed.
    DescriptorsUsedUp usedUp;
    EXPECT_LB_ERROR(temp.drives().list('B', "*.LBD"), ErrorNumber::TooManyFiles);
  }
  EXPECT_EQ(temp.drives().list('B', "*.LBD"), std::vector<std::string>{"HOUSE.LBD"});
  // The stored spelling shows that the failed remove, rename and create left the file alone.
  EXPECT_EQ(temp.fileNames('B'), std::vector<std::string>{"house.lbd"});
}

TEST(HostDrivesTest, ADrivePathThatIsAFileIsNotReady) {
  TempDrives temp("D");
  // A plain file takes the place of the drive's directory, and the error must be about the drive,
  // not about the file X.
  std::filesystem::path file = temp.root() / "D";
  { std::ofstream(file) << "not a directory"; }
  EXPECT_LB_ERROR(temp.drives().exists(at("D:X")), ErrorNumber::DiskNotReady);
  EXPECT_LB_ERROR(temp.drives().list('D', "*.*"), ErrorNumber::DiskNotReady);
}

TEST(HostDrivesTest, AMissingRootMakesEveryDriveNotReady) {
  HostDrives drives("/nonexistent/lbdrives/root");
  EXPECT_LB_ERROR(drives.exists(at("A:X")), ErrorNumber::DiskNotReady);
  EXPECT_LB_ERROR(drives.list('A', "*.*"), ErrorNumber::DiskNotReady);
}

TEST(HostDrivesTest, RootComesFromLbdrivesOrTheCurrentDirectory) {
  const char* saved = std::getenv("LBDRIVES");
  // Copied because setenv may invalidate the pointer from getenv. Afterwards saved serves only to
  // tell whether the variable was set.
  std::string keep = saved ? saved : "";
  ::setenv("LBDRIVES", "/some/where", 1);
  EXPECT_EQ(HostDrives::rootFromEnvironment(), std::filesystem::path("/some/where"));
  ::setenv("LBDRIVES", "", 1);
  // An empty variable counts as unset.
  EXPECT_EQ(HostDrives::rootFromEnvironment(), std::filesystem::current_path());
  ::unsetenv("LBDRIVES");
  EXPECT_EQ(HostDrives::rootFromEnvironment(), std::filesystem::current_path());
  // If the variable was not set at the start, the unsetenv above has already restored that state.
  if (saved) ::setenv("LBDRIVES", keep.c_str(), 1);
}

TEST(HostDrivesTest, ExistingFilesMatchIgnoringCase) {
  TempDrives temp;
  temp.writeFile('B', "house.lbd", "lower");
  EXPECT_TRUE(temp.drives().exists(at("B:HOUSE.LBD")));
  EXPECT_TRUE(temp.drives().exists(at("B:House.Lbd")));
  // The whole name has to match; a stored name that merely begins with it is not enough.
  EXPECT_FALSE(temp.drives().exists(at("B:HOUSE.LB")));
  // The host path carries the spelling found on disk, not the one asked for.
  EXPECT_EQ(temp.drives().hostPath(at("B:HOUSE.LBD")), temp.path('B', "house.lbd"));
  auto in = temp.drives().openLineInput(at("B:HOUSE.LBD"));
  EXPECT_EQ(in->readLine(), "lower");
}

TEST(HostDrivesTest, AnExactMatchIsPreferredOverOtherCases) {
  TempDrives temp;
  temp.writeFile('B', "house.lbd", "lower");
  temp.writeFile('B', "HOUSE.LBD", "upper");
  // In byte order capitals come before small letters: HOUSE.LBD, House.lbd, house.lbd. That is why
  // a request for house.LBD, which matches none exactly, reads "upper". The three files need a
  // host file system that tells case apart.
  temp.writeFile('B', "House.lbd", "mixed");
  EXPECT_EQ(temp.drives().openLineInput(at("B:house.lbd"))->readLine(), "lower");
  EXPECT_EQ(temp.drives().openLineInput(at("B:HOUSE.LBD"))->readLine(), "upper");
  EXPECT_EQ(temp.drives().openLineInput(at("B:House.lbd"))->readLine(), "mixed");
  // No exact match: the first case variant in byte order.
  EXPECT_EQ(temp.drives().openLineInput(at("B:house.LBD"))->readLine(), "upper");
}

TEST(HostDrivesTest, NewFilesGetTheUpperCaseName) {
  TempDrives temp;
  temp.drives().createText(at("B:report.nbr"))->close();
  // Starts false so that the check below proves openRandom set it.
  bool created = false;
  temp.drives().openRandom(at("B:filedate"), 26, RandomAccess::ReadWrite, &created)->close();
  EXPECT_TRUE(created);
  EXPECT_EQ(temp.fileNames('B'), (std::vector<std::string>{"FILEDATE", "REPORT.NBR"}));
  // For a file that does not exist yet, the path is the one it would be created under.
  EXPECT_EQ(temp.drives().hostPath(at("B:new.txt")), temp.path('B', "NEW.TXT"));
}

TEST(HostDrivesTest, RemoveDeletesTheMatchingFileAndRefusesAMissingOne) {
  TempDrives temp;
  temp.writeFile('B', "swap.vev", "x");
  temp.drives().remove(at("B:SWAP.VEV"));
  EXPECT_FALSE(temp.hasFile('B', "swap.vev"));
  EXPECT_LB_ERROR(temp.drives().remove(at("B:SWAP.VEV")), ErrorNumber::FileNotFound);
}

TEST(HostDrivesTest, RenameReplacesTheTarget) {
  TempDrives temp;
  temp.writeFile('B', "NEWSORT.TMP", "new");
  // The target exists in lower case, and the renamed file takes over that spelling, so no second
  // variant of the name appears beside it.
  temp.writeFile('B', "newsort", "old");
  temp.drives().rename(at("B:NEWSORT.TMP"), at("B:NEWSORT"));
  EXPECT_EQ(temp.fileNames('B'), std::vector<std::string>{"newsort"});
  EXPECT_EQ(temp.readFile('B', "newsort"), "new");

  temp.writeFile('B', "A.TMP", "a");
  // The source is found ignoring case; the target matches nothing, so it gets the upper-case name
  // FRESH.
  temp.drives().rename(at("B:a.tmp"), at("B:fresh"));
  EXPECT_EQ(temp.readFile('B', "FRESH"), "a");
  EXPECT_LB_ERROR(temp.drives().rename(at("B:A.TMP"), at("B:X")), ErrorNumber::FileNotFound);
}

TEST(HostDrivesTest, ListGivesUpperCaseEightDotThreeNamesInByteOrder) {
  TempDrives temp;
  // The names are put in upper case before sorting. Sorted as stored, b.lbd would come after
  // _X.LBD; as B.LBD it comes before, and _X is last because the underscore follows Z in ASCII.
  for (const char* name : {"b.lbd", "A.LBD", "c.LBD", "_X.LBD", "Zebra.lbd", "house.cde", "NOEXT"}) {
    temp.writeFile('B', name, "x");
  }
  EXPECT_EQ(temp.drives().list('B', "*.LBD"),
            (std::vector<std::string>{"A.LBD", "B.LBD", "C.LBD", "ZEBRA.LBD", "_X.LBD"}));
  EXPECT_EQ(temp.drives().list('B', "*.cde"), std::vector<std::string>{"HOUSE.CDE"});
  // A pattern without a dot matches only names without an extension.
  EXPECT_EQ(temp.drives().list('B', "*"), std::vector<std::string>{"NOEXT"});
  // The question mark stands for a single character, so _X and ZEBRA are left out.
  EXPECT_EQ(temp.drives().list('B', "?.LBD"), (std::vector<std::string>{"A.LBD", "B.LBD", "C.LBD"}));
  // No match is an empty list, not an error.
  EXPECT_EQ(temp.drives().list('B', "*.XYZ"), std::vector<std::string>{});
  EXPECT_EQ(temp.drives().list('C', "*.*"), std::vector<std::string>{});
}

TEST(HostDrivesTest, ListSkipsWhatIsNotARegularEightDotThreeFile) {
  TempDrives temp;
  // In order: nine characters before the dot, two dots, nothing before the dot, a four-letter
  // extension, a dot with nothing after it, and a control character. Only the last name fits.
  for (const char* name : {"LONGNAME1.LBD", "A.B.LBD", ".LBD", "X.LBDX", "X.", "TAB\tX.LBD", "GOOD.LBD"}) {
    temp.writeFile('B', name, "x");
  }
  std::filesystem::create_directory(temp.path('B', "DIR.LBD"));
  // A link counts as what it points to: this one leads to a regular file and is listed, while the
  // dangling one below is skipped.
  std::filesystem::create_symlink(temp.path('B', "GOOD.LBD"), temp.path('B', "LINK.LBD"));
  std::filesystem::create_symlink(temp.path('B', "NOWHERE"), temp.path('B', "DANGLE.LBD"));
  EXPECT_EQ(temp.drives().list('B', "*.*"), (std::vector<std::string>{"GOOD.LBD", "LINK.LBD"}));
}

TEST(HostDrivesTest, ListShowsCaseVariantsOfOneNameOnce) {
  TempDrives temp;
  temp.writeFile('B', "house.lbd", "x");
  // Both files become HOUSE.LBD in upper case, so the listing has to drop the duplicate.
  temp.writeFile('B', "HOUSE.LBD", "y");
  EXPECT_EQ(temp.drives().list('B', "*.LBD"), std::vector<std::string>{"HOUSE.LBD"});
}

TEST(HostDrivesTest, APatternHoldingADriveOrAPathIsABadName) {
  TempDrives temp;
  // The drive is a separate argument, so a pattern naming one is refused even when it is the same
  // drive.
  for (const char* pattern : {"B:*.LBD", "../*.*", "X/*", "", ".."}) {
    SCOPED_TRACE(pattern);
    EXPECT_LB_ERROR(temp.drives().list('B', pattern), ErrorNumber::BadFileName);
  }
}

TEST(HostDrivesTest, NothingIsCreatedThroughADanglingLink) {
  TempDrives temp;
  // Lies outside drive B's directory and does not exist, so a file appearing there would mean a
  // link was followed while creating.
  std::filesystem::path outside = temp.root() / "OUTSIDE";
  std::filesystem::create_symlink(outside, temp.path('B', "FILEDATE"));
  std::filesystem::create_symlink(outside, temp.path('B', "HOUSE.NBR"));
  std::filesystem::create_symlink(outside, temp.path('B', "HOUSE.LBD"));
  EXPECT_LB_ERROR(temp.drives().openRandom(at("B:FILEDATE"), 26, RandomAccess::ReadWrite),
                  ErrorNumber::DiskWriteProtected);
  // A file that is replaced takes the link's place on the drive.
  temp.drives().createText(at("B:HOUSE.NBR"))->close();
  EXPECT_FALSE(std::filesystem::is_symlink(temp.path('B', "HOUSE.NBR")));
  // Starts true so that the check below proves the call cleared it.
  bool created = true;
  auto f = temp.drives().openRandom(at("B:HOUSE.LBD"), 53, RandomAccess::ReadOnly, &created);
  EXPECT_FALSE(created);
  // Opened read-only, the dangling link behaves like an empty file, and its target is still not
  // created.
  EXPECT_EQ(f->size(), 0u);
  EXPECT_FALSE(std::filesystem::exists(outside));
}

// A record file written in place (FILEDATE gets its entries appended) is refused like a
// link when it has another hard link: the write would reach the other name's file.
TEST(HostDrivesTest, ARecordFileWithAnotherHardLinkIsNotWritten) {
  TempDrives temp;
  temp.writeFile('B', "HOUSE.LBD", "REGISTER");
  std::filesystem::create_hard_link(temp.path('B', "HOUSE.LBD"), temp.path('B', "FILEDATE"));
  EXPECT_LB_ERROR(temp.drives().openRandom(at("B:FILEDATE"), 26, RandomAccess::ReadWrite),
                  ErrorNumber::DiskWriteProtected);
  // Reading cannot alter the other name's file, so it stays allowed. The record length of 8 makes
  // record 1 the whole of "REGISTER".
  EXPECT_EQ(temp.drives().openRandom(at("B:FILEDATE"), 8, RandomAccess::ReadOnly)->read(1),
            TempDrives::bytes("REGISTER"));
  EXPECT_EQ(temp.readFile('B', "HOUSE.LBD"), "REGISTER");
}

TEST(HostDrivesTest, AFileNamedLikeADirectoryIsABadFileMode) {
  TempDrives temp;
  std::filesystem::create_directory(temp.path('B', "HOUSE.LBD"));
  EXPECT_LB_ERROR(temp.drives().openLineInput(at("B:HOUSE.LBD")), ErrorNumber::BadFileMode);
  EXPECT_LB_ERROR(temp.drives().openRandom(at("B:HOUSE.LBD"), 53, RandomAccess::ReadOnly), ErrorNumber::BadFileMode);
  // A record file is written in place, so only into a file: like a link, error 70.
  EXPECT_LB_ERROR(temp.drives().openRandom(at("B:HOUSE.LBD"), 53, RandomAccess::ReadWrite),
                  ErrorNumber::DiskWriteProtected);
  // Creating a text file replaces an existing file, but a directory is not replaced.
  EXPECT_LB_ERROR(temp.drives().createText(at("B:HOUSE.LBD")), ErrorNumber::BadFileMode);
}

TEST(HostDrivesTest, AFifoOnADriveDoesNotHang) {
  TempDrives temp;
  // The later checks mean nothing without the pipe, so the test stops here if it cannot be made.
  ASSERT_EQ(::mkfifo(temp.path('B', "PIPE").c_str(), 0600), 0);
  // A plain blocking open of a pipe for reading waits until some process opens it for writing.
  // None does here, so the call has to return an error without waiting.
  EXPECT_LB_ERROR(temp.drives().openLineInput(at("B:PIPE")), ErrorNumber::BadFileMode);
  EXPECT_LB_ERROR(temp.drives().openRandom(at("B:PIPE"), 10, RandomAccess::ReadOnly), ErrorNumber::BadFileMode);
  // The writing side would wait for a reader in the same way, and it reports a different error
  // from the two reads.
  EXPECT_LB_ERROR(temp.drives().createText(at("B:PIPE")), ErrorNumber::DeviceUnavailable);
}

}  // namespace
}  // namespace lb
