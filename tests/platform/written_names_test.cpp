// Files that are written, replaced or removed by name: never through a link, and every
// case variant of the name counts, so that what is read next is what was written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

namespace fs = std::filesystem;

DosPath at(const char* text) { return DosPath::parse(text); }

std::string hostBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct WriteCase {
  const char* what;
  std::function<void(Drives&)> act;
  // The line the name then reads; null when no file stands there.
  const char* bytesAfter;
};

// Each way a name gets written or removed, over a link at that name to a file outside
// the drives: the outside file keeps its bytes and the name ends as a plain file or gone.
TEST(WrittenNamesTest, NeverFollowALinkAtTheName) {
  const WriteCase cases[] = {
      {"createText (report, sort request, swap and work files)",
       [](Drives& d) {
         auto out = d.createText(at("C:NAME"));
         out->write("new");
         out->close();
       },
       "new"},
      {"remove", [](Drives& d) { d.remove(at("C:NAME")); }, nullptr},
      {"rename onto the name (the sorted list put in place)",
       [](Drives& d) {
         auto out = d.createText(at("C:WORK.TMP"));
         out->write("sorted");
         out->close();
         d.rename(at("C:WORK.TMP"), at("C:NAME"));
       },
       "sorted"},
  };
  for (const WriteCase& c : cases) {
    for (const char* linkName : {"NAME", "name"}) {
      SCOPED_TRACE(std::string(c.what) + ", link named " + linkName);
      TempDrives temp;
      const fs::path victim = temp.root() / "VICTIM";
      { std::ofstream(victim) << "keep"; }
      fs::create_symlink(victim, temp.path('C', linkName));
      c.act(temp.drives());
      EXPECT_EQ(hostBytes(victim), "keep");
      EXPECT_FALSE(fs::is_symlink(temp.path('C', linkName)));
      if (c.bytesAfter == nullptr) {
        EXPECT_EQ(temp.fileNames('C'), std::vector<std::string>{});
      } else {
        ASSERT_EQ(temp.fileNames('C').size(), 1u);
        EXPECT_EQ(temp.drives().openLineInput(at("C:NAME"))->readLine(), c.bytesAfter);
      }
    }
  }
}

TEST(WrittenNamesTest, ARecordFileIsNotWrittenThroughALinkButIsReadThroughOne) {
  TempDrives temp;
  const fs::path victim = temp.root() / "VICTIM";
  { std::ofstream(victim) << std::string(26, 'V'); }
  fs::create_symlink(victim, temp.path('B', "FILEDATE"));
  EXPECT_LB_ERROR(temp.drives().openRandom(at("B:FILEDATE"), 26, RandomAccess::ReadWrite),
                  ErrorNumber::DiskWriteProtected);
  for (RandomAccess access : {RandomAccess::ReadOnly, RandomAccess::ReadCreating}) {
    auto file = temp.drives().openRandom(at("B:FILEDATE"), 26, access);
    EXPECT_EQ(file->read(1), TempDrives::bytes(std::string(26, 'V')));
  }
  EXPECT_EQ(fs::file_size(victim), 26u);
}

TEST(WrittenNamesTest, EveryCaseVariantOfANameCounts) {
  const auto seed = [](TempDrives& temp) {
    temp.writeFile('C', "NEWSORT", "stale upper\r\n");
    temp.writeFile('C', "newsort", "stale lower\r\n");
    temp.writeFile('C', "NewSort", "stale mixed\r\n");
  };
  {
    SCOPED_TRACE("remove takes them all");
    TempDrives temp;
    seed(temp);
    temp.drives().remove(at("C:NEWSORT"));
    EXPECT_FALSE(temp.drives().exists(at("C:NEWSORT")));
    EXPECT_EQ(temp.fileNames('C'), std::vector<std::string>{});
  }
  for (const char* asked : {"C:NEWSORT", "C:newsort", "C:NeWsOrT"}) {
    SCOPED_TRACE(std::string("createText leaves one file, the one written: ") + asked);
    TempDrives temp;
    seed(temp);
    auto out = temp.drives().createText(at(asked));
    out->write("fresh\r\n");
    out->close();
    EXPECT_EQ(temp.fileNames('C').size(), 1u);
    EXPECT_EQ(temp.drives().openLineInput(at("C:NEWSORT"))->readLine(), "fresh");
    EXPECT_EQ(temp.drives().openLineInput(at("C:newsort"))->readLine(), "fresh");
  }
  {
    SCOPED_TRACE("rename replaces them all");
    TempDrives temp;
    seed(temp);
    temp.writeFile('C', "SORTWK1.TMP", "sorted\r\n");
    temp.drives().rename(at("C:SORTWK1.TMP"), at("C:NEWSORT"));
    EXPECT_EQ(temp.fileNames('C'), std::vector<std::string>{"NEWSORT"});
    EXPECT_EQ(temp.drives().openLineInput(at("C:newsort"))->readLine(), "sorted");
  }
}

// A directory or FIFO at a written name is refused as before, never removed.
TEST(WrittenNamesTest, WhatIsNeitherAFileNorALinkStays) {
  TempDrives temp;
  fs::create_directory(temp.path('C', "newsort"));
  ASSERT_EQ(::mkfifo(temp.path('C', "PIPE").c_str(), 0600), 0);
  temp.drives().createText(at("C:NEWSORT"))->close();
  EXPECT_TRUE(fs::is_directory(temp.path('C', "newsort")));
  EXPECT_LB_ERROR(temp.drives().createText(at("C:PIPE")), ErrorNumber::DeviceUnavailable);
  EXPECT_EQ(temp.fileNames('C'), (std::vector<std::string>{"NEWSORT", "PIPE", "newsort"}));
}

}  // namespace
}  // namespace lb
