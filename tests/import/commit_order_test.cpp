// lbimport's commit killed or failed at every file call: the tree is always one the reports read rightly (the
// register only with everything it needs), and the same command then completes the import byte for byte.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "import/import_run.h"
#include "shared/tool/tool_main.h"
#include "support/failing_file_calls.h"

namespace lb::importing {
namespace {

// The lines a failed run says beyond the block that tells how a bank's CSV was read.
std::size_t failureLines(const std::string& said) {
  std::size_t lines = 0;
  std::istringstream in(said);
  for (std::string line; std::getline(in, line);) {
    if (line.find(": read as a bank's CSV; ") == std::string::npos && line.find(".csv:   ") == std::string::npos) {
      ++lines;
    }
  }
  return lines;
}

namespace fs = std::filesystem;

using Tree = std::map<std::string, std::string>;  // every file under a root by its relative path

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

Tree treeAt(const fs::path& root) {
  Tree tree;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    tree[fs::relative(e.path(), root).string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return tree;
}

// The register's drive, and whether the command is an append.
constexpr std::pair<char, bool> kCommands[] = {{'B', false}, {'C', false}, {'B', true}, {'C', true}};

bool isTemporary(const std::string& path) { return fs::path(path).filename().string().starts_with(".~lb-"); }

class CommitOrderTest : public ::testing::Test {
 protected:
  CommitOrderTest() {
    std::string pattern = (fs::temp_directory_path() / "lbcommit-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    work_ = pattern;
  }
  ~CommitOrderTest() override { fs::remove_all(work_); }

  // A tree serving the register B:HOUSE: its accounts, a memo and its period; the import
  // adds an account, reuses one memo and adds another, and adds a FILEDATE entry.
  fs::path freshTree(const std::string& name) {
    fs::path root = work_ / name;
    fs::remove_all(root);
    for (const char* drive : {"A", "B", "C"}) fs::create_directories(root / drive);
    writeFile(root / "A" / "DISKDRVE", "B\r\n");
    writeFile(root / "A" / "JMP", std::string(256, '\0'));
    writeFile(root / "B" / "HOUSE.LBD", "the register B:HOUSE");
    writeFile(root / "B" / "HOUSE.CDE", "its categories");
    writeFile(root / "B" / "ACCTLST", padded("CKCHECKING", 22));
    writeFile(root / "B" / "SPCDESC", padded("OLD NOTE", 64));
    writeFile(root / "B" / "FILEDATE", padded(" 3", 10) + padded("1-1-82", 8) + padded("12-31-82", 8) +
                                           std::string(26, ' ') + padded("B:HOUSE", 10) + padded("1-1-82", 8) +
                                           padded("12-31-82", 8));
    writeFile(root / "in.csv",
              "Date,Description,Amount,Memo,Account\n"
              "01/13/2026,GROCER,-12.50,NEW NOTE,Savings\n"
              "01/14/2026,PAYCHECK,100.00,OLD NOTE,Checking\n"
              "01/15/2026,RENT,-500.00,,Savings\n");
    if (!append_) return root;
    // An append onto B:NEW as that import made it: one transaction it holds, one of a new
    // account with a new memo and category, one later than its period.
    const auto [status, said] = importInto(root, systemFileCalls(), false);
    EXPECT_EQ(status, 0) << said;
    writeFile(root / "in.csv",
              "Date,Description,Amount,Memo,Account,Category\n"
              "01/14/2026,PAYCHECK,100.00,OLD NOTE,Checking,\n"
              "02/01/2026,DENTIST,-80.00,CROWN,Health Savings,Health\n"
              "12/30/2025,GROCER,-7.25,,Savings,Food\n");
    return root;
  }

  // The import of B:NEW (its register on `registerDrive_`) into `root`, or the append onto
  // it: status and words.
  std::pair<int, std::string> importInto(const fs::path& root, FileCalls& calls = systemFileCalls()) {
    return importInto(root, calls, append_);
  }
  std::pair<int, std::string> importInto(const fs::path& root, FileCalls& calls, bool append) {
    ImportOptions o;
    o.format = InputFormat::BankCsv;
    o.layout = bankCsvLayout();
    o.driveDir = root.string();
    o.registerName = "NEW";
    o.registerDrive = registerDrive_;
    o.input = (root / "in.csv").string();
    o.append = append;
    const HostDrives drives(root, calls);
    std::ostringstream out, err;
    const int status = tool::runToolWork(
        "lbimport", drives,
        [&] {
          runImport(o, out, err, calls);
          return 0;
        },
        err);
    return {status, err.str()};
  }

  std::string registerPath() const { return std::string(1, registerDrive_) + "/NEW.LBD"; }

  // What a report can meet: every file the old one or the new one (temporaries aside, which
  // nothing reads), none lost, and the new register only beside every file it needs.
  void expectReadable(const Tree& got) const {
    for (const auto& [path, bytes] : got) {
      if (isTemporary(path)) continue;
      const auto old = before_.find(path);
      const auto now = after_.find(path);
      EXPECT_TRUE((old != before_.end() && old->second == bytes) || (now != after_.end() && now->second == bytes))
          << path << " is neither the old file nor the new one";
    }
    for (const auto& [path, bytes] : before_) EXPECT_TRUE(got.contains(path)) << path << " is gone";
    const auto placed = got.find(registerPath());
    if (placed == got.end() || placed->second != after_.at(registerPath())) return;
    for (const auto& [path, bytes] : after_) {
      const auto found = got.find(path);
      EXPECT_TRUE(found != got.end() && found->second == bytes) << "the register is in place, " << path << " is not";
    }
  }

  // The same command again: it completes the import, or finds the register made (an
  // append: the transactions it holds already).
  void expectRerunCompletes(const fs::path& root, const Tree& left) {
    const auto [status, said] = importInto(root);
    if (append_) {
      EXPECT_EQ(status, 0) << said;
    } else if (left.contains(registerPath())) {
      EXPECT_EQ(status, 1) << said;
    } else {
      EXPECT_EQ(status, 0) << said;
    }
    EXPECT_EQ(treeAt(root), after_) << "not the tree of an import never broken off";
  }

  // The uninterrupted import: the trees before and after it, and its file calls.
  FailingFileCalls measure() {
    before_ = treeAt(freshTree("before"));
    FailingFileCalls calls;
    const fs::path root = freshTree("whole");
    const auto [status, said] = importInto(root, calls);
    EXPECT_EQ(status, 0) << said;
    after_ = treeAt(root);
    EXPECT_TRUE(after_.contains(registerPath()));
    return calls;
  }

  fs::path work_;
  char registerDrive_ = 'B';
  bool append_ = false;  // the command is an append onto B:NEW, imported first
  Tree before_, after_;
};

TEST_F(CommitOrderTest, AKillAtEveryCallLeavesATreeTheReportsReadAndTheSameCommandCompletesIt) {
  for (const auto& [drive, append] : kCommands) {
    SCOPED_TRACE(std::string(append ? "an append, " : "") + "register on drive " + drive);
    registerDrive_ = drive;
    append_ = append;
    const int calls = static_cast<int>(measure().log().size());
    for (int n = 1; n <= calls; ++n) {
      SCOPED_TRACE("killed at call " + std::to_string(n));
      const fs::path root = freshTree("killed");
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        FailingFileCalls killing;
        killing.killAt(n);
        importInto(root, killing);
        ::_exit(0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), FailingFileCalls::kKilled);
      const Tree left = treeAt(root);
      expectReadable(left);
      expectRerunCompletes(root, left);
    }
  }
}

TEST_F(CommitOrderTest, AFailureAtEveryCallIsStatusOneOnlyWhenNothingIsInPlace) {
  for (const auto& [drive, append] : kCommands) {
    SCOPED_TRACE(std::string(append ? "an append, " : "") + "register on drive " + drive);
    registerDrive_ = drive;
    append_ = append;
    const FailingFileCalls measured = measure();
    std::map<int, int> statuses;
    std::map<FileCall, int> ofKind;
    for (const FailingFileCalls::Logged& call : measured.log()) {
      const int n = ++ofKind[call.call];  // the call's number among those of its kind
      SCOPED_TRACE("failed at call " + std::to_string(n) + " of kind " + std::to_string(static_cast<int>(call.call)));
      const fs::path root = freshTree("failed");
      FailingFileCalls failing;
      failing.failAt(call.call, n, EIO);
      const auto [status, said] = importInto(root, failing);
      ++statuses[status];
      const Tree left = treeAt(root);
      if (status == 0) {
        EXPECT_EQ(left, after_) << said;
        continue;
      }
      EXPECT_EQ(failureLines(said), 1) << said;
      if (status == 1) {
        EXPECT_EQ(left, before_) << said;
        continue;
      }
      EXPECT_EQ(status, 6) << said;
      EXPECT_NE(left, before_) << said;
      expectReadable(left);
      expectRerunCompletes(root, left);
    }
    EXPECT_GT(statuses[1], 0);
    EXPECT_GT(statuses[6], 0);
  }
}

// A new tree is the import's own: a commit failing at any rename or directory sync takes
// back every file it put in place and the tree with them, so the same command runs again.
TEST_F(CommitOrderTest, ANewTreeWhoseCommitFailsIsTakenAwayWhole) {
  const fs::path root = freshTree("source");
  const fs::path tree = work_ / "new";
  ImportOptions o;
  o.format = InputFormat::BankCsv;
  o.layout = bankCsvLayout();
  o.newTree = tree.string();
  o.registerName = "NEW";
  o.input = (root / "in.csv").string();
  for (const FileCall call : {FileCall::Rename, FileCall::SyncDirectory}) {
    for (int n = 1; n <= (call == FileCall::Rename ? 7 : 3); ++n) {
      SCOPED_TRACE("failed at call " + std::to_string(n) + " of kind " + std::to_string(static_cast<int>(call)));
      FailingFileCalls failing;
      failing.failAt(call, n, EIO, FailingFileCalls::Mode::Once, tree.string());
      std::ostringstream out, err;
      const int status = tool::runToolWork(
          "lbimport", HostDrives(tree, failing),
          [&] {
            runImport(o, out, err, failing);
            return 0;
          },
          err);
      EXPECT_EQ(status, 1) << err.str();
      EXPECT_FALSE(fs::exists(tree)) << err.str();
    }
  }
}

// A power loss keeps the renames up to the last directory sync: with every file synced
// before its rename, and the directories of every earlier rename synced before the
// register's, what it leaves is what a kill before or after some rename leaves.
TEST_F(CommitOrderTest, TheRegisterIsRenamedLastOnceEveryOtherFileIsOnTheDisk) {
  for (const auto& [drive, append] : kCommands) {
    SCOPED_TRACE(std::string(append ? "an append, " : "") + "register on drive " + drive);
    registerDrive_ = drive;
    append_ = append;
    // Each call's path; a rename's or link's two names apart.
    struct Call {
      FileCall kind;
      std::string path, to;
    };
    std::vector<Call> log;
    const FailingFileCalls measured = measure();
    for (const FailingFileCalls::Logged& c : measured.log()) {
      const std::size_t cut = c.path.find('\n');
      log.push_back({c.call, c.path.substr(0, cut), cut == std::string::npos ? "" : c.path.substr(cut + 1)});
    }
    std::vector<std::size_t> renames;
    for (std::size_t i = 0; i < log.size(); ++i) {
      if (log[i].kind == FileCall::Rename || log[i].kind == FileCall::Link) renames.push_back(i);
    }
    // ACCTLST, SPCDESC, FILEDATE, the category file, an append's NEW.BAK, the register.
    ASSERT_EQ(renames.size(), append ? 6u : 5u);
    if (append) {
      EXPECT_EQ(fs::path(log[renames[4]].to).filename(), "NEW.BAK");
    }
    const auto synced = [&](FileCall kind, const std::string& path, std::size_t from, std::size_t to) {
      for (std::size_t i = from; i < to; ++i) {
        if (log[i].kind == kind && log[i].path == path) return true;
      }
      return false;
    };
    const std::size_t last = renames.back();
    EXPECT_EQ(fs::path(log[last].to).filename(), "NEW.LBD");
    EXPECT_EQ(fs::path(log[last].to).parent_path().filename(), std::string(1, drive));
    for (const std::size_t r : renames) {
      EXPECT_TRUE(synced(FileCall::Sync, log[r].path, 0, r)) << log[r].to << " renamed before it was synced";
      const std::string directory = fs::path(log[r].to).parent_path().string();
      if (r != last) {
        EXPECT_TRUE(synced(FileCall::SyncDirectory, directory, r, last)) << log[r].to << " not on the disk";
      } else {
        EXPECT_TRUE(synced(FileCall::SyncDirectory, directory, r, log.size())) << "the register not on the disk";
      }
    }
  }
}

}  // namespace
}  // namespace lb::importing
