#include "platform/folder_listings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/files.h"
#include "support/listing_files.h"
#include "support/temp_dir.h"

namespace {

TEST(FolderListings, NamesInAnyCaseFollowAddsAndRemoves) {
  FolderListings listings;
  listings.Keep("out/", {"Old.txt", "tab.TXT", "TAB.txt", "Sub"});
  listings.Keep("out/Sub/", {"a.txt"});
  EXPECT_EQ(listings.Find("out/", "OLD.TXT"), "Old.txt");
  // Of two names that differ only in case, the name itself, or else the first listed.
  EXPECT_EQ(listings.Find("out/", "TAB.txt"), "TAB.txt");
  EXPECT_EQ(listings.Find("out/", "Tab.Txt"), "tab.TXT");
  EXPECT_EQ(listings.Find("out/", "NEW.TXT"), "");
  EXPECT_EQ(listings.Find("elsewhere/", "OLD.TXT"), "");

  listings.Added("out/new.txt");
  listings.Removed("out/tab.TXT");
  listings.Added("elsewhere/X.TXT");  // a folder not kept stays unknown
  EXPECT_EQ(listings.Find("out/", "NEW.TXT"), "new.txt");
  EXPECT_EQ(listings.Find("out/", "TAB.TXT"), "TAB.txt");
  EXPECT_FALSE(listings.Holds("elsewhere/"));
  listings.Removed("out/TAB.txt");
  EXPECT_EQ(listings.Find("out/", "TAB.TXT"), "");

  // A folder renamed or removed takes the listings below it along.
  listings.Removed("out/Sub/");
  EXPECT_FALSE(listings.Holds("out/Sub/"));
  EXPECT_EQ(listings.Find("out/", "SUB"), "");
}

// The report folder OUT below a temporary directory, with files of another case in it.
struct Folder {
  Folder() {
    dir.Write("OUT/Old.txt", "old");
    dir.Write("OUT/Sub/y.txt", "y");
  }
  std::string Dos(const std::string& name) const { return dir.path + "\\OUT\\" + name; }
  std::string Host(const std::string& name) const { return dir.path + "/OUT/" + name; }
  int Listed() { return files.listed[dir.path + "/OUT/"]; }

  TempDir dir;
  ListingFiles files;
};

TEST(KeptListings, ARunListsItsFolderOnceAndFindsItsOwnFiles) {
  Folder out;
  {
    const KeptListings kept(out.files);
    out.files.lookUps = 0;
    for (int i = 1; i <= 40; ++i) {
      const std::string name = "R" + std::to_string(i) + ".TXT";
      const std::string path = out.files.HostPath(out.Dos(name));
      ASSERT_EQ(path, out.Host(name));
      ASSERT_TRUE(out.files.CreateFile(path));
    }
    EXPECT_EQ(out.files.HostPath(out.Dos("OLD.TXT")), out.Host("Old.txt"));
    // The program's own file, asked for in another case, without listing again.
    EXPECT_EQ(out.files.HostPath(out.Dos("r7.txt")), out.Host("R7.TXT"));
    EXPECT_EQ(out.Listed(), 1);
    // Each folder on the way was looked up once, and no file; none of them was listed.
    const std::size_t folders = std::count(out.dir.path.begin(), out.dir.path.end(), '/') + 1;
    EXPECT_EQ(out.files.lookUps, static_cast<int>(folders));
    EXPECT_EQ(out.files.listed.size(), 1u);
  }
  // Without a run every name that is not there exactly lists its folder, as before.
  EXPECT_EQ(out.files.HostPath(out.Dos("r7.txt")), out.Host("R7.TXT"));
  EXPECT_EQ(out.files.HostPath(out.Dos("r8.txt")), out.Host("R8.TXT"));
  EXPECT_EQ(out.Listed(), 3);
}

TEST(KeptListings, TheProgramsOwnChangesKeepThemTrue) {
  Folder out;
  FileSystem& files = out.files;
  const KeptListings kept(files);
  ASSERT_EQ(files.HostPath(out.Dos("SUB\\Y.TXT")), out.Host("Sub/y.txt"));
  const struct {
    const char* what;
    std::function<bool()> change;
    const char* asked;
    const char* found;
  } cases[] = {
      {"removed", [&] { return files.Remove(out.Host("Old.txt")); }, "OLD.TXT", "OLD.TXT"},
      {"created", [&] { return files.CreateFile(out.Host("neu.txt")) != nullptr; }, "NEU.TXT",
       "neu.txt"},
      {"created new", [&] { return files.CreateNewFile(out.Host("tmp.txt")) != nullptr; },
       "TMP.TXT", "tmp.txt"},
      {"appended", [&] { return files.AppendFile(out.Host("log.txt")) != nullptr; }, "LOG.TXT",
       "log.txt"},
      {"renamed away", [&] { return files.Rename(out.Host("neu.txt"), out.Host("alt.txt")); },
       "NEU.TXT", "NEU.TXT"},
      {"renamed to", [] { return true; }, "ALT.TXT", "alt.txt"},
      {"folder made", [&] { return files.MakeDirectory(out.Host("Neu")); }, "NEU\\A.TXT",
       "Neu/A.TXT"},
      {"folder renamed", [&] { return files.Rename(out.Host("Sub"), out.Host("Andere")); },
       "SUB\\Y.TXT", "SUB/Y.TXT"},
      {"folder renamed to", [] { return true; }, "ANDERE\\Y.TXT", "Andere/y.txt"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.change()) << c.what;
    EXPECT_EQ(files.HostPath(out.Dos(c.asked)), out.Host(c.found)) << c.what;
  }
  EXPECT_EQ(out.Listed(), 1);
}

// Another program, or the operator, may change the folder between two runs, or while
// the program waits for a key.
TEST(KeptListings, ChangesByOthersAreSeenByTheNextRun) {
  Folder out;
  {
    const KeptListings kept(out.files);
    EXPECT_EQ(out.files.HostPath(out.Dos("NEW.TXT")), out.Host("NEW.TXT"));
    EXPECT_EQ(out.files.HostPath(out.Dos("NEU\\A.TXT")), out.Host("NEU/A.TXT"));
  }
  out.dir.Write("OUT/new.txt", "dropped in");
  std::filesystem::create_directories(out.Host("Neu"));
  {
    const KeptListings kept(out.files);
    EXPECT_EQ(out.files.HostPath(out.Dos("NEW.TXT")), out.Host("new.txt"));
    EXPECT_EQ(out.files.HostPath(out.Dos("NEU\\A.TXT")), out.Host("Neu/A.TXT"));
    out.dir.Write("OUT/late.txt", "");
    out.files.ForgetListings();
    EXPECT_EQ(out.files.HostPath(out.Dos("LATE.TXT")), out.Host("late.txt"));
  }
  EXPECT_EQ(out.Listed(), 3);
}

TEST(KeptListings, RunsNestAndTheOuterKeepsItsListings) {
  Folder out;
  const KeptListings outer(out.files);
  out.files.HostPath(out.Dos("A.TXT"));
  { const KeptListings inner(out.files); }
  out.files.HostPath(out.Dos("B.TXT"));
  EXPECT_EQ(out.Listed(), 1);
}

}  // namespace
