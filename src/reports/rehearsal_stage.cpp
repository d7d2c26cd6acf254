/*
 * Gives a report run a file system and a terminal that record instead of act. Reads and lookups go
 * straight to the real file system, while creating, appending, writing, closing, removing, making
 * directories and showing progress become script steps, each reported as a success. Every opened
 * output file gets a number in opening order, and its steps carry that number, so the performing
 * side can match writes and closes to the right file. Operations a report run is not expected to
 * use, and reading a key, throw RehearsalStopped, which ends the rehearsal.
 */
#include "reports/rehearsal_stage.h"

namespace {

// One opened output file: each call adds a step tagged with the file's number instead of touching
// a disk.
class RehearsedFile final : public OutputFile {
 public:
  RehearsedFile(RehearsalScript& script, std::size_t file) : script_(script), file_(file) {}
  // A file the run leaves open is closed, as the real file would be.
  ~RehearsedFile() override {
    // Close goes through AddQuietly because this destructor can run while RehearsalStopped unwinds
    // the run, and a throw there would terminate the program.
    if (!closed_) Close();
  }
  RehearsedFile(const RehearsedFile&) = delete;
  RehearsedFile& operator=(const RehearsedFile&) = delete;

  bool Write(std::string_view bytes) override {
    // The bytes are copied into the step, because the performance writes them later on another
    // thread.
    script_.Add({ScriptStep::Kind::Write, file_, std::string(bytes), nullptr});
    return true;
  }
  // Syncing and permission changes are outside a report run, so the rehearsal stops.
  bool Sync() override { throw RehearsalStopped{}; }
  bool SetPermissions(unsigned) override { throw RehearsalStopped{}; }
  // Also called while the run unwinds, so it never throws.
  bool Close() override {
    closed_ = true;
    script_.AddQuietly({ScriptStep::Kind::Close, file_, {}, nullptr});
    return true;
  }

 private:
  RehearsalScript& script_;
  std::size_t file_;
  bool closed_ = false;
};

}  // namespace

RehearsalFiles::RehearsalFiles(FileSystem& real, RehearsalScript& script)
    : real_(real), script_(script) {
  SameProgramDirectoryAs(real);
}

std::unique_ptr<InputFile> RehearsalFiles::OpenFile(const std::string& path) {
  return real_.OpenFile(path);
}

std::optional<std::uint64_t> RehearsalFiles::FileSize(const std::string& path) {
  return real_.FileSize(path);
}

std::optional<unsigned> RehearsalFiles::Permissions(const std::string& path) {
  return real_.Permissions(path);
}

std::string RehearsalFiles::ReplacedFile(const std::string& path) {
  return real_.ReplacedFile(path);
}

FileKind RehearsalFiles::Kind(const std::string& path) { return real_.Kind(path); }

std::vector<std::string> RehearsalFiles::ListDirectory(const std::string& path) {
  return real_.ListDirectory(path);
}

std::unique_ptr<OutputFile> RehearsalFiles::Opened(ScriptStep::Kind kind,
                                                   const std::string& path) {
  // Files are numbered 0, 1, 2 in opening order; the open step is added before any Write to that
  // number, so the performance opens the file first.
  const std::size_t file = files_++;
  script_.Add({kind, file, path, nullptr});
  return std::make_unique<RehearsedFile>(script_, file);
}

std::unique_ptr<OutputFile> RehearsalFiles::DoCreateFile(const std::string& path) {
  return Opened(ScriptStep::Kind::Create, path);
}

std::unique_ptr<OutputFile> RehearsalFiles::DoAppendFile(const std::string& path) {
  return Opened(ScriptStep::Kind::Append, path);
}

// Remove and MakeDirectory carry file 0, which they do not use; success is assumed until the real
// step says otherwise.
bool RehearsalFiles::DoRemove(const std::string& path) {
  script_.Add({ScriptStep::Kind::Remove, 0, path, nullptr});
  return true;
}

bool RehearsalFiles::DoMakeDirectory(const std::string& path) {
  script_.Add({ScriptStep::Kind::MakeDirectory, 0, path, nullptr});
  return true;
}

// What a report run never does: the real run does it.
bool RehearsalFiles::SyncDirectory(const std::string&) { throw RehearsalStopped{}; }

std::unique_ptr<OutputFile> RehearsalFiles::DoCreateNewFile(const std::string&) {
  throw RehearsalStopped{};
}

LockResult RehearsalFiles::DoLockFile(const std::string&, std::unique_ptr<HeldLock>&) {
  throw RehearsalStopped{};
}

bool RehearsalFiles::DoRename(const std::string&, const std::string&) {
  throw RehearsalStopped{};
}

// A key needs the operator, so the rehearsal stops here.
KeyPress RehearsalTerminal::ReadKey(const ScreenCells&) { throw RehearsalStopped{}; }

void RehearsalTerminal::ShowProgress(const ScreenCells& cells) {
  // The cells are copied because the run's screen keeps changing before the performance shows this
  // state.
  script_.Add({ScriptStep::Kind::Show, 0, {}, std::make_unique<ScreenCells>(cells)});
}
