#include "platform/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "support/failing_files.h"
#include "support/temp_dir.h"

namespace {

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
  for (const auto& c : cases) EXPECT_EQ(SplitTextLines(c.bytes), c.lines);
}

TEST(Files, HostPathTurnsDosPathsAndFindsOtherCases) {
  TempDir dir;
  std::filesystem::create_directories(dir.path + "/System/Sub");
  dir.Write("System/Korvant.Dat", "x");
  EXPECT_EQ(HostPath(dir.path + "\\SYSTEM\\KORVANT.DAT"), dir.path + "/System/Korvant.Dat");
  EXPECT_EQ(HostPath(dir.path + "\\SYSTEM\\SUB\\"), dir.path + "/System/Sub/");
  EXPECT_EQ(HostPath(dir.path + "/system/NEW.TXT"), dir.path + "/System/NEW.TXT");
  EXPECT_EQ(HostPath(dir.path + "/MISSING/SUB/A.TXT"), dir.path + "/MISSING/SUB/A.TXT");
  EXPECT_EQ(HostPath("C:" + dir.path + "\\system"), dir.path + "/System");
  EXPECT_EQ(HostPath("SYSTEM\\A.DAT"), "SYSTEM/A.DAT");
}

TEST(Files, TempNameReplacesTheExtension) {
  EXPECT_EQ(TempNameFor("dir/KORVANT.DAT"), "dir/KORVANT.TMP");
  EXPECT_EQ(TempNameFor("d.x/NAME"), "d.x/NAME.TMP");
}

// Fails the chosen step of a safe write.
class FailingFileSystem : public FileSystem {
 public:
  enum class Fail { None, Create, Write, Rename } fail = Fail::None;

  std::unique_ptr<OutputFile> CreateFile(const std::string& path) override {
    if (fail == Fail::Create) return nullptr;
    auto file = FileSystem::CreateFile(path);
    if (fail != Fail::Write || !file) return file;
    return HalfWriting(std::move(file));
  }
  bool Rename(const std::string& from, const std::string& to) override {
    return fail != Fail::Rename && FileSystem::Rename(from, to);
  }
};

TEST(Files, SafeWriteLeavesTheOldFileOnEveryFailure) {
  using Fail = FailingFileSystem::Fail;
  const struct {
    Fail fail;
    WriteResult result;
  } cases[] = {{Fail::Create, WriteResult::CreateFailed},
               {Fail::Write, WriteResult::WriteFailed},
               {Fail::Rename, WriteResult::RenameFailed}};
  for (const auto& c : cases) {
    TempDir dir;
    dir.Write("KORVANT.DAT", "old season");
    FailingFileSystem fs;
    fs.fail = c.fail;
    const std::string path = dir.path + "/KORVANT.DAT";
    EXPECT_EQ(WriteFileSafely(fs, path, "new season", TempNameFor(path)), c.result);
    EXPECT_EQ(dir.Read("KORVANT.DAT"), "old season");
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/KORVANT.TMP"));
  }
}

TEST(Files, SafeWriteReplacesAndKeepsPermissions) {
  TempDir dir;
  dir.Write("KORVANT.DAT", "old");
  const std::string path = dir.path + "/KORVANT.DAT";
  ::chmod(path.c_str(), 0600);
  EXPECT_EQ(WriteFileSafely(RealFileSystem(), path, "new", TempNameFor(path)), WriteResult::Ok);
  EXPECT_EQ(dir.Read("KORVANT.DAT"), "new");
  struct stat info {};
  ::stat(path.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(Files, ADirectoryInTheWayOfTheTempFileFailsTheWrite) {
  TempDir dir;
  dir.Write("KORVANT.DAT", "old");
  std::filesystem::create_directory(dir.path + "/KORVANT.TMP");
  const std::string path = dir.path + "/KORVANT.DAT";
  EXPECT_EQ(WriteFileSafely(RealFileSystem(), path, "new", TempNameFor(path)),
            WriteResult::CreateFailed);
  EXPECT_EQ(dir.Read("KORVANT.DAT"), "old");
}

TEST(Files, OnlyRegularFilesAreRead) {
  TempDir dir;
  EXPECT_FALSE(RealFileSystem().ReadFile(dir.path).has_value());
  EXPECT_FALSE(RealFileSystem().ReadFile(dir.path + "/none").has_value());
  EXPECT_FALSE(RealFileSystem().ReadFile("/dev/null").has_value());
  dir.Write("a.txt", std::string("x\0y", 3));
  EXPECT_EQ(RealFileSystem().ReadFile(dir.path + "/a.txt"), std::string("x\0y", 3));
}

}  // namespace
