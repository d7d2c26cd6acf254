/*
 * Converts the participant text list to and from a PlayerList. Lines are cut to 78 characters and
 * split on ";" into surname, first name, ID and comment. Parsed nodes are merged by ID through
 * FindParticipant, with index 0 kept for the results record. Writing skips index 0 and cuts each
 * line to 70 characters.
 */
#include "core/participant_list_text.h"

#include <algorithm>
#include <cstdint>

#include "platform/files.h"
#include "text/report_text.h"
#include "text/text.h"

namespace {

constexpr std::size_t kLineLength = 78;
constexpr std::size_t kWrittenLineLength = 70;

void SkipSpaces(std::string_view& rest) {
  const std::size_t first = rest.find_first_not_of(' ');
  rest = first == std::string_view::npos ? std::string_view{} : rest.substr(first);
}

// Byte arithmetic wraps mod 256: "300" gives 44, and " 5" gives 0*10-1 = 255, then 255*10+5 =
// 2555, which wraps to 251; an empty field gives 0.
std::uint8_t IdOfField(std::string_view field) {
  std::uint8_t id = 0;
  for (const char ch : field) {
    const int value = ch >= '0' && ch <= '9' ? ch - '0' : -1;
    id = static_cast<std::uint8_t>(id * 10 + value);
  }
  return id;
}

}  // namespace

PlayerNode NewResultsNode() {
  PlayerNode node;
  node.firstName = "MASTER";
  node.surname = "TIPPER";
  node.id = kResultsId;
  node.comment = "2:2449/413.0";
  return node;
}

std::optional<PlayerNode> ParseParticipantLine(std::string_view line) {
  line = line.substr(0, std::min(line.size(), kLineLength));
  // The ";" are counted after the cut, so one beyond character 78 does not count.
  if (CountChar(line, ';') < 3) return std::nullopt;
  PlayerNode node;
  SkipSpaces(line);
  node.surname = Cut(TakeField(line, ';'), kNameCapacity);
  SkipSpaces(line);
  node.firstName = Cut(TakeField(line, ';'), kNameCapacity);
  node.id = IdOfField(TakeField(line, ';'));
  node.comment = Cut(TakeField(line, ';'), kNameCapacity);
  // An ID that reads as kFreshId is refused, so "Name;Vorname;255;x" names no participant.
  if (node.id == kFreshId) return std::nullopt;
  return node;
}

void TakeIntoList(PlayerList& players, PlayerNode node) {
  // Index 0 must hold the results; a list whose first line has ID 0 takes that line as the results
  // instead.
  if (players.empty() && node.id != kResultsId) players.push_back(NewResultsNode());
  const auto same = FindParticipant(players, node.id);
  if (same == players.end()) {
    players.push_back(std::move(node));
    return;
  }
  // Only the texts change: the existing node keeps its ID and its tips.
  same->surname = std::move(node.surname);
  same->firstName = std::move(node.firstName);
  same->comment = std::move(node.comment);
}

void ApplyParticipantLines(std::string_view text, PlayerList& players) {
  for (const std::string& line : SplitTextLines(text)) {
    if (auto node = ParseParticipantLine(line)) TakeIntoList(players, std::move(*node));
  }
}

std::string ParticipantLines(const PlayerList& players, bool keepUmlauts) {
  std::string text;
  // Starting at 1 leaves out the results, so a list holding only them, or an empty one, gives
  // empty text.
  for (std::size_t i = 1; i < players.size(); ++i) {
    const PlayerNode& node = players[i];
    std::string line =
        node.surname + ";" + node.firstName + ";" + IntToText(node.id) + ";" + node.comment;
    // Spelling out umlauts lengthens the line, so the 70-character cut comes after it.
    if (!keepUmlauts) line = ReplaceUmlauts(line);
    AppendLine(text, Cut(line, kWrittenLineLength));
  }
  return text;
}
