/*
 * Tests the file layer against real temporary directories. The tests cover line splitting,
 * HostPath's DOS conversion, case lookup and program directory, and WriteFileSafely under injected
 * failures, links and planted names. They also check that in-place writes refuse files that are
 * not regular, that room set aside is cut off, and directory creation, locking and regular-only
 * reads. FailingFiles makes one chosen step fail for a named file. A local PosixFileSystem
 * subclass races a link into the first temporary name.
 */
#include "platform/files.h"
#include "platform/posix_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <filesystem>

#include "support/failing_files.h"
#include "support/temp_dir.h"

namespace {

// The unsigned char cast keeps bytes above 127 out of toupper as negative values. It is used to
// give the program directory a case that differs from the disk.
std::string UpperCased(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

TEST(Files, TextLinesEndAtLfAndCtrlZ) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\n", {"a\rb"}},
      {"a\r\n\r\nb\r\n\x1A" "junk\r\n", {"a", "", "b"}},
      {"\x1A", {}},
      {"", {}},
  };
  // Cases cover a CR kept unless it comes before an LF, text after Ctrl-Z ignored, and empty input
  // giving no lines.
  for (const auto& c : cases) EXPECT_EQ(SplitTextLines(c.bytes), c.lines);
}

TEST(Files, HostPathTurnsDosPathsAndFindsOtherCases) {
  TempDir dir;
  std::filesystem::create_directories(dir.path + "/System/Sub");
  dir.Write("System/Korvant.Dat", "x");
  // Upper-case DOS parts resolve to the disk's own spelling.
  EXPECT_EQ(RealFileSystem().HostPath(dir.path + "\\SYSTEM\\KORVANT.DAT"), dir.path + "/System/Korvant.Dat");
  EXPECT_EQ(RealFileSystem().HostPath(dir.path + "\\SYSTEM\\SUB\\"), dir.path + "/System/Sub/");
  // The existing folder is resolved, while the missing last part keeps its spelling.
  EXPECT_EQ(RealFileSystem().HostPath(dir.path + "/system/NEW.TXT"), dir.path + "/System/NEW.TXT");
  // Nothing below a missing folder is looked up or respelled.
  EXPECT_EQ(RealFileSystem().HostPath(dir.path + "/MISSING/SUB/A.TXT"), dir.path + "/MISSING/SUB/A.TXT");
  // The drive prefix is dropped, leaving an absolute path.
  EXPECT_EQ(RealFileSystem().HostPath("C:" + dir.path + "\\system"), dir.path + "/System");
  // A default file system has an empty program directory, so a relative path stays relative.
  EXPECT_EQ(RealFileSystem().HostPath("SYSTEM\\A.DAT"), "SYSTEM/A.DAT");
}

// Relative settings start in the program directory, wherever the program was started;
// absolute ones stay where they are.
TEST(Files, RelativePathsStartInTheProgramDirectory) {
  TempDir dir;
  std::filesystem::create_directories(dir.path + "/Tippspiel/System");
  PosixFileSystem files;
  // Given in upper case with backslashes and a trailing backslash; it is stored resolved and
  // without the trailing slash.
  files.SetProgramDirectory(UpperCased(dir.path) + "\\TIPPSPIEL\\");
  EXPECT_EQ(files.HostPath("SYSTEM\\KORVANT.DAT"), dir.path + "/Tippspiel/System/KORVANT.DAT");
  // A drive without a backslash is still relative to the program directory.
  EXPECT_EQ(files.HostPath("C:TIPS"), dir.path + "/Tippspiel/TIPS");
  // An absolute path ignores the program directory.
  EXPECT_EQ(files.HostPath(dir.path + "\\TIPPSPIEL"), dir.path + "/Tippspiel");
  EXPECT_EQ(files.HostPath("KORVANT.CFG"), dir.path + "/Tippspiel/KORVANT.CFG");
  // An empty directory switches back to the current directory.
  files.SetProgramDirectory("");
  EXPECT_EQ(files.HostPath("SYSTEM\\KORVANT.DAT"), "SYSTEM/KORVANT.DAT");
}

