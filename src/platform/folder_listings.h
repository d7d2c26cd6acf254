#pragma once
// The names of folders as they were listed, for finding a name, in its own or another
// letter case, without listing the folder again; kept true by the changes the program
// itself makes.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class FolderListings {
 public:
  // Folders are host paths ending with "/", or "" for the current directory.
  bool Holds(const std::string& folder) const { return folders_.contains(folder); }
  void Keep(const std::string& folder, const std::vector<std::string>& names);
  // How `name` is listed in the folder: itself, or else the first listed name that equals
  // it without regard to case; "" when there is none (or the folder is not kept).
  std::string Find(const std::string& folder, const std::string& name) const;

  // Folders on the way to the files, found under their exact names (host paths without
  // a closing "/").
  bool Knows(const std::string& folder) const { return known_.contains(folder); }
  void Know(const std::string& folder) { known_.insert(folder); }

  // The program made something at this path, or took it away (a removed or renamed
  // file, or folder: listings below it are dropped, as their names no longer lie there).
  void Added(const std::string& path);
  void Removed(const std::string& path);

  void Clear() {
    folders_.clear();
    known_.clear();
  }

 private:
  // A folder's names by their case-folded form, in the order listed.
  using Names = std::unordered_map<std::string, std::vector<std::string>>;

  void DropBelow(const std::string& path);

  std::unordered_map<std::string, Names> folders_;
  std::unordered_set<std::string> known_;
};
