#include "core/season.h"

#include <gtest/gtest.h>

#include "support/season_builder.h"

namespace {

// Where FindParticipant lands, as a position in the list; -1 for end().
int Position(const PlayerList& players, int id) {
  const auto found = FindParticipant(players, id);
  return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

TEST(FindParticipant, TheResultsForIdZeroAndParticipantsForTheRest) {
  Season season = SeasonWith(0);
  for (const int id : {7, 3, 254, 12}) season.players.push_back(Participant(id));
  const struct {
    int id;
    int position;
  } cases[] = {{0, 0}, {7, 1}, {3, 2}, {254, 3}, {12, 4}, {1, -1}, {255, -1}, {-1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(Position(season.players, c.id), c.position) << c.id;
    EXPECT_EQ(IdInList(season.players, c.id), c.position >= 0) << c.id;
  }
  // The mutable list gives the same node, ready to change.
  FindParticipant(season.players, 3)->surname = "Drei";
  EXPECT_EQ(season.players[2].surname, "Drei");
}

// A damaged first record with a participant's ID never stands in for that participant,
// and a participant with ID 0 never for the results.
TEST(FindParticipant, TheFirstNodeIsTheResultsWhateverItsId) {
  Season season = SeasonWith(2);
  season.players[0].id = 2;
  season.players.push_back(Participant(0));
  EXPECT_EQ(Position(season.players, 2), 2);
  EXPECT_EQ(Position(season.players, 0), 0);
  season.players.pop_back();
  season.players.pop_back();
  EXPECT_EQ(Position(season.players, 2), -1);
  EXPECT_FALSE(IdInList(season.players, 2));
}

TEST(FindParticipant, AnEmptyListHasNoNode) {
  const PlayerList empty;
  for (const int id : {0, 1, 255}) EXPECT_EQ(Position(empty, id), -1) << id;
  EXPECT_TRUE(IdInList(empty, 0));
  EXPECT_FALSE(IdInList(empty, 1));
}

}  // namespace