// Settings are CP437; the folders on the host carry UTF-8 names.
TEST(Files, HostPathTurnsCp437IntoUtf8) {
  TempDir dir;
  std::filesystem::create_directories(dir.path + "/Saison K\xc3\xb6ln");
  // The CP437 name is converted to UTF-8 before matching; the next line finds it in another case
  // as well.
  EXPECT_EQ(RealFileSystem().HostPath(dir.path + "\\Saison K\x94ln\\"), dir.path + "/Saison K\xc3\xb6ln/");
  EXPECT_EQ(RealFileSystem().HostPath(dir.path + "\\SAISON K\x94LN"), dir.path + "/Saison K\xc3\xb6ln");
  // A path that does not exist is still converted to UTF-8.
  EXPECT_EQ(RealFileSystem().HostPath("NEU\x84\\A.TXT"), "NEU\xc3\xa4/A.TXT");
}

TEST(Files, SafeWriteLeavesTheOldFileOnEveryFailure) {
  using Step = FailingFiles::Step;
  const struct {
    Step fail;
    WriteResult result;
    const char* left;
  } cases[] = {{Step::Create, WriteResult::CreateFailed, "old season"},
               {Step::Permissions, WriteResult::WriteFailed, "old season"},
               {Step::Write, WriteResult::WriteFailed, "old season"},
               {Step::Sync, WriteResult::WriteFailed, "old season"},
               {Step::Rename, WriteResult::RenameFailed, "old season"},
               // The file is in place by then; only its folder entry may not be on disk.
               {Step::FolderSync, WriteResult::RenameFailed, "new season"}};
  // Each case gets a fresh folder and a file system whose one step fails for KORVANT.DAT.
  for (const auto& c : cases) {
    TempDir dir;
    dir.Write("KORVANT.DAT", "old season");
    FailingFiles fs;
    fs.failingName = "KORVANT.DAT";
    fs.failingStep = c.fail;
    const std::string path = dir.path + "/KORVANT.DAT";
    EXPECT_EQ(WriteFileSafely(fs, path, "new season"), c.result);
    EXPECT_EQ(dir.Read("KORVANT.DAT"), c.left);
    // In no case is a temporary file left beside the season file.
    EXPECT_EQ(dir.Names(""), std::vector<std::string>{"KORVANT.DAT"});
  }
}

TEST(Files, SafeWriteReplacesAndKeepsPermissions) {
  TempDir dir;
  dir.Write("KORVANT.DAT", "old");
  const std::string path = dir.path + "/KORVANT.DAT";
  ::chmod(path.c_str(), 0600);
  EXPECT_EQ(WriteFileSafely(RealFileSystem(), path, "new"), WriteResult::Ok);
  EXPECT_EQ(dir.Read("KORVANT.DAT"), "new");
  struct stat info {};
  ::stat(path.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(dir.Names(""), std::vector<std::string>{"KORVANT.DAT"});
}

// Whatever lies at the old temporary names, or at the very name the write picks, is
// neither written through nor removed.
TEST(Files, SafeWriteNeverWritesThroughAPlantedName) {
  TempDir dir;
  dir.Write("KORVANT.DAT", "old");
  dir.Write("victim", "precious");
  const std::string victim = dir.path + "/victim";
  ::chmod(victim.c_str(), 0600);
  // A link and a directory lie at other names in the folder; both must survive unchanged.
  std::filesystem::create_symlink(victim, dir.path + "/KORVANT.TMP");
  std::filesystem::create_directory(dir.path + "/DATUM2.TMP");

  struct Planting : PosixFileSystem {
    std::string victim;
    std::vector<std::string> planted;
    // Puts a link at the first fresh name just before the real create. That create then fails on a
    // taken name, and CreateTemporaryBeside draws another.
    std::unique_ptr<OutputFile> DoCreateNewFile(const std::string& path) override {
      // The first fresh name is taken by a link before the program gets to it.
      if (planted.empty()) {
        std::filesystem::create_symlink(victim, path);
        planted.push_back(path);
      }
      return PosixFileSystem::DoCreateNewFile(path);
    }
  } fs;
  fs.victim = victim;
  const std::string path = dir.path + "/KORVANT.DAT";
  // The write succeeds on a later name.
  EXPECT_EQ(WriteFileSafely(fs, path, "new"), WriteResult::Ok);
  EXPECT_EQ(dir.Read("KORVANT.DAT"), "new");
  EXPECT_FALSE(std::filesystem::is_symlink(path));
  EXPECT_EQ(dir.Read("victim"), "precious");
  struct stat info {};
  ::stat(victim.c_str(), &info);
  // The victim's content and bits are unchanged, so the planted link was neither written through
  // nor chmodded.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(fs.planted.size(), 1u);
  // The planted link is left where it was, not removed.
  EXPECT_TRUE(std::filesystem::is_symlink(fs.planted[0]));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path + "/KORVANT.TMP"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path + "/DATUM2.TMP"));
}

