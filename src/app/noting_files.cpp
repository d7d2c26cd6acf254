/*
 * Wraps another FileSystem and passes every call on to it. It watches only CreateFile and
 * AppendFile: a successful create adds its path to created_, and both calls set refused_ to the
 * path on failure or to "" on success. CreateNewFile, rename and remove are passed through without
 * being noted. Written and Refused read that state after a run, to say which reports exist and
 * which file could not be created.
 */
#include "app/noting_files.h"

// Filters created_ by what exists now. For example, a report that was created and then removed
// again does not appear. The result is sorted, because it is a std::set.
std::set<std::string> NotingFiles::Written() {
  // A report that failed removed its file again.
  std::set<std::string> written;
  for (const std::string& path : created_) {
    if (inner_.Kind(path) == FileKind::Regular) written.insert(path);
  }
  return written;
}

std::unique_ptr<InputFile> NotingFiles::OpenFile(const std::string& path) {
  return inner_.OpenFile(path);
}

std::optional<std::uint64_t> NotingFiles::FileSize(const std::string& path) {
  return inner_.FileSize(path);
}

std::unique_ptr<OutputFile> NotingFiles::DoCreateFile(const std::string& path) {
  auto file = inner_.CreateFile(path);
  if (file) created_.insert(path);
  // Every create or append overwrites refused_, so a later success clears an earlier refusal.
  refused_ = file ? "" : path;
  return file;
}

std::unique_ptr<OutputFile> NotingFiles::DoAppendFile(const std::string& path) {
  auto file = inner_.AppendFile(path);
  refused_ = file ? "" : path;
  return file;
}

std::unique_ptr<OutputFile> NotingFiles::DoCreateNewFile(const std::string& path) {
  // Files made here are not added to created_.
  return inner_.CreateNewFile(path);
}

std::optional<unsigned> NotingFiles::Permissions(const std::string& path) {
  return inner_.Permissions(path);
}

std::string NotingFiles::ReplacedFile(const std::string& path) {
  return inner_.ReplacedFile(path);
}

bool NotingFiles::SyncDirectory(const std::string& path) { return inner_.SyncDirectory(path); }

LockResult NotingFiles::DoLockFile(const std::string& path, std::unique_ptr<HeldLock>& lock) {
  return inner_.LockFile(path, lock);
}

bool NotingFiles::DoRename(const std::string& from, const std::string& to) {
  return inner_.Rename(from, to);
}

bool NotingFiles::DoRemove(const std::string& path) { return inner_.Remove(path); }

bool NotingFiles::DoMakeDirectory(const std::string& path) { return inner_.MakeDirectory(path); }

FileKind NotingFiles::Kind(const std::string& path) { return inner_.Kind(path); }

std::vector<std::string> NotingFiles::ListDirectory(const std::string& path) {
  return inner_.ListDirectory(path);
}
