/*
 * Times the program's writing of report files against a plain open-write-close loop that writes
 * the same files. CompareWithPlainLoop runs the program once untimed and reads back what it wrote;
 * those files are what the plain loop writes and what every later run is checked against. Pairs
 * then times both writers into emptied folders, and again over the files the previous run left. A
 * single `ok` flag, shared by every run and check, only ever turns false.
 */
#include "bench/plain_loop.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bench/bench.h"

namespace {

// One file as read back: its folder below the root, its name and its whole contents.
struct PlainFile {
  std::string folder;
  std::string name;
  std::string bytes;
};

// The pieces the report files are written in.
constexpr std::size_t kPiece = 65536;

// Removes everything inside each folder, subfolders included, but keeps the folders themselves.
void EmptyFolders(const std::string& root, const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    for (const auto& entry : std::filesystem::directory_iterator(root + "/" + folder)) {
      std::filesystem::remove_all(entry.path());
    }
  }
}

// Every file in the folders with its bytes, in a fixed order.
std::vector<PlainFile> FilesIn(const std::string& root, const std::vector<std::string>& folders) {
  std::vector<PlainFile> files;
  for (const std::string& folder : folders) {
    for (const auto& entry : std::filesystem::directory_iterator(root + "/" + folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      files.push_back({folder, entry.path().filename().string(),
                       {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
    }
  }
  // directory_iterator gives no fixed order, so sorting by folder, then name, lets two readings be
  // compared element by element.
  std::sort(files.begin(), files.end(), [](const PlainFile& a, const PlainFile& b) {
    return a.folder != b.folder ? a.folder < b.folder : a.name < b.name;
  });
  return files;
}

bool SameFiles(const std::vector<PlainFile>& a, const std::vector<PlainFile>& b) {
  // This std::equal overload also fails on differing lengths, so a missing or extra file counts as
  // a difference.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.folder == y.folder && x.name == y.name && x.bytes == y.bytes;
  });
}

// The files written as a plain program would: open (creating or emptying), write in
// pieces, close.
bool WritePlainly(const std::string& root, const std::vector<PlainFile>& files) {
  for (const PlainFile& file : files) {
    const std::string path = root + "/" + file.folder + "/" + file.name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // write may take fewer bytes than asked, so the loop advances by what it took; an empty file
    // skips the loop but is still created.
    for (std::size_t at = 0; at < file.bytes.size();) {
      const ssize_t written =
          ::write(fd, file.bytes.data() + at, std::min(kPiece, file.bytes.size() - at));
      // Zero or an error ends the whole write, with the descriptor closed first.
      if (written <= 0) {
        ::close(fd);
        return false;
      }
      at += static_cast<std::size_t>(written);
    }
    if (::close(fd) != 0) return false;
  }
  return true;
}

double MedianOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // For an even count this takes the upper of the two middle values: four values give index 2.
  return values[values.size() / 2];
}

// kRuns pairs of program and plain loop, taking turns; `prepare` runs untimed before
// each.
AgainstPlain Pairs(const std::function<bool()>& program, const std::function<bool()>& plain,
                   const std::function<void()>& prepareProgram,
                   const std::function<void()>& preparePlain, bool& ok) {
  std::vector<double> programTimes, plainTimes, ratios;
  for (int pair = 0; pair < kRuns; ++pair) {
    double programTime = 0, plainTime = 0;
    const auto runProgram = [&] {
      prepareProgram();
      // The program still runs after an earlier failure; `ok` only keeps a failure.
      programTime = Seconds([&] { ok = program() && ok; });
    };
    const auto runPlain = [&] {
      preparePlain();
      plainTime = Seconds([&] { ok = plain() && ok; });
    };
    // Even pairs run the program first and odd pairs the plain loop first, so neither always runs
    // on a warmer disk.
    if (pair % 2 == 0) {
      runProgram();
      runPlain();
    } else {
      runPlain();
      runProgram();
    }
    programTimes.push_back(programTime);
    plainTimes.push_back(plainTime);
    // Each pair's ratio compares runs made close together: 0.02 s plain against 0.04 s program
    // gives 0.5.
    ratios.push_back(plainTime / programTime);
  }
  return {MedianOf(programTimes), MedianOf(plainTimes), MedianOf(ratios)};
}

}  // namespace

PlainComparison CompareWithPlainLoop(const std::string& root,
                                     const std::vector<std::string>& folders,
                                     const std::function<bool()>& run) {
  PlainComparison result;
  const std::string plainRoot = root + "/PLAIN";
  for (const std::string& folder : folders) {
    std::filesystem::create_directories(plainRoot + "/" + folder);
  }
  EmptyFolders(root, folders);
  // Untimed reference run, which also leaves the program's folders full.
  bool ok = run();
  const std::vector<PlainFile> files = FilesIn(root, folders);
  result.files = files.size();
  for (const PlainFile& file : files) result.bytes += file.bytes.size();

  const auto plain = [&] { return WritePlainly(plainRoot, files); };
  // Emptying before each run makes every timed run create every file.
  result.creating = Pairs(run, plain, [&] { EmptyFolders(root, folders); },
                          [&] { EmptyFolders(plainRoot, folders); }, ok);
  ok = ok && SameFiles(FilesIn(root, folders), files) &&
       SameFiles(FilesIn(plainRoot, folders), files);
  result.overwriting = Pairs(run, plain, [] {}, [] {}, ok);
  ok = ok && SameFiles(FilesIn(root, folders), files) &&
       SameFiles(FilesIn(plainRoot, folders), files);
  // Writing no files at all gives nothing to compare.
  result.comparable = ok && !files.empty();
  return result;
}
