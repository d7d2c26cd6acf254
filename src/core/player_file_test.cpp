/*
 * Pins down the participant record format. It covers name cleaning, the packing of tips into one
 * byte and their unpacking, the exact byte layout of a written record and how damaged or truncated
 * records are read. It also checks the record count, the size limit, and that reading then writing
 * gives identical bytes for well-formed and scrambled files.
 */
#include "core/player_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace {

TEST(PlayerFile, CleanNameShrinksRunsAndDropsTrailingSpaces) {
  const struct {
    std::string name;
    std::string cleaned;
  } cases[] = {
      {"  Karl   Heinz ", " Karl Heinz"},
      {"Karl Heinz", "Karl Heinz"},
      {"", ""},
      {" ", ""},
      {"   ", ""},
      {" a", " a"},
      {"a  ", "a"},
      {"M\x81ller  Sohn", "M\x81ller Sohn"},
  };
  // The byte 0x81 is not a space and passes through cleaning unchanged.
  for (const auto& c : cases) EXPECT_EQ(CleanName(c.name), c.cleaned) << '"' << c.name << '"';
}

TEST(PlayerFile, TipsPackIntoOneByte) {
  const struct {
    ScorePair tip;
    std::uint8_t packed;
  } cases[] = {
      {{2, 1}, 0x21}, {{0, 0}, 0x00}, {{0, 15}, 0x0F}, {{15, 14}, 0xFE},
      {{3, 255}, 255}, {{255, 3}, 255}, {{255, 255}, 255},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PackTip(c.tip), c.packed) << int(c.tip.home) << ":" << int(c.tip.away);
  }
}

TEST(PlayerFile, BytesUnpackIntoScorePairs) {
  const struct {
    std::uint8_t packed;
    ScorePair tip;
  } cases[] = {
      {0x21, {2, 1}}, {0x0F, {0, 15}}, {0x00, {0, 0}}, {0xFE, {15, 14}}, {0xFF, {255, 255}},
  };
  for (const auto& c : cases) EXPECT_EQ(UnpackTip(c.packed), c.tip) << int(c.packed);
  // A half-empty pair is stored as empty, and 15:15 cannot be stored at all.
  EXPECT_EQ(UnpackTip(PackTip({3, 255})), ScorePair{});
  // 15*16+15 = 255 is the no-score byte, so a 15:15 tip comes back empty.
  EXPECT_EQ(UnpackTip(PackTip({15, 15})), ScorePair{});
}

// The sample holds a surname that needs cleaning, a 0:0 tip, a half-empty tip at game 10 and the
// last game, 306.
PlayerNode SampleNode() {
  PlayerNode node;
  node.id = 42;
  node.firstName = Cp437("Jürgen");
  node.surname = "  Karl   Heinz ";
  node.comment = "2:2449/413.11";
  node.tips[1] = {2, 1};
  node.tips[9] = {0, 0};
  node.tips[10] = {3, 255};
  node.tips[306] = {0, 15};
  return node;
}

TEST(PlayerFile, RecordHoldsFirstNameSurnameCommentIdAndPackedTips) {
  const std::string record = NodeToRecord(SampleNode());
  ASSERT_EQ(record.size(), kPlayerRecordSize);
  // First name before surname in the file; bytes behind a text are 0.
  EXPECT_EQ(record.substr(0, 16), std::string("\x06J\x81rgen") + std::string(9, '\0'));
  // " Karl Heinz" is 11 characters, so the length byte is 0x0B and 4 zero bytes fill the field.
  EXPECT_EQ(record.substr(16, 16), std::string("\x0B Karl Heinz") + std::string(4, '\0'));
  EXPECT_EQ(record.substr(32, 16), std::string("\x0D" "2:2449/413.11") + std::string(2, '\0'));
  // ID 42 is 0x2A.
  EXPECT_EQ(record[48], '\x2A');
  EXPECT_EQ(record[49], '\x21');
  // 0:0 packs to 0, which stays distinct from the no-score byte.
  EXPECT_EQ(record[48 + 9], '\x00');
  // A half-empty tip is stored as no score.
  EXPECT_EQ(record[48 + 10], '\xFF');
  // Game 2 was never set, so its byte is 0xFF.
  EXPECT_EQ(record[48 + 2], '\xFF');
  // Game 306 sits at 48+306 = 354, the last byte.
  EXPECT_EQ(record[354], '\x0F');
}

TEST(PlayerFile, ANameTooLongForItsFieldIsCutThenCleaned) {
  PlayerNode node;
  node.surname = "ABCDEFGHIJKLMN  XYZ";
  // Cut first to 15 ("ABCDEFGHIJKLMN "), then cleaned, which drops the trailing space: 14
  // characters, one zero byte of padding.
  EXPECT_EQ(NodeToRecord(node).substr(16, 16), std::string("\x0E" "ABCDEFGHIJKLMN") + '\0');
}

TEST(PlayerFile, RecordToNodeCleansNamesAndUnpacksTips) {
  // Filling with 0xFF makes every tip not written below read as no score.
  std::string record(kPlayerRecordSize, '\xFF');
  const std::string first = "\x0F  Karl   Heinz ";
  const std::string surname = std::string("\x05Meier") + std::string(10, 'x');
  // A length byte of 0 gives an empty comment whatever follows it.
  const std::string comment = std::string(1, '\0') + std::string(15, 'y');
  record.replace(0, 16, first);
  record.replace(16, 16, surname);
  record.replace(32, 16, comment);
  record[48] = 7;
  record[49] = '\x21';
  record[48 + 306] = '\x0F';
  PlayerNode node = RecordToNode(record);
  EXPECT_EQ(node.firstName, " Karl Heinz");
  EXPECT_EQ(node.surname, "Meier");
  EXPECT_EQ(node.comment, "");
  EXPECT_EQ(node.id, 7);
  EXPECT_EQ(node.tips[1], (ScorePair{2, 1}));
  EXPECT_EQ(node.tips[2], ScorePair{});
  EXPECT_EQ(node.tips[306], (ScorePair{0, 15}));
  // RecordToNode leaves the derived totals at zero.
  EXPECT_EQ(node.totalPoints, 0);
  EXPECT_EQ(node.averageText, "");
}

