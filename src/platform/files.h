#pragma once
// The file seam: the interface every file and directory call of the program goes
// through, and the steps built on it (safe writes, whole reads, text lines).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder_listings.h"

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual bool Write(std::string_view bytes) = 0;
  // The file will hold this many bytes in all: a file system may set the room aside at
  // once, which writes a large file faster. Only a hint; the writes decide.
  virtual void Expect(std::uint64_t /*totalBytes*/) {}
  // Forces the bytes to the disk.
  virtual bool Sync() = 0;
  // Gives the file these permission bits.
  virtual bool SetPermissions(unsigned mode) = 0;
  virtual bool Close() = 0;
};

// An exclusive lock on a file, held as long as the object lives; a killed program's
// lock ends with it.
class HeldLock {
 public:
  virtual ~HeldLock() = default;
};

enum class LockResult { Held, Busy, Failed };

// A file opened for reading, read piece by piece so that memory follows the piece.
class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to `size` bytes: the number read, 0 at the end of the file, a negative
  // number when reading failed.
  virtual std::ptrdiff_t Read(char* buffer, std::size_t size) = 0;
};

enum class FileKind { Missing, Regular, Directory, Other };

// The files of the machine as the program sees them. Every file and directory call goes
// through this interface, so tests can put a file system of their own in its place and
// make any step fail for real; the POSIX file system (posix_files.h) is the real one.
// Paths given to it are host paths; HostPath turns the DOS form of the settings into one.
// A file system implements the protected Do... calls; the public ones around them note
// what the program itself adds to a folder or takes from it.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens a regular file for reading; nullptr when it cannot be opened or is anything
  // else (a pipe or a device is never waited for).
  virtual std::unique_ptr<InputFile> OpenFile(const std::string& path) = 0;
  // The size of a regular file in bytes, when there is one.
  virtual std::optional<std::uint64_t> FileSize(const std::string& path) = 0;
  // Creates the file or writes over it: once closed it holds exactly the bytes written
  // (an old file is cut to them at the close). nullptr when that fails. Files written in
  // place are regular files: a link at the name, a pipe or a device is refused, never
  // written.
  std::unique_ptr<OutputFile> CreateFile(const std::string& path);
  // Opens the file for appending, creating it when it is missing; refused like CreateFile.
  std::unique_ptr<OutputFile> AppendFile(const std::string& path);
  // Creates a file that did not exist, never through a link; nullptr when the name is
  // taken or the file cannot be made.
  std::unique_ptr<OutputFile> CreateNewFile(const std::string& path);
  // The permission bits of a file (through a link), when it exists.
  virtual std::optional<unsigned> Permissions(const std::string& path) = 0;
  // The file that replacing `path` must replace: where a link at it points, or `path`.
  virtual std::string ReplacedFile(const std::string& path) = 0;
  // Forces a directory's entries (a rename into it) to the disk.
  virtual bool SyncDirectory(const std::string& path) = 0;
  // Takes the exclusive lock on the file, creating it; Busy when another holds it.
  LockResult LockFile(const std::string& path, std::unique_ptr<HeldLock>& lock);
  bool Rename(const std::string& from, const std::string& to);
  bool Remove(const std::string& path);
  // True also when the directory exists by the time it is made (another program made it).
  bool MakeDirectory(const std::string& path);
  virtual FileKind Kind(const std::string& path) = 0;
  // Names in a directory, "." and ".." left out; empty when it cannot be read. Always
  // listed afresh.
  virtual std::vector<std::string> ListDirectory(const std::string& path) = 0;

  // The whole file, or nothing when it cannot be opened as a regular file or read.
  std::optional<std::string> ReadFile(const std::string& path);

  // A DOS path of the settings as a host path: backslashes become "/", a drive prefix
  // such as "C:" is dropped, CP437 letters become their UTF-8, a relative path starts in
  // the program directory, and every existing part of the path is found without regard
  // to case when the exact name is not there. Parts that do not exist keep their
  // spelling.
  std::string HostPath(std::string_view dosPath);
  // Where relative DOS paths start from now on: the program directory as the command
  // line gives it (DOS form, itself taken from the current directory; "" for the
  // current directory). The program never changes its current directory, so a season
  // anywhere is reached by joining paths.
  void SetProgramDirectory(std::string_view dosDirectory);
  // Relative DOS paths start where they start for `other`.
  void SameProgramDirectoryAs(const FileSystem& other) {
    programDirectory_ = other.programDirectory_;
  }
  // Whether the calls that only read (OpenFile, FileSize, Permissions, ReplacedFile,
  // Kind, ListDirectory) may come from another thread while this one writes: true for
  // the machine's own files, which the system keeps safe; not for files held in memory.
  virtual bool ReadableFromAnotherThread() const { return false; }

  // Finding a name in another case lists its folder. While a run writes many files into
  // the same folders, HostPath lists each folder on their paths once, keeps the listing
  // and finds every name in it, instead of looking up and listing again per file; the
  // program's own creates, removes, renames and new folders keep the listings true. Another program or the operator may change a folder too, so the
  // listings are kept only from KeepListings to the matching EndListings (they nest),
  // and are dropped by ForgetListings whenever the operator may have acted.
  void KeepListings() { ++keepingListings_; }
  void EndListings();
  void ForgetListings() { listings_.Clear(); }

 protected:
  virtual std::unique_ptr<OutputFile> DoCreateFile(const std::string& path) = 0;
  virtual std::unique_ptr<OutputFile> DoAppendFile(const std::string& path) = 0;
  virtual std::unique_ptr<OutputFile> DoCreateNewFile(const std::string& path) = 0;
  virtual LockResult DoLockFile(const std::string& path, std::unique_ptr<HeldLock>& lock) = 0;
  virtual bool DoRename(const std::string& from, const std::string& to) = 0;
  virtual bool DoRemove(const std::string& path) = 0;
  virtual bool DoMakeDirectory(const std::string& path) = 0;

 private:
  // How `part` is named in the folder (host path ending with "/", or "" for the current
  // directory): itself, or the same name in another case; "" when it is not there. While
  // listings are kept, a run's files cost no look-up: a folder on the way is looked up
  // once by its exact name, a last part is found in its folder's listing and keeps its
  // spelling whether it is there or not.
  std::string NameInFolder(const std::string& folder, const std::string& part, bool last);
  // The folder's names, listed now unless its listing is kept.
  const FolderListings& Listed(const std::string& folder);
  std::unique_ptr<OutputFile> Made(const std::string& path, std::unique_ptr<OutputFile> file);

  // Host path of the program directory; "" for the current directory.
  std::string programDirectory_;
  FolderListings listings_;
  int keepingListings_ = 0;
};

