#pragma once
// A fresh directory for one test, removed with everything in it at the end.

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct TempDir {
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvant-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Writes a file below the directory, creating its folders.
  void Write(const std::string& name, const std::string& bytes) const {
    const auto file = std::filesystem::path(path) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // The directory as the command line gives the program directory: upper-cased, with
  // backslashes and a closing backslash.
  std::string DosPath() const {
    std::string dos = path + "\\";
    for (char& ch : dos) {
      if (ch == '/') ch = '\\';
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return dos;
  }
  // The names in a folder below the directory, sorted.
  std::vector<std::string> Names(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path) / folder)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // What a safe write left behind in a folder: its temporary files are hidden.
  std::vector<std::string> Temporaries(const std::string& folder) const {
    std::vector<std::string> names = Names(folder);
    std::erase_if(names, [](const std::string& name) { return !name.starts_with('.'); });
    return names;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(std::filesystem::path(path) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::string path;
};
