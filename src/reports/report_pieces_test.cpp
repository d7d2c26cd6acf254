#include "reports/report_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/memory_files.h"

namespace {

// Folders in memory that note the size of every write.
class NotedWrites : public MemoryFiles {
 public:
  std::unique_ptr<OutputFile> DoCreateFile(const std::string& path) override {
    return std::make_unique<Noted>(MemoryFiles::DoCreateFile(path), sizes);
  }
  std::vector<std::size_t> sizes;

 private:
  class Noted : public OutputFile {
   public:
    Noted(std::unique_ptr<OutputFile> inner, std::vector<std::size_t>& sizes)
        : inner_(std::move(inner)), sizes_(sizes) {}
    bool Write(std::string_view bytes) override {
      sizes_.push_back(bytes.size());
      return inner_->Write(bytes);
    }
    bool Sync() override { return inner_->Sync(); }
    bool SetPermissions(unsigned mode) override { return inner_->SetPermissions(mode); }
    bool Close() override { return inner_->Close(); }

   private:
    std::unique_ptr<OutputFile> inner_;
    std::vector<std::size_t>& sizes_;
  };
};

// Text put into the buffer goes to the file whole and in order, a piece of at least
// 64 KB at a time and the rest at the end; the buffer then serves the next file.
TEST(ReportPieces, TextArrivesWholeInLargePieces) {
  NotedWrites files;
  files.PutDirectory("OUT");
  ReportPieces pieces(1000);
  for (const std::string name : {"A.TXT", "B.TXT"}) {
    files.sizes.clear();
    ReportFile file(files, "OUT\\" + name, 255);
    std::string expected;
    for (int i = 0; i < 300; ++i) {
      const std::string lines = std::string(static_cast<std::size_t>(i % 7 * 100 + 50),
                                            static_cast<char>('a' + i % 26)) + "\r\n";
      std::copy(lines.begin(), lines.end(), pieces.End());
      pieces.Filled(file, pieces.End() + lines.size());
      expected += lines;
    }
    pieces.HandOver(file);
    EXPECT_TRUE(file.Finish());
    EXPECT_EQ(files.Bytes("OUT/" + name), expected) << name;
    ASSERT_EQ(files.sizes.size(), expected.size() / 65536 + 1) << name;
    for (std::size_t i = 0; i + 1 < files.sizes.size(); ++i) {
      EXPECT_GE(files.sizes[i], 65536u) << name;
      EXPECT_LT(files.sizes[i], 65536u + 1000u) << name;
    }
  }
}

}  // namespace
