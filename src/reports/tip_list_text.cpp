/*
 * Prebuilds the repeated text of the tip lists once and assembles blocks by raw copies into the
 * caller's buffer. It keeps, per matchday, the opening plus that matchday's line; per record, its
 * participant line and an empty line; and per game, the teams in a blank-filled array. Each score
 * line is built with fixed four-byte copies that advance only by the real sizes, so Block writes
 * past a line's end and needs kBlockRoom.
 */
#include "reports/tip_list_text.h"

#include <algorithm>
#include <cstring>

#include "core/tip_block.h"
#include "platform/files.h"
#include "text/byte_number_texts.h"

namespace {

constexpr std::array<ByteNumberText, 256> kGoals = ByteNumberTexts('\0');
// Used for both goals of a game with no score, one character long.
constexpr ByteNumberText kNoTip = {{'#'}, 1};
// The colon between the goals, four characters long for a fixed-size copy.
constexpr std::array<char, 4> kColon = {' ', ':', ' ', ' '};
// The column the home goals end in, unless the teams run past it.
constexpr std::ptrdiff_t kHomeGoalsEnd = 56;
// Signed, so that std::min can compare it with a pointer difference.
constexpr std::ptrdiff_t kWidth = kTipListLineWidth;

// A line of the lists, cut to their width, ended with CR LF.
void AppendListLine(std::string& text, std::string_view line) {
  AppendLine(text, line.substr(0, kTipListLineWidth));
}

}  // namespace

TipListText::TipListText(const Config& config, const Season& season) : season_(season) {
  std::string opening;
  for (const std::string& line : TipBlockOpening(config, TipColumns::Mail)) {
    AppendListLine(opening, line);
  }
  for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
    // Index 0 stays empty, because matchdays are counted from 1.
    std::string& head = heads_[static_cast<std::size_t>(matchday)];
    head = opening;
    AppendListLine(head, TipBlockMatchdayLine(matchday));
  }
  participants_.reserve(season.players.size());
  for (const PlayerNode& record : season.players) {
    std::string lines;
    AppendListLine(lines, TipBlockTipperLine(config, record));
    AppendListLine(lines, "");
    participants_.push_back(std::move(lines));
  }
  for (int game = 1; game <= kGames; ++game) {
    Teams& teams = teams_[static_cast<std::size_t>(game)];
    const std::string text = TipBlockTeams(config, season, game).substr(0, kTipListLineWidth);
    teams.text.fill(' ');
    text.copy(teams.text.data(), text.size());
    teams.size = static_cast<std::uint8_t>(text.size());
  }
}

char* TipListText::Block(char* out, std::size_t position, int matchday) const {
  const std::string& head = heads_[static_cast<std::size_t>(matchday)];
  out = std::copy(head.begin(), head.end(), out);
  out = std::copy(participants_[position].begin(), participants_[position].end(), out);
  const PlayerNode& record = season_.players[position];
  for (int game = FirstGameOf(matchday); game <= LastGameOf(matchday); ++game) {
    const Teams& teams = teams_[static_cast<std::size_t>(game)];
    const ScorePair tip = record.tips[static_cast<std::size_t>(game)];
    const ByteNumberText& home = tip.HasScore() ? kGoals[tip.home] : kNoTip;
    const ByteNumberText& away = tip.HasScore() ? kGoals[tip.away] : kNoTip;
    char* const start = out;
    // The teams with blanks up to where the home goals go, or the teams alone.
    std::memcpy(out, teams.text.data(), teams.text.size());
    // Short teams jump to where the home goals end in column 56: a one-digit score starts at index
    // 55 and "10" at 54, while longer teams are followed directly by the tip.
    out += std::max<std::ptrdiff_t>(teams.size, kHomeGoalsEnd - home.size);
    std::memcpy(out, home.text.data(), 4);
    out += home.size;
    std::memcpy(out, kColon.data(), 4);
    // Only the three characters " : " count; the away goals write over the fourth blank.
    out += 3;
    std::memcpy(out, away.text.data(), 4);
    out += away.size;
    // Cuts the line back to the width by moving the end; any bytes past it are overwritten by the
    // CR LF or by later text.
    out = start + std::min(out - start, kWidth);
    *out++ = '\r';
    *out++ = '\n';
  }
  return out;
}

char* TipListText::Line(char* out, std::string_view text) {
  out = std::copy_n(text.begin(), std::min(text.size(), kTipListLineWidth), out);
  *out++ = '\r';
  *out++ = '\n';
  return out;
}
