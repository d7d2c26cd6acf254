// How long the tip import takes for a tip file of 10,000 blocks (160,000 lines), every
// other one quoted as in a reply, for a season of 254 participants.

#include <filesystem>
#include <string>

#include "bench/bench.h"
#include "core/tip_block.h"
#include "mail/tip_import.h"
#include "support/action_fixture.h"
#include "support/season_builder.h"

bool TipImportBench() {
  ActionFixture f({"x"});
  f.season = SeasonWith(254);
  for (PlayerNode& node : f.season.players) FillMatchdays(node, 1, kMatchdays, Score("2:1"));
  f.season.scoresStale = false;
  f.config.VDATA = f.Directory("SYSTEM") + "\\";
  std::filesystem::create_directories(f.dir.path + "/SYSTEM");
  std::string bytes;
  for (int i = 0; i < 10000; ++i) {
    const PlayerNode& record = f.season.players[static_cast<std::size_t>(i % 255)];
    for (const std::string& line : TipBlockLines(f.config, f.season, record, i % kMatchdays + 1)) {
      AppendLine(bytes, (i % 2 == 0 ? "> " : "") + line);
    }
    AppendLine(bytes, "");
  }
  f.dir.Write("SYSTEM/TIPS.ASC", bytes);
  Context ctx = f.Ctx();
  const double seconds = Seconds([&] { ImportTips(ctx); });
  Row("tip file of 10,000 blocks", static_cast<double>(bytes.size()) / 1e6, "MB");
  Row("tip import of it", seconds * 1e3, "ms");
  if (f.screen.Text(14, 30, 41) != "Okay   10000" || !f.season.scoresStale) {
    return NotComparable("tip import", "not every block was taken");
  }
  return true;
}
