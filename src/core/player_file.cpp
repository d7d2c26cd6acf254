/*
 * Converts between a PlayerList and fixed 355-byte binary records. Each record holds three 16-byte
 * length-prefixed fields at offsets 0, 16 and 32 (first name, surname, comment), the ID byte at 48
 * and one packed tip byte per game at 48+game. Names are cleaned when read and when written, so a
 * file read and written again comes out byte-identical. Parsing takes only whole records; missing
 * bytes of a short record read as empty names, kFreshId and no tips.
 */
#include "core/player_file.h"

#include <algorithm>

#include "core/short_string.h"
#include "text/text.h"

namespace {

constexpr std::size_t kFirstNameOffset = 0;
constexpr std::size_t kSurnameOffset = 16;
constexpr std::size_t kCommentOffset = 32;
constexpr std::size_t kIdOffset = 48;
// A length byte plus kNameCapacity characters, 16 bytes, matching the gaps between the offsets.
constexpr std::size_t kNameField = 1 + kNameCapacity;

std::string_view Field(std::string_view record, std::size_t offset) {
  // Clamping to the record means a truncated record gives a short or empty field instead of
  // reading past its end.
  if (offset >= record.size()) return {};
  return record.substr(offset, std::min(kNameField, record.size() - offset));
}

// `missing` stands in for bytes past a short record: kFreshId for the ID and kNoScore for tips.
std::uint8_t ByteAt(std::string_view record, std::size_t offset, std::uint8_t missing) {
  return offset < record.size() ? static_cast<std::uint8_t>(record[offset]) : missing;
}

// The node's names are cut to their capacity first, so the record holds the cleaned
// form of what the node can hold.
std::string CleanedField(std::string_view name) { return CleanName(Cut(name, kNameCapacity)); }

}  // namespace

std::string CleanName(std::string_view name) {
  std::string cleaned;
  cleaned.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool last = i + 1 == name.size();
    // A space is dropped when another follows it or it ends the name, so "  Karl   Heinz " becomes
    // " Karl Heinz": only the last space of each run stays, unless the run ends the name.
    if (name[i] == ' ' && (last || name[i + 1] == ' ')) continue;
    cleaned.push_back(name[i]);
  }
  return cleaned;
}

std::uint8_t PackTip(ScorePair tip) {
  if (tip.home == kNoScore || tip.away == kNoScore) return kNoScore;
  // Goals are 0..15 a side; the byte keeps the low 8 bits of anything larger.
  return static_cast<std::uint8_t>(tip.home * 16 + tip.away);
}

ScorePair UnpackTip(std::uint8_t packed) {
  if (packed == kNoScore) return {};
  return {static_cast<std::uint8_t>(packed / 16), static_cast<std::uint8_t>(packed % 16)};
}

PlayerNode RecordToNode(std::string_view record) {
  PlayerNode node;
  // The ID byte sits at 48 and the tips follow it, so game g is at 48+g and game 306 is the
  // record's last byte, 354.
  node.id = ByteAt(record, kIdOffset, kFreshId);
  node.firstName = CleanName(ReadShortString(Field(record, kFirstNameOffset), kNameCapacity));
  node.surname = CleanName(ReadShortString(Field(record, kSurnameOffset), kNameCapacity));
  node.comment = CleanName(ReadShortString(Field(record, kCommentOffset), kNameCapacity));
  for (int game = 1; game <= kGames; ++game) {
    node.tips[game] = UnpackTip(ByteAt(record, kIdOffset + game, kNoScore));
  }
  return node;
}

std::string NodeToRecord(const PlayerNode& node) {
  std::string record;
  // 3 fields of 16 bytes, 1 ID byte and 306 tip bytes make 355.
  record.reserve(kPlayerRecordSize);
  // The order is first name, surname, comment, matching the offsets RecordToNode reads.
  AppendShortString(record, CleanedField(node.firstName), kNameCapacity);
  AppendShortString(record, CleanedField(node.surname), kNameCapacity);
  AppendShortString(record, CleanedField(node.comment), kNameCapacity);
  record.push_back(static_cast<char>(node.id));
  for (int game = 1; game <= kGames; ++game) {
    record.push_back(static_cast<char>(PackTip(node.tips[game])));
  }
  return record;
}

bool HoldsTooManyRecords(std::uint64_t fileSize) {
  // The division floors, so 256*355-1 bytes still counts as 255 whole records and is accepted.
  return fileSize / kPlayerRecordSize > kMostPlayerRecords;
}

PlayerList ParsePlayerFile(std::string_view bytes) {
  PlayerList players;
  // A trailing partial record is dropped by the division.
  const std::size_t count = bytes.size() / kPlayerRecordSize;
  players.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    players.push_back(RecordToNode(bytes.substr(i * kPlayerRecordSize, kPlayerRecordSize)));
  }
  return players;
}

std::string SerialisePlayerFile(const PlayerList& players) {
  std::string bytes;
  bytes.reserve(players.size() * kPlayerRecordSize);
  for (const PlayerNode& node : players) bytes += NodeToRecord(node);
  return bytes;
}
