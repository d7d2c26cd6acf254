/*
 * Builds the tips file's lines. The constructor reads the real results once and prepares, for each
 * game, its head text and the values Flags compares a tip against. Write then assembles each line
 * of a record from fixed-size copies of that head, the ID and goal texts in kFields, and the flags
 * text in kFlags.
 */
#include "reports/database_tips_text.h"

#include <cstring>

#include "text/byte_number_texts.h"
#include "text/text.h"

namespace {

// Indexed by any byte value, so every ID and goal count has an entry. Write copies four characters
// of an entry and advances by its size.
constexpr std::array<ByteNumberText, 256> kFields = ByteNumberTexts(';');

// The tendency, difference and exact flags with the line end, indexed by the three
// flags as bits (tendency 4, difference 2, exact 1); the last for a game without result.
struct alignas(16) FlagsText {
  std::array<char, 8> text{};
  std::uint8_t size = 0;
};
constexpr std::size_t kWithoutResult = 8;
// For example, bits 5 (tendency and exact) give "+;-;+" with CR LF, 7 characters. Index 8 gives
// ";;" with CR LF, 4 characters.
constexpr std::array<FlagsText, 9> kFlags = [] {
  std::array<FlagsText, 9> flags{};
  for (std::size_t bits = 0; bits < kWithoutResult; ++bits) {
    flags[bits] = {{bits & 4 ? '+' : '-', ';', bits & 2 ? '+' : '-', ';', bits & 1 ? '+' : '-',
                    '\r', '\n'},
                   7};
  }
  flags[kWithoutResult] = {{';', ';', '\r', '\n'}, 4};
  return flags;
}();

// Both goals in one number, so that a tip is compared with the result at once.
unsigned Packed(ScorePair score) { return score.home + 256u * score.away; }

// Beyond every goal difference and every pair of goals.
constexpr int kNoDifference = 1000;
// Above 255 + 256 * 255 = 65535, so no packed tip equals it.
constexpr unsigned kNoScorePair = 1u << 16;

}  // namespace

DatabaseTipsText::DatabaseTipsText(const Config& config, const Season& season) {
  const PlayerNode& results = season.players.front();
  for (int game = 1; game <= kGames; ++game) {
    const Fixture fixture = season.fixtures[static_cast<std::size_t>(game)];
    std::string head;
    for (const int number : {game, MatchdayOfGame(game), int{fixture.home}, int{fixture.away}}) {
      AppendNumber(head, number);
      head += ';';
    }
    Game& prepared = games_[static_cast<std::size_t>(game)];
    const ScorePair result = results.tips[static_cast<std::size_t>(game)];
    head.copy(prepared.head.data(), prepared.head.size());
    prepared.headSize = static_cast<std::uint8_t>(head.size());
    prepared.flagsSize = kFlags[result.HasScore() ? 0 : kWithoutResult].size;
    const int difference = result.home - result.away;
    // Without a result, tendencyLow and tendencySpan stay 0, and no unsigned value is below 0, so
    // no tendency is met.
    if (!result.HasScore()) {
      prepared.withoutResult = kWithoutResult;
      prepared.countedDifference = kNoDifference;
      prepared.result = kNoScorePair;
    } else {
      // For a result of 2:1 (d = 1), a tip's d must lie in 1..1000. For 0:1, it must lie in
      // -1000..-1. For a draw, d must be exactly 0.
      prepared.tendencyLow = difference > 0 ? 1 : difference < 0 ? -kNoDifference : 0;
      prepared.tendencySpan = difference == 0 ? 1 : kNoDifference;
      // Without SUNEN, a drawn result's difference is unreachable, so a 1:1 tip against 2:2 misses
      // it.
      prepared.countedDifference =
          config.SUNEN || difference != 0 ? difference : kNoDifference;
      prepared.result = Packed(result);
    }
  }
}

std::size_t DatabaseTipsText::Flags(const Game& game, ScorePair tip) {
  const int difference = tip.home - tip.away;
  const unsigned tendency = static_cast<unsigned>(difference - game.tendencyLow) < game.tendencySpan;
  const unsigned sameDifference = difference == game.countedDifference;
  const unsigned exact = Packed(tip) == game.result;
  // A game without a tip earns nothing, so its flags claim nothing either.
  const unsigned tipped = 0u - static_cast<unsigned>(tip.HasScore());
  // For a result of 2:1 and a tip of 1:0: tendency 4 + difference 2 + exact 0 = 6, giving "+;+;-".
  // Without a result, all three compare false and the index is 0 + 8.
  return ((tendency * 4 + sameDifference * 2 + exact) & tipped) + game.withoutResult;
}

char* DatabaseTipsText::Write(char* out, const PlayerNode& record) const {
  const ByteNumberText& id = kFields[record.id];
  for (int game = 1; game <= kGames; ++game) {
    const Game& prepared = games_[static_cast<std::size_t>(game)];
    const ScorePair tip = record.tips[static_cast<std::size_t>(game)];
    // Copies all 16 bytes but advances only by headSize; the following copies overwrite the
    // surplus, which is why kRecordRoom keeps 16 spare bytes.
    std::memcpy(out, prepared.head.data(), prepared.head.size());
    out += prepared.headSize;
    std::memcpy(out, id.text.data(), id.text.size());
    out += id.size;
    std::memcpy(out, kFields[tip.home].text.data(), 4);
    out += kFields[tip.home].size;
    std::memcpy(out, kFields[tip.away].text.data(), 4);
    out += kFields[tip.away].size;
    const std::size_t flags = Flags(prepared, tip);
    // Copies 8 bytes but advances only by flagsSize, leaving the surplus for the next game's head
    // to overwrite.
    std::memcpy(out, kFlags[flags].text.data(), 8);
    out += prepared.flagsSize;
  }
  return out;
}