// Keeps the file system's folder listings for as long as it lives.
class KeptListings {
 public:
  explicit KeptListings(FileSystem& files) : files_(files) { files_.KeepListings(); }
  ~KeptListings() { files_.EndListings(); }
  KeptListings(const KeptListings&) = delete;
  KeptListings& operator=(const KeptListings&) = delete;

 private:
  FileSystem& files_;
};

// Joins a directory (host path, may be empty) and a name.
std::string JoinPath(const std::string& directory, const std::string& name);

// A host path as the operator can find it from anywhere: absolute, without "." and ".."
// parts; unchanged when the current directory cannot be told.
std::string AbsolutePath(const std::string& path);

// The rest of an open file; nothing when reading fails or it holds more than `limit`
// bytes.
std::optional<std::string> ReadWhole(InputFile& file, std::size_t limit = SIZE_MAX);

enum class WriteResult { Ok, CreateFailed, WriteFailed, RenameFailed };

// Writes the operator's data safely: into a temporary file made under a fresh name
// beside the file (nothing lying at any name is written through), given the old file's
// permission bits, synced, renamed over the file and the folder synced. A link at `path`
// stays a link: the file it points to is replaced. On failure the temporary file is
// removed and the old file is untouched.
WriteResult WriteFileSafely(FileSystem& fs, const std::string& path, std::string_view bytes);
// WriteFileSafely for a DOS path of the settings.
WriteResult WriteDosPathSafely(FileSystem& fs, std::string_view dosPath, std::string_view bytes);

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
