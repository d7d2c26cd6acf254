// The memory disk of the save tests: it must behave as the program expects of a file
// system, and lose in a power cut exactly what a disk behind a cache may lose.

#include "support/memory_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(MemoryFiles, NamesFilesAndFoldersAsTheProgramDoes) {
  MemoryFiles disk;
  disk.PutDirectory("A");
  auto made = disk.CreateNewFile("./A//f");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->Write("abc") && made->Close());
  EXPECT_EQ(disk.Bytes("/A/f"), "abc");
  EXPECT_EQ(disk.ReadFile("A/../A/f"), "abc");
  EXPECT_EQ(disk.FileSize("A/f"), 3u);
  // An exclusive create never takes a name in use; nothing is made outside a folder.
  EXPECT_EQ(disk.CreateNewFile("A/f"), nullptr);
  EXPECT_EQ(disk.CreateNewFile("A"), nullptr);
  EXPECT_EQ(disk.CreateFile("A"), nullptr);
  EXPECT_EQ(disk.CreateFile("B/f"), nullptr);
  EXPECT_EQ(disk.CreateFile("A/f/g"), nullptr);
  EXPECT_EQ(disk.OpenFile("A"), nullptr);
  EXPECT_EQ(disk.Kind("A"), FileKind::Directory);
  EXPECT_EQ(disk.Kind("A/f"), FileKind::Regular);
  EXPECT_EQ(disk.Kind("A/g"), FileKind::Missing);

  auto appended = disk.AppendFile("A/f");
  EXPECT_TRUE(appended->Write("de") && appended->SetPermissions(0600) && appended->Close());
  EXPECT_EQ(disk.Bytes("A/f"), "abcde");
  EXPECT_EQ(disk.Permissions("A/f"), 0600u);
  auto emptied = disk.CreateFile("A/f");
  EXPECT_EQ(disk.Bytes("A/f"), "");

  // A rename replaces the file at the new name, keeping what the old name held.
  auto other = disk.CreateNewFile("A/g");
  EXPECT_TRUE(other->Write("xyz") && other->SetPermissions(0640) && other->Close());
  EXPECT_TRUE(disk.Rename("A/g", "A/f"));
  EXPECT_EQ(disk.Bytes("A/f"), "xyz");
  EXPECT_EQ(disk.Mode("A/f"), 0640u);
  EXPECT_EQ(disk.ListDirectory("A"), std::vector<std::string>{"f"});
  EXPECT_FALSE(disk.Rename("A/g", "A/h"));
  EXPECT_FALSE(disk.Rename("A/f", "A"));

  EXPECT_TRUE(disk.MakeDirectory("A"));
  EXPECT_FALSE(disk.MakeDirectory("A/f"));
  EXPECT_TRUE(disk.MakeDirectory("A/sub"));
  EXPECT_FALSE(disk.Remove("A/sub"));
  EXPECT_TRUE(disk.Remove("A/f"));
  EXPECT_EQ(disk.Names("A"), std::vector<std::string>{"sub"});
}

TEST(MemoryFiles, OneLockPerFileAtATime) {
  MemoryFiles disk;
  std::unique_ptr<HeldLock> first;
  std::unique_ptr<HeldLock> second;
  EXPECT_EQ(disk.LockFile("L", first), LockResult::Held);
  EXPECT_EQ(disk.Kind("L"), FileKind::Regular);
  EXPECT_EQ(disk.LockFile("L", second), LockResult::Busy);
  first.reset();
  EXPECT_EQ(disk.LockFile("L", second), LockResult::Held);
  // A power cut ends every lock; the lock of the program that is gone frees nothing.
  disk.Restart({true, true});
  EXPECT_EQ(disk.LockFile("L", first), LockResult::Held);
  second.reset();
  EXPECT_EQ(disk.LockFile("L", second), LockResult::Busy);
}

