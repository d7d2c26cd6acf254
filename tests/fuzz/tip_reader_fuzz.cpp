// libFuzzer target for the tip file reader: the tip file is mail saved by the operator,
// so any bytes may come. Whatever they are, the reader must not crash, every score it
// stores must be empty or 0..15 on both sides, a line changes at most one tip, and a
// tip changes only for a participant some participant line named, in a matchday some
// matchday line named. Its counters and log lines must agree.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_driver.h"
#include "mail/tip_reader.h"
#include "platform/files.h"
#include "text/text.h"

namespace {

// What the lines read so far name, found independently of the reader: the numbers
// behind "TIPPER   : ID(" and behind "SPIELTAG :".
struct Named {
  std::set<int> ids;
  std::set<int> matchdays;

  void Add(std::string_view raw) {
    const std::string line = UpperCase(raw.substr(0, std::min<std::size_t>(raw.size(), 255)));
    const std::size_t participant = line.find("TIPPER   : ID(");
    if (participant != std::string::npos && participant + 14 < line.size()) {
      ids.insert(DigitsToNumber(std::string_view(line).substr(participant + 14, 4)));
    }
    const std::size_t matchday = line.find("SPIELTAG :");
    if (matchday != std::string::npos && matchday + 11 < line.size()) {
      matchdays.insert(DigitsToNumber(std::string_view(line).substr(matchday + 11, 3)));
    }
  }
};

PlayerList Players() {
  PlayerList players;
  for (const int id : {0, 1, 7, 12, 254}) {
    PlayerNode node;
    node.id = static_cast<std::uint8_t>(id);
    node.surname = "Name";
    for (int game = 1; game <= kGames; ++game) {
      node.tips[static_cast<std::size_t>(game)] = {static_cast<std::uint8_t>(game % 4), 1};
    }
    players.push_back(node);
  }
  return players;
}

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace

void FuzzOne(std::string_view text) {
  Config config;
  config.SJAHR = "2025.26";
  PlayerList players = Players();
  TipFileReader reader(config, players);
  Named named;
  std::uint32_t lines = 0;
  TextLines source(text);
  std::vector<std::array<ScorePair, kGames + 1>> before(players.size());
  for (std::string_view line; source.Next(line);) {
    for (std::size_t i = 0; i < players.size(); ++i) before[i] = players[i].tips;
    named.Add(line);
    reader.ReadLine(line);
    ++lines;
    int changed = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
      // memcmp, so the fuzzer's coverage does not trace each pair of every check.
      if (std::memcmp(players[i].tips.data(), before[i].data(), sizeof before[i]) == 0) continue;
      for (int game = 1; game <= kGames; ++game) {
        const ScorePair tip = players[i].tips[static_cast<std::size_t>(game)];
        if (tip == before[i][static_cast<std::size_t>(game)]) continue;
        ++changed;
        FUZZ_CHECK(tip == ScorePair{} || (tip.home <= 15 && tip.away <= 15));
        FUZZ_CHECK(named.ids.contains(players[i].id));
        FUZZ_CHECK(named.matchdays.contains(MatchdayOfGame(game)));
        FUZZ_CHECK(reader.TipsStored());
      }
    }
    FUZZ_CHECK(changed <= 1);
  }
  const TipReadCounts& counts = reader.Counts();
  FUZZ_CHECK(counts.lines == lines);
  FUZZ_CHECK(counts.taken <= counts.blocks);
  FUZZ_CHECK(reader.AnyTaken() == (counts.taken > 0));
  const std::string& log = reader.Log();
  FUZZ_CHECK(Count(log, "\r\n") == static_cast<std::size_t>(counts.taken) + counts.errors);
  FUZZ_CHECK(Count(log, "\r\nOK;") + (log.starts_with("OK;") ? 1 : 0) == counts.taken);
  FUZZ_CHECK(Count(log, "FEHLER;") == counts.errors);
}
