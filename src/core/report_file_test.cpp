#include "core/report_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/posix_files.h"
#include "support/failing_files.h"
#include "support/memory_files.h"
#include "support/temp_dir.h"

namespace {

TEST(ReportPath, DirectoryGetsItsBackslashInTheSetting) {
  const struct {
    const char* directory;
    const char* setting;
  } cases[] = {{"HISCORE", "HISCORE\\"}, {"HISCORE\\", "HISCORE\\"}, {"", "\\"}};
  for (const auto& c : cases) {
    std::string directory = c.directory;
    EXPECT_EQ(ReportPath(directory, "TIP05I.ERG"), std::string(c.setting) + "TIP05I.ERG");
    EXPECT_EQ(directory, c.setting);
  }
}

// Lines are cut to the width and buffered; lines made ready by a writer go out as they
// are, in one write after what was buffered.
TEST(ReportFile, LinesEndWithCrLfAndAreCutToTheWidth) {
  MemoryFiles files;
  files.PutDirectory("OUT");
  ReportFile file(files, "OUT\\R.TXT", 5);
  ASSERT_TRUE(file.Created());
  file.Line("abc");
  file.Line("abcdefgh");
  file.Line("");
  file.Lines("1234567\r\n\r\n");
  file.Lines("");
  file.LastText("xyz123");
  EXPECT_TRUE(file.Finish());
  EXPECT_EQ(files.Bytes("OUT/R.TXT"), "abc\r\nabcde\r\n\r\n1234567\r\n\r\nxyz12");
  const auto writes = std::count_if(files.Log().begin(), files.Log().end(), [](const auto& step) {
    return step.kind == MemoryFiles::Operation::Write;
  });
  EXPECT_EQ(writes, 3);
}

TEST(ReportFile, ReplacesAFileOfTheSameNameInAnyCase) {
  TempDir dir;
  dir.Write("OUT/r.txt", std::string(1000, 'x'));
  {
    ReportFile file(RealFileSystem(), dir.path + "\\out\\R.TXT", 255);
    file.Line("neu");
    EXPECT_TRUE(file.Finish());
  }
  EXPECT_EQ(dir.Read("OUT/r.txt"), "neu\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path + "/OUT/R.TXT"));
}

TEST(ReportFile, LargeReportsArriveWhole) {
  TempDir dir;
  ReportFile file(RealFileSystem(), dir.path + "\\BIG.ASC", 255);
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    const std::string line = "Zeile " + std::to_string(i);
    file.Line(line);
    expected += line + "\r\n";
  }
  EXPECT_TRUE(file.Finish());
  EXPECT_EQ(dir.Read("BIG.ASC"), expected);
}

TEST(ReportFile, NotCreatedWhereNoFileCanBe) {
  TempDir dir;
  std::filesystem::create_directories(dir.path + "/OUT/R.TXT");  // a directory in the way
  dir.Write("FILE", "x");                                         // a file where a folder belongs
  for (const std::string& path :
       {dir.path + "\\OUT\\R.TXT", dir.path + "\\FILE\\R.TXT", dir.path + "\\MISSING\\R.TXT"}) {
    ReportFile file(RealFileSystem(), path, 255);
    EXPECT_FALSE(file.Created()) << path;
    file.Line("x");
    EXPECT_FALSE(file.Finish()) << path;
  }
  EXPECT_EQ(dir.Read("FILE"), "x");
}

TEST(ReportFile, RootOfTheFileSystemIsNoReportDirectory) {
  // Whatever the name, nothing is created there.
  ReportFile file(RealFileSystem(), "C:\\KORVANT-REPORT-TEST.TXT", 255);
  EXPECT_FALSE(file.Created());
  EXPECT_FALSE(std::filesystem::exists("/KORVANT-REPORT-TEST.TXT"));
}

// A link planted at a report's name is refused, and what it points to stays as it was.
TEST(ReportFile, ALinkAtTheNameIsNotWrittenThrough) {
  TempDir dir;
  dir.Write("victim", "precious");
  std::filesystem::create_symlink(dir.path + "/victim", dir.path + "/TIP01A.ERG");
  ReportFile file(RealFileSystem(), dir.path + "\\TIP01A.ERG", 70);
  EXPECT_FALSE(file.Created());
  EXPECT_FALSE(file.Finish());
  EXPECT_EQ(dir.Read("victim"), "precious");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path + "/TIP01A.ERG"));
}

TEST(ReportFile, FailedWriteRemovesTheFile) {
  for (const bool ready : {false, true}) {
    TempDir dir;
    FailingFiles files;
    files.failingName = "R.TXT";
    ReportFile file(files, dir.path + "\\R.TXT", 255);
    ASSERT_TRUE(file.Created());
    if (ready) file.Lines("eine Zeile\r\n");
    file.Line("noch eine");
    EXPECT_FALSE(file.Finish()) << ready;
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/R.TXT")) << ready;
  }
}

// The machine's files, noting the size each report file announces before its last lines.
class ExpectingFiles : public PosixFileSystem {
 public:
  std::vector<std::uint64_t> expected;

 protected:
  std::unique_ptr<OutputFile> DoCreateFile(const std::string& path) override {
    auto file = PosixFileSystem::DoCreateFile(path);
    return file ? std::make_unique<Noted>(std::move(file), expected) : nullptr;
  }

 private:
  class Noted : public OutputFile {
   public:
    Noted(std::unique_ptr<OutputFile> file, std::vector<std::uint64_t>& expected)
        : file_(std::move(file)), expected_(expected) {}
    bool Write(std::string_view bytes) override { return file_->Write(bytes); }
    void Expect(std::uint64_t totalBytes) override {
      expected_.push_back(totalBytes);
      file_->Expect(totalBytes);
    }
    bool Sync() override { return file_->Sync(); }
    bool SetPermissions(unsigned mode) override { return file_->SetPermissions(mode); }
    bool Close() override { return file_->Close(); }

   private:
    std::unique_ptr<OutputFile> file_;
    std::vector<std::uint64_t>& expected_;
  };
};

// The last lines of a file, small or large (where the room is set aside at once), end up
// behind what came before, and the size announced is the file's.
TEST(ReportFile, LastLinesAnnounceTheWholeSize) {
  for (const std::size_t lines : {std::size_t{3}, std::size_t{100000}}) {
    TempDir dir;
    ExpectingFiles files;
    ReportFile file(files, dir.path + "\\DB_TIPS.ASC", 255);
    file.Line("erste Zeile");
    std::string last;
    for (std::size_t i = 0; i < lines; ++i) last += std::to_string(i) + ";1;2;+;-;+\r\n";
    file.LastLines(last);
    ASSERT_TRUE(file.Finish());
    const std::string written = dir.Read("DB_TIPS.ASC");
    EXPECT_EQ(written, "erste Zeile\r\n" + last) << lines;
    EXPECT_EQ(files.expected, std::vector<std::uint64_t>{written.size()}) << lines;
  }
}

}  // namespace