// A file replaced as a safe write does it, up to a step; the power goes then.
TEST(MemoryFiles, APowerCutKeepsWhatWasForcedAndWhatTheDiskKeptOfTheRest) {
  struct Case {
    bool fileSynced;
    bool renamed;
    bool folderSynced;
    Unforced kept;
    // What the file and the temporary file hold after the cut, with the file's bits.
    std::optional<std::string> file;
    unsigned mode;
    std::optional<std::string> temporary;
  };
  const Case cases[] = {
      {false, false, false, {false, false}, "old", 0600, std::nullopt},
      {false, false, false, {true, false}, "old", 0600, ""},
      {false, false, false, {true, true}, "old", 0600, "new"},
      {false, true, false, {false, false}, "old", 0600, std::nullopt},
      {false, true, false, {false, true}, "old", 0600, std::nullopt},
      // The rename reached the disk, the bytes did not: a file emptied by a crash.
      {false, true, false, {true, false}, "", 0644, std::nullopt},
      {false, true, false, {true, true}, "new", 0640, std::nullopt},
      {false, true, true, {false, false}, "", 0644, std::nullopt},
      {true, true, false, {false, false}, "old", 0600, std::nullopt},
      {true, true, false, {true, false}, "new", 0640, std::nullopt},
      {true, true, true, {false, false}, "new", 0640, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fileSynced) + std::to_string(c.renamed) +
                 std::to_string(c.folderSynced) + std::to_string(c.kept.entries) +
                 std::to_string(c.kept.bytes));
    MemoryFiles disk;
    disk.PutFile("D/f", "old", 0600);
    auto file = disk.CreateNewFile("D/t");
    ASSERT_TRUE(file->SetPermissions(0640) && file->Write("new"));
    if (c.fileSynced) {
      ASSERT_TRUE(file->Sync());
    }
    ASSERT_TRUE(file->Close());
    if (c.renamed) {
      ASSERT_TRUE(disk.Rename("D/t", "D/f"));
    }
    if (c.folderSynced) {
      ASSERT_TRUE(disk.SyncDirectory("D"));
    }
    disk.Restart(c.kept);
    EXPECT_EQ(disk.Bytes("D/f"), c.file);
    EXPECT_EQ(disk.Mode("D/f"), c.mode);
    EXPECT_EQ(disk.Bytes("D/t"), c.temporary);
  }
}

TEST(MemoryFiles, FilesAndFoldersMadeButNotForcedAreLost) {
  MemoryFiles disk;
  disk.PutDirectory("D");
  ASSERT_TRUE(disk.MakeDirectory("D/new"));
  auto file = disk.CreateNewFile("D/new/f");
  ASSERT_TRUE(file->Write("x") && file->Sync() && disk.SyncDirectory("D/new"));
  ASSERT_TRUE(disk.CreateNewFile("D/g") != nullptr);
  // The file is forced in its folder, but the folder's own entry is not.
  disk.Restart({});
  EXPECT_EQ(disk.Names("D"), std::vector<std::string>{});
  EXPECT_EQ(disk.Bytes("D/new/f"), std::nullopt);
}

TEST(MemoryFiles, AFailedStepChangesNothingAndACutStopsEverything) {
  MemoryFiles disk;
  disk.PutFile("f", "old");
  disk.FailAt(1);
  auto file = disk.CreateFile("f");
  EXPECT_FALSE(file->Write("abc"));
  EXPECT_EQ(disk.Bytes("f"), "");
  EXPECT_TRUE(file->Write("de"));
  EXPECT_EQ(disk.Bytes("f"), "de");
  ASSERT_EQ(disk.Log().size(), 3u);
  EXPECT_EQ(disk.Log()[1].kind, MemoryFiles::Operation::Write);
  EXPECT_EQ(disk.Log()[1].path, "f");

  disk.CutPowerAt(4);
  EXPECT_TRUE(file->Sync());
  EXPECT_FALSE(disk.PowerIsCut());
  EXPECT_FALSE(file->Write("gh"));
  EXPECT_TRUE(disk.PowerIsCut());
  EXPECT_FALSE(file->Close());
  EXPECT_FALSE(disk.Rename("f", "g"));
  EXPECT_EQ(disk.OpenFile("f"), nullptr);
  EXPECT_EQ(disk.Kind("f"), FileKind::Missing);
  EXPECT_EQ(disk.Log().size(), 4u);

  disk.Restart({true, true});
  EXPECT_EQ(disk.Bytes("f"), "de");
  EXPECT_TRUE(disk.Log().empty());
  EXPECT_FALSE(disk.PowerIsCut());
  // What the program had open before is gone with it.
  EXPECT_FALSE(file->Write("ij"));
  EXPECT_EQ(disk.ReadFile("f"), "de");
}

}  // namespace
