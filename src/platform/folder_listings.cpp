/*
 * Keeps each listed folder's names grouped by their lowercased form, so that a name in any letter
 * case finds its listed spelling. Keep replaces a folder's whole listing, and Find prefers the
 * exact spelling, else the first one listed. Added and Removed first drop every kept listing and
 * known folder at or below the path, then update the parent's group if that parent is kept.
 */
#include "platform/folder_listings.h"

#include <algorithm>
#include <cctype>

namespace {

// Byte by byte as strcasecmp compares, so that two names match here exactly when they
// match there.
std::string Folded(const std::string& name) {
  std::string folded = name;
  for (char& ch : folded) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return folded;
}

// The folder part ("" for none) and the name of a path; a closing "/" is not a name.
std::pair<std::string, std::string> SplitPath(std::string path) {
  while (path.size() > 1 && path.ends_with('/')) path.pop_back();
  // For example "out/Sub/" becomes ("out/", "Sub") and "a.txt" becomes ("", "a.txt"), which are
  // the keys that folders are kept under.
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

}  // namespace

void FolderListings::Keep(const std::string& folder, const std::vector<std::string>& names) {
  Names& kept = folders_[folder];
  // Clearing makes a second Keep of the same folder replace its listing rather than merge into it.
  kept.clear();
  for (const std::string& name : names) kept[Folded(name)].push_back(name);
}

std::string FolderListings::Find(const std::string& folder, const std::string& name) const {
  const auto kept = folders_.find(folder);
  if (kept == folders_.end()) return "";
  const auto names = kept->second.find(Folded(name));
  if (names == kept->second.end()) return "";
  const std::vector<std::string>& alike = names->second;
  return std::find(alike.begin(), alike.end(), name) != alike.end() ? name : alike.front();
}

void FolderListings::Added(const std::string& path) {
  DropBelow(path);
  const auto [folder, name] = SplitPath(path);
  const auto kept = folders_.find(folder);
  if (kept == folders_.end() || name.empty()) return;
  std::vector<std::string>& names = kept->second[Folded(name)];
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

void FolderListings::Removed(const std::string& path) {
  DropBelow(path);
  const auto [folder, name] = SplitPath(path);
  const auto kept = folders_.find(folder);
  if (kept == folders_.end()) return;
  const auto names = kept->second.find(Folded(name));
  if (names == kept->second.end()) return;
  // Only the exact spelling goes, and an emptied group is erased, so Find's front() never meets an
  // empty vector.
  std::erase(names->second, name);
  if (names->second.empty()) kept->second.erase(names);
}

void FolderListings::DropBelow(const std::string& path) {
  std::string below = path;
  if (!below.ends_with('/')) below += '/';
  // With the closing "/", "out/Sub/" drops "out/Sub/x/" but not "out/Subway/"; known folders lack
  // that slash, hence the extra comparison.
  std::erase_if(folders_, [&](const auto& kept) { return kept.first.starts_with(below); });
  std::erase_if(known_, [&](const std::string& folder) {
    return folder + '/' == below || folder.starts_with(below);
  });
}
