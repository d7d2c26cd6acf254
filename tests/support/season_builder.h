#pragma once
// Small seasons for tests: the real results (ID 0) and participants, with results and
// tips set from short texts such as "2:1 0:0 - 1:3" ("-" leaves a game without score).
// Names are CP437, as the program holds them.

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/season.h"

inline PlayerNode Participant(int id, std::string surname = "", std::string firstName = "",
                              std::string comment = "") {
  PlayerNode node;
  node.id = static_cast<std::uint8_t>(id);
  node.surname = std::move(surname);
  node.firstName = std::move(firstName);
  node.comment = std::move(comment);
  return node;
}

// The real results and participants with IDs 1..count, named "Name<id>" and
// "Vorname<id>", nothing scored yet.
inline Season SeasonWith(int count) {
  Season season;
  season.players.push_back(Participant(kResultsId));
  for (int id = 1; id <= count; ++id) {
    season.players.push_back(
        Participant(id, "Name" + std::to_string(id), "Vorname" + std::to_string(id)));
  }
  return season;
}

// One score from "h:a"; "-" is no score.
inline ScorePair Score(std::string_view text) {
  if (text == "-") return {};
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) {
    throw std::invalid_argument("no score: " + std::string(text));
  }
  return {static_cast<std::uint8_t>(std::stoi(std::string(text.substr(0, colon)))),
          static_cast<std::uint8_t>(std::stoi(std::string(text.substr(colon + 1))))};
}

// The scores of games firstGame, firstGame + 1, ... from a text of blank-separated scores.
inline void SetScores(PlayerNode& node, int firstGame, std::string_view scores) {
  std::istringstream words{std::string(scores)};
  int game = firstGame;
  for (std::string word; words >> word; ++game) {
    if (game < 1 || game > kGames) throw std::out_of_range("no game " + std::to_string(game));
    node.tips[game] = Score(word);
  }
}

// The scores of a matchday's games, from its first game on.
inline void SetMatchday(PlayerNode& node, int matchday, std::string_view scores) {
  SetScores(node, FirstGameOf(matchday), scores);
}

// The nine tips of a node's matchday.
inline std::vector<ScorePair> MatchdayTips(const PlayerNode& node, int matchday) {
  return {node.tips.begin() + FirstGameOf(matchday), node.tips.begin() + LastGameOf(matchday) + 1};
}

// Nine scores from a text of blank-separated scores, to compare with MatchdayTips.
inline std::vector<ScorePair> NineScores(std::string_view scores) {
  PlayerNode node;
  SetScores(node, 1, scores);
  return MatchdayTips(node, 1);
}

// Every game of matchdays first..last gets the same score.
inline void FillMatchdays(PlayerNode& node, int first, int last, ScorePair score) {
  for (int game = FirstGameOf(first); game <= LastGameOf(last); ++game) node.tips[game] = score;
}

// The IDs of the list in its order, the real results first.
inline std::vector<int> IdsInOrder(const PlayerList& players) {
  std::vector<int> ids;
  for (const PlayerNode& node : players) ids.push_back(node.id);
  return ids;
}
