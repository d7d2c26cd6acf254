#pragma once
// A report file: its path from a directory setting and a name, its lines collected in a
// line buffer of the report's width and written through the file seam with every write
// checked. A file of the same name is replaced without a question.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"

// The widths of the line buffers; whatever goes beyond is cut, a box side included.
constexpr std::size_t kHighScoreLineWidth = 70;
constexpr std::size_t kTableLineWidth = 90;
constexpr std::size_t kTipListLineWidth = 78;
constexpr std::size_t kDatabaseLineWidth = 255;

// The DOS path of a file in a directory setting. A setting without a closing backslash
// gets one for good, so an empty setting becomes "\".
std::string ReportPath(std::string& directory, std::string_view name);

class ReportFile {
 public:
  // Creates the file at the DOS path, replacing one of that name. A file that would lie
  // in the root of the file system is not created.
  ReportFile(FileSystem& files, std::string dosPath, std::size_t lineWidth);
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  // Closes a file that was not finished; lines still buffered are dropped.
  ~ReportFile();

  bool Created() const { return file_ != nullptr; }
  // The path as the settings give it, for messages.
  const std::string& Path() const { return dosPath_; }

  // One line, cut to the line width, ended with CR LF.
  void Line(std::string_view text);
  // The last text of a file that ends without a line end, cut to the line width.
  void LastText(std::string_view text);
  // Many lines made ready at once, each ended with CR LF and none longer than the line
  // width, for writers that build a large piece of a file themselves: they go to the file
  // as they are, in one write after what is still buffered.
  void Lines(std::string_view lines);
  // Like Lines, for lines that end the file: the file system learns the file's size
  // before they are written, so that it can set aside the room of a large file at once.
  void LastLines(std::string_view lines);

  // Writes what is still buffered and closes the file. False when the file was not
  // created or any write or the close failed; a file that failed is removed, so no
  // half-written report is left behind.
  bool Finish();

 private:
  void Append(std::string_view text, bool lineEnd);
  void Flush();
  void Write(std::string_view bytes);

  FileSystem& files_;
  std::string dosPath_;
  std::string hostPath_;
  std::size_t lineWidth_;
  std::unique_ptr<OutputFile> file_;
  std::string pending_;
  std::uint64_t written_ = 0;
  bool failed_ = false;
};
