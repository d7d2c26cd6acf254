#pragma once
// The participant list as text: one participant per line, "surname;first name;ID;comment",
// read into the list (a known ID renames, a new one appends) and written from it.

#include <optional>
#include <string>
#include <string_view>

#include "core/season.h"

// The results record of a new list: first name "MASTER", surname "TIPPER", ID 0 and a
// sample point address as comment.
PlayerNode NewResultsNode();

// The fresh node of one line (read up to 78 characters): the surname, the first name
// (spaces before each skipped), the ID built digit by digit in a byte (a non-digit counts
// -1, an empty field gives 0) and the comment up to a further ";"; every text cut to 15
// characters. Nothing for a line with fewer than three ";" or whose ID reads as 255, the
// mark of a node without ID.
std::optional<PlayerNode> ParseParticipantLine(std::string_view line);

// The first node with the read node's ID, the results included, takes its names and
// keeps its tips; without one the node is appended. An empty list first gets the results
// record, unless the node itself has ID 0.
void TakeIntoList(PlayerList& players, PlayerNode node);

// Every line of the text, in file order.
void ApplyParticipantLines(std::string_view text, PlayerList& players);

// One line per participant (the results are never written), in list order, each cut to
// 70 characters; umlauts spelt out unless `keepUmlauts`.
std::string ParticipantLines(const PlayerList& players, bool keepUmlauts);
