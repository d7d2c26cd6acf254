#pragma once
// The file seam: every read, write, rename and directory call of the program goes
// through FileSystem, so tests can make a write, a flush or a rename fail for real.
// Paths here are host paths; HostPath turns the DOS form of the settings into one.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual bool Write(std::string_view bytes) = 0;
  // Forces the bytes to the disk.
  virtual bool Sync() = 0;
  virtual bool Close() = 0;
};

// A file opened for reading, read piece by piece so that memory follows the piece.
class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to `size` bytes: the number read, 0 at the end of the file, a negative
  // number when reading failed.
  virtual std::ptrdiff_t Read(char* buffer, std::size_t size) = 0;
};

enum class FileKind { Missing, Regular, Directory, Other };

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The whole file, or nothing when it cannot be opened as a regular file.
  virtual std::optional<std::string> ReadFile(const std::string& path);
  // Creates or empties the file; nullptr when that fails.
  virtual std::unique_ptr<OutputFile> CreateFile(const std::string& path);
  // Opens the file for appending, creating it when it is missing.
  virtual std::unique_ptr<OutputFile> AppendFile(const std::string& path);
  virtual bool Rename(const std::string& from, const std::string& to);
  virtual bool Remove(const std::string& path);
  virtual bool MakeDirectory(const std::string& path);
  virtual FileKind Kind(const std::string& path);
  // Opens a regular file for reading; nullptr when it cannot be opened or is anything
  // else (a pipe or a device is never waited for).
  virtual std::unique_ptr<InputFile> OpenFile(const std::string& path);
  // Names in a directory, "." and ".." left out; empty when it cannot be read.
  virtual std::vector<std::string> ListDirectory(const std::string& path);
  // Gives `to` the permission bits of `from`, when `from` exists.
  virtual void CopyPermissions(const std::string& from, const std::string& to);
};

// The file system of the machine.
FileSystem& RealFileSystem();

// A DOS path of the settings as a host path: backslashes become "/", a drive prefix
// such as "C:" is dropped, and every existing part of the path is found without regard
// to case when the exact name is not there. Parts that do not exist keep their spelling.
std::string HostPath(std::string_view dosPath);

// Joins a directory (host path, may be empty) and a name.
std::string JoinPath(const std::string& directory, const std::string& name);

enum class WriteResult { Ok, CreateFailed, WriteFailed, RenameFailed };

// Writes the operator's data safely: into `tempPath` beside the file, flushed to the
// disk, then renamed over the file, keeping its permission bits. On failure the
// temporary file is removed and the old file is untouched.
WriteResult WriteFileSafely(FileSystem& fs, const std::string& path, std::string_view bytes,
                            const std::string& tempPath);
// WriteFileSafely for a DOS path of the settings, through the temporary name TempNameFor
// gives it.
WriteResult WriteDosPathSafely(FileSystem& fs, std::string_view dosPath, std::string_view bytes);
// The temporary name of a file: its name with the extension TMP (KORVANT.DAT ->
// KORVANT.TMP).
std::string TempNameFor(const std::string& path);

// The lines of a text file: a line ends at LF, a CR before it is dropped, and a Ctrl-Z
// ends the file as it did on DOS.
std::vector<std::string> SplitTextLines(std::string_view bytes);

// The same lines one at a time, as views into the bytes, for files too large to hold
// twice.
class TextLines {
 public:
  explicit TextLines(std::string_view bytes);
  // The next line; false when the text is used up.
  bool Next(std::string_view& line);

 private:
  std::string_view rest_;
};

// Text lines are written with CR LF.
inline void AppendLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}