// A season file shared on purpose through a link stays shared: the file it points to is
// replaced in its own folder, with its own permission bits.
TEST(Files, SafeWriteThroughATargetLinkReplacesWhatItPointsTo) {
  TempDir dir;
  dir.Write("shared/KORVANT.DAT", "old");
  const std::string shared = dir.path + "/shared/KORVANT.DAT";
  ::chmod(shared.c_str(), 0600);
  std::filesystem::create_directory(dir.path + "/SYSTEM");
  // SYSTEM/KORVANT.DAT is a link to the shared file.
  std::filesystem::create_symlink(shared, dir.path + "/SYSTEM/KORVANT.DAT");
  EXPECT_EQ(WriteFileSafely(RealFileSystem(), dir.path + "/SYSTEM/KORVANT.DAT", "new"),
            WriteResult::Ok);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path + "/SYSTEM/KORVANT.DAT"));
  EXPECT_EQ(dir.Read("shared/KORVANT.DAT"), "new");
  // The temporary was made and renamed in the shared folder, leaving no extra name in either
  // folder.
  EXPECT_EQ(dir.Names("shared"), std::vector<std::string>{"KORVANT.DAT"});
  EXPECT_EQ(dir.Names("SYSTEM"), std::vector<std::string>{"KORVANT.DAT"});
  struct stat info {};
  ::stat(shared.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Files written in place refuse a link at their name, a pipe and a directory, and never
// wait for a pipe's reader.
TEST(Files, FilesWrittenInPlaceMustBeRegular) {
  TempDir dir;
  dir.Write("victim", "precious");
  std::filesystem::create_symlink(dir.path + "/victim", dir.path + "/LINK.ERG");
  ::mkfifo((dir.path + "/PIPE.TXT").c_str(), 0600);
  std::filesystem::create_directory(dir.path + "/DIR.TXT");
  for (const char* name : {"LINK.ERG", "PIPE.TXT", "DIR.TXT"}) {
    // Both create and append refuse all three. Opening a FIFO for writing with no reader would
    // block, so this test returning shows nothing waited.
    EXPECT_EQ(RealFileSystem().CreateFile(dir.path + "/" + name), nullptr) << name;
    EXPECT_EQ(RealFileSystem().AppendFile(dir.path + "/" + name), nullptr) << name;
  }
  EXPECT_EQ(dir.Read("victim"), "precious");
  // An ordinary new name still works.
  EXPECT_NE(RealFileSystem().CreateFile(dir.path + "/NEW.ERG"), nullptr);
}

// A file written over holds exactly the new bytes once closed, whatever was there.
TEST(Files, AFileWrittenOverHoldsExactlyTheNewBytes) {
  const struct {
    const char* old;
    std::vector<std::string> pieces;
  } cases[] = {
      {nullptr, {"neu\r\n"}},
      {"", {"neu\r\n"}},
      {"eine alte, lange Zeile\r\nund noch eine\r\n", {"kurz\r\n", "er\r\n"}},
      {"alt\r\n", {"eine neue, lange Zeile\r\n", "und noch eine\r\n"}},
      {"gleich\r\n", {"GLEICH\r\n"}},
      {"etwas\r\n", {}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    if (c.old != nullptr) dir.Write("REPORT.ERG", c.old);
    auto file = RealFileSystem().CreateFile(dir.path + "/REPORT.ERG");
    ASSERT_NE(file, nullptr);
    std::string expected;
    for (const std::string& piece : c.pieces) {
      EXPECT_TRUE(file->Write(piece));
      expected += piece;
    }
    EXPECT_TRUE(file->Close());
    EXPECT_EQ(dir.Read("REPORT.ERG"), expected) << (c.old ? c.old : "(none)");
  }
}

// Room set aside for a large file that the writes do not fill is cut off at the close.
TEST(Files, RoomSetAsideButNotWrittenIsCutOff) {
  // 3 << 20 is 3 MiB, that is 3145728 bytes.
  const std::string big(3 << 20, 'x');
  for (const std::size_t written : {std::size_t{10}, big.size()}) {
    TempDir dir;
    auto file = RealFileSystem().CreateFile(dir.path + "/DB_TIPS.ASC");
    ASSERT_NE(file, nullptr);
    file->Expect(big.size());
    EXPECT_TRUE(file->Write(std::string_view(big).substr(0, written)));
    EXPECT_TRUE(file->Close());
    // After Expect(3 MiB), writing only 10 bytes must leave a 10-byte file.
    EXPECT_EQ(dir.Read("DB_TIPS.ASC"), big.substr(0, written));
  }
}

TEST(Files, ADirectoryMadeMeanwhileCountsAsMade) {
  TempDir dir;
  EXPECT_TRUE(RealFileSystem().MakeDirectory(dir.path + "/TIPS"));
  // A second call on the existing directory still reports success.
  EXPECT_TRUE(RealFileSystem().MakeDirectory(dir.path + "/TIPS"));
  dir.Write("FILE", "x");
  // A regular file at the name is not a directory, so this fails.
  EXPECT_FALSE(RealFileSystem().MakeDirectory(dir.path + "/FILE"));
}

TEST(Files, OneLockPerFileAtATime) {
  TempDir dir;
  const std::string path = dir.path + "/KORVANT.LCK";
  std::unique_ptr<HeldLock> first;
  std::unique_ptr<HeldLock> second;
  ASSERT_EQ(RealFileSystem().LockFile(path, first), LockResult::Held);
  // A second lock while the first lives is Busy and leaves `second` null.
  EXPECT_EQ(RealFileSystem().LockFile(path, second), LockResult::Busy);
  EXPECT_EQ(second, nullptr);
  // Destroying the lock releases it, so the next attempt is Held.
  first.reset();
  EXPECT_EQ(RealFileSystem().LockFile(path, second), LockResult::Held);
  std::filesystem::create_directory(dir.path + "/DIR.LCK");
  // A directory cannot be locked, which gives Failed.
  EXPECT_EQ(RealFileSystem().LockFile(dir.path + "/DIR.LCK", first), LockResult::Failed);
}

TEST(Files, OnlyRegularFilesAreRead) {
  TempDir dir;
  EXPECT_FALSE(RealFileSystem().ReadFile(dir.path).has_value());
  EXPECT_FALSE(RealFileSystem().ReadFile(dir.path + "/none").has_value());
  // A directory, a missing path and a device all give nothing.
  EXPECT_FALSE(RealFileSystem().ReadFile("/dev/null").has_value());
  dir.Write("a.txt", std::string("x\0y", 3));
  // An embedded NUL byte is read intact, all 3 bytes.
  EXPECT_EQ(RealFileSystem().ReadFile(dir.path + "/a.txt"), std::string("x\0y", 3));
}

}  // namespace