// The length bytes 200, 16 and 255 all exceed 15, yet each name comes out as its field's 15
// characters, never reaching into the next field.
TEST(PlayerFile, DamagedLengthBytesStayInsideTheirField) {
  std::string record(kPlayerRecordSize, '\0');
  record.replace(0, 16, std::string("\xC8") + "ABCDEFGHIJKLMNO");
  record.replace(16, 16, std::string("\x10") + "PQRSTUVWXYZabcd");
  record.replace(32, 16, std::string("\xFF") + "efghijklmnopqrs");
  record[48] = 5;
  const PlayerNode node = RecordToNode(record);
  EXPECT_EQ(node.firstName, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(node.surname, "PQRSTUVWXYZabcd");
  EXPECT_EQ(node.comment, "efghijklmnopqrs");
  EXPECT_EQ(node.id, 5);
}

TEST(PlayerFile, ATruncatedRecordReadsAsEmptyNamesAndNoTips) {
  // Only 4 bytes: the first-name field is clamped to "Ann", the surname lies past the end, and the
  // missing ID byte gives kFreshId.
  const PlayerNode node = RecordToNode(std::string("\x09" "Ann", 4));
  EXPECT_EQ(node.firstName, "Ann");
  EXPECT_EQ(node.surname, "");
  EXPECT_EQ(node.id, kFreshId);
  EXPECT_EQ(node.tips[1], ScorePair{});
}

TEST(PlayerFile, RecordCountIsTheSizeDividedBy355) {
  const std::string one = NodeToRecord(SampleNode());
  const struct {
    std::string bytes;
    std::size_t count;
  } cases[] = {
      {"", 0},
      {one.substr(0, 354), 0},
      {one, 1},
      {one + one + one.substr(0, 100), 2},
      {one + one + one, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParsePlayerFile(c.bytes).size(), c.count) << c.bytes.size() << " bytes";
  }
}

TEST(PlayerFile, MoreThan255WholeRecordsAreTooMany) {
  const struct {
    std::uint64_t size;
    bool tooMany;
  } cases[] = {
      {0, false},
      {255 * kPlayerRecordSize, false},
      {256 * kPlayerRecordSize - 1, false},
      {256 * kPlayerRecordSize, true},
      {std::uint64_t{1} << 40, true},
  };
  for (const auto& c : cases) EXPECT_EQ(HoldsTooManyRecords(c.size), c.tooMany) << c.size;
}

TEST(PlayerFile, ListWrittenReadAndWrittenAgainIsByteIdentical) {
  PlayerList players;
  PlayerNode results;
  results.id = 0;
  results.firstName = "MASTER";
  results.surname = "TIPPER";
  // Results for games 1..27 of at most 4:2 pack and unpack without loss.
  for (int game = 1; game <= 27; ++game) {
    results.tips[game] = {static_cast<std::uint8_t>(game % 5), static_cast<std::uint8_t>(game % 3)};
  }
  players.push_back(results);
  players.push_back(SampleNode());
  PlayerNode third;
  third.id = 254;
  third.surname = Cp437("Weiß");
  players.push_back(third);

  const std::string once = SerialisePlayerFile(players);
  ASSERT_EQ(once.size(), 3 * kPlayerRecordSize);
  // The 3 trailing bytes make no whole record and are ignored.
  const PlayerList read = ParsePlayerFile(once + "xyz");
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].id, 0);
  // The surname was cleaned on writing, so it reads back cleaned.
  EXPECT_EQ(read[1].surname, " Karl Heinz");
  EXPECT_EQ(read[2].surname, Cp437("Weiß"));
  EXPECT_EQ(read[0].tips, results.tips);
  // The names read back are already clean and within capacity, so writing them again changes no
  // byte.
  EXPECT_EQ(SerialisePlayerFile(read), once);
}

TEST(PlayerFile, AnyDamagedFileIsReadWithoutHarm) {
  // Every byte value in every position, over three records.
  std::string bytes(3 * kPlayerRecordSize + 17, '\0');
  // 37 is odd and so shares no factor with 256, which puts each byte value exactly once in any 256
  // consecutive positions.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 37 + 11) % 256);
  const PlayerList players = ParsePlayerFile(bytes);
  ASSERT_EQ(players.size(), 3u);
  for (const PlayerNode& node : players) {
    // Whatever the damaged length bytes say, every name stays within capacity.
    EXPECT_LE(node.firstName.size(), kNameCapacity);
    EXPECT_LE(node.surname.size(), kNameCapacity);
    EXPECT_LE(node.comment.size(), kNameCapacity);
  }
  const std::string written = SerialisePlayerFile(players);
  // The 17 bytes past the third record are dropped.
  EXPECT_EQ(written.size(), 3 * kPlayerRecordSize);
  // After one read-write pass the names are clean, so a further pass leaves the file unchanged.
  EXPECT_EQ(SerialisePlayerFile(ParsePlayerFile(written)), written);
}

}  // namespace
