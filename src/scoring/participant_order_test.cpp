/*
 * Checks the participant orders on small seasons built behind the real results: every key against
 * a table of field values, sorting positions without moving nodes, whole nodes moving through
 * several cycles, sortName written only by Name, text compared byte by byte, and lists too short
 * to sort.
 */
#include "scoring/participant_order.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/season_builder.h"

namespace {

// Participants with the given IDs in this list order, behind the real results.
Season InOrder(std::initializer_list<int> ids) {
  Season season = SeasonWith(0);
  for (int id : ids) season.players.push_back(Participant(id));
  return season;
}

PlayerNode& WithId(Season& season, int id) {
  for (PlayerNode& node : season.players) {
    if (node.id == id) return node;
  }
  // Throws instead of returning a reference to nothing, so a missing ID fails the test.
  throw std::out_of_range("no participant");
}

TEST(SortParticipants, EveryKeyOrdersByItsFieldAndKeepsTiesInPlace) {
  // IDs 4, 2, 3, 1 in list order; each key puts ties in their previous order.
  struct Case {
    SortKey key;
    std::vector<int> ids;
  };
  // Values that name no key ('X', 'p') leave the list as it is.
  const Case cases[] = {
      {SortKey::Id, {0, 1, 2, 3, 4}},
      {SortKey::Name, {0, 4, 2, 1, 3}},
      {SortKey::Comment, {0, 3, 4, 1, 2}},
      {SortKey::CountedMatchdays, {0, 1, 4, 2, 3}},
      {SortKey::Total, {0, 3, 4, 2, 1}},
      {SortKey::PreviousTotal, {0, 4, 1, 2, 3}},
      {SortKey::MatchdayPoints, {0, 1, 3, 4, 2}},
      {SortKey::Average, {0, 3, 4, 2, 1}},
      {static_cast<SortKey>('X'), {0, 4, 2, 3, 1}},
      {static_cast<SortKey>('p'), {0, 4, 2, 3, 1}},
  };
  for (const Case& c : cases) {
    Season season = InOrder({4, 2, 3, 1});
    // field values per ID:       ID 1      ID 2     ID 3     ID 4
    const char* surnames[] = {"", "Meier", "Adam", "Zorn", "Adam"};
    const char* comments[] = {"", "b", "x", "a", "b"};
    const int counted[] = {0, 9, 3, 3, 5};
    // Total, descending: 9, 8, 8, 1 give 3, 4, 2, 1, keeping the tie of 4 before 2; matchday
    // points 9, 7, 6, 6 give 1, 3, 4, 2.
    const int totals[] = {0, 1, 8, 9, 8};
    const int previous[] = {0, 5, 4, 4, 7};
    const int matchday[] = {0, 9, 6, 7, 6};
    // Averages compare as text: "12.00" > "10.00" > " 9.50" > " 0.50", because a blank sorts below
    // every digit.
    const char* averages[] = {"", " 0.50", " 9.50", "12.00", "10.00"};
    for (int id = 1; id <= 4; ++id) {
      PlayerNode& node = WithId(season, id);
      node.surname = surnames[id];
      node.firstName = "Eva";
      node.comment = comments[id];
      node.countedMatchdays = static_cast<std::uint16_t>(counted[id]);
      node.totalPoints = static_cast<std::uint16_t>(totals[id]);
      node.previousPoints = static_cast<std::uint16_t>(previous[id]);
      node.matchdayPoints = static_cast<std::uint16_t>(matchday[id]);
      node.averageText = averages[id];
    }
    // Sorting an order leaves the list as it is and gives the positions as the sort
    // leaves the nodes.
    ListOrder order = CurrentOrder(season.players);
    SortOrder(season.players, order, c.key);
    std::vector<int> viewed;
    for (const std::size_t position : order) viewed.push_back(season.players[position].id);
    // SortOrder only reads the nodes (and for Name fills sortName), so they stay at 4, 2, 3, 1.
    EXPECT_EQ(IdsInOrder(season.players), (std::vector<int>{0, 4, 2, 3, 1}));
    // 'p' names no key even though 'P' names Total, so the case of the letter matters.
    EXPECT_EQ(viewed, c.ids) << static_cast<char>(c.key);
    SortParticipants(season.players, c.key);
    EXPECT_EQ(IdsInOrder(season.players), c.ids) << static_cast<char>(c.key);
  }
}

// In a longer list the positions run through several cycles; every node arrives whole,
// with its own fields, and the real results stay first.
TEST(SortParticipants, EveryNodeArrivesWholeInALongList) {
  Season season = InOrder({7, 3, 10, 1, 12, 5, 2, 9, 4, 11, 6, 8});
  for (PlayerNode& node : season.players) {
    node.surname = "Name" + std::to_string(node.id);
    // The tip also holds the ID, so a node put together from the fields of two nodes would fail
    // the check below.
    node.tips[1] = {static_cast<std::uint8_t>(node.id), 1};
  }
  SortParticipants(season.players, SortKey::Id);
  EXPECT_EQ(IdsInOrder(season.players),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  for (const PlayerNode& node : season.players) {
    EXPECT_EQ(node.surname, "Name" + std::to_string(node.id));
    EXPECT_EQ(node.tips[1].home, node.id);
  }
}

TEST(SortParticipants, TotalsAfterIdOrder) {
  Season season = InOrder({5, 2, 1});
  WithId(season, 5).totalPoints = 10;
  WithId(season, 2).totalPoints = 12;
  WithId(season, 1).totalPoints = 10;
  SortParticipants(season.players, SortKey::Id);
  SortParticipants(season.players, SortKey::Total);
  // IDs 1 and 5 tie at 10 points and keep the ID order that the first sort left.
  EXPECT_EQ(IdsInOrder(season.players), (std::vector<int>{0, 2, 1, 5}));
}

TEST(SortParticipants, NamesCompareAsUpperCasedBytesThenFirstNames) {
  Season season = SeasonWith(0);
  season.players.push_back(Participant(1, Cp437("Müller"), "Jan"));
  season.players.push_back(Participant(2, "Mayer", "anna"));
  season.players.push_back(Participant(3, "mayer", "Bernd"));
  season.players.push_back(Participant(4, "Mayer", "Anna"));
  season.players.push_back(Participant(5, "Maier-Lang", "Udo"));
  SortParticipants(season.players, SortKey::Name);
  // MAIER-LANG comes before MAYER; the three MAYER names tie, and their first names are compared
  // as bytes, capitals before small letters, giving Anna, Bernd, anna; the byte 0x81 that the
  // upper-cased Müller keeps is above every ASCII letter, so ID 1 comes last.
  EXPECT_EQ(IdsInOrder(season.players), (std::vector<int>{0, 5, 4, 3, 2, 1}));
  EXPECT_EQ(WithId(season, 1).sortName, "M\x81LLER");
  EXPECT_EQ(WithId(season, 3).sortName, "MAYER");
  EXPECT_EQ(WithId(season, 5).sortName, "MAIER-LANG");
  // Filling sortName skips the real results node, so its sortName stays empty.
  EXPECT_EQ(season.players[0].sortName, "");
}

TEST(SortParticipants, SortNameIsFilledOnlyByNameOrder) {
  Season season = InOrder({2, 1});
  WithId(season, 1).surname = "Zorn";
  WithId(season, 2).surname = "Adam";
  WithId(season, 2).sortName = "ALT";
  for (SortKey key : {SortKey::Id, SortKey::Comment, SortKey::Total, SortKey::Average}) {
    SortParticipants(season.players, key);
  }
  EXPECT_EQ(WithId(season, 1).sortName, "");
  // Only Name writes sortName, so the old value survives the other sorts.
  EXPECT_EQ(WithId(season, 2).sortName, "ALT");
}

TEST(SortParticipants, AverageTwelveComesBeforeNineAndAHalf) {
  Season season = InOrder({1, 2, 3});
  WithId(season, 1).averageText = " 9.50";
  WithId(season, 2).averageText = "12.00";
  WithId(season, 3).averageText = ">99.9";
  SortParticipants(season.players, SortKey::Average);
  // The first bytes decide: '>' is above '1', which is above a blank, so ">99.9" comes first.
  EXPECT_EQ(IdsInOrder(season.players), (std::vector<int>{0, 3, 2, 1}));
}

TEST(SortParticipants, TheResultsStayFirstAndSmallListsStayAlone) {
  Season season = InOrder({3, 1, 2});
  season.players[0].totalPoints = 999;
  season.players[0].averageText = "99.99";
  season.players[0].surname = "AAA";
  for (SortKey key : {SortKey::Total, SortKey::Average, SortKey::Name, SortKey::Id}) {
    SortParticipants(season.players, key);
    // Sorting starts at position 1, so 999 points, the top average and the first surname never
    // move the real results.
    EXPECT_EQ(season.players[0].id, kResultsId) << static_cast<char>(key);
  }
  Season one = InOrder({7});
  for (SortKey key :
       {SortKey::Id, SortKey::Name, SortKey::Comment, SortKey::CountedMatchdays, SortKey::Total,
        SortKey::PreviousTotal, SortKey::MatchdayPoints, SortKey::Average}) {
    SortParticipants(one.players, key);
    EXPECT_EQ(IdsInOrder(one.players), (std::vector<int>{0, 7})) << static_cast<char>(key);
  }
  PlayerList empty;
  SortParticipants(empty, SortKey::Name);
  // An empty list returns before anything is sorted or arranged.
  EXPECT_TRUE(empty.empty());
}

}  // namespace
