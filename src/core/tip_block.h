#pragma once
// The tip block: a participant's tips for one matchday as plain text that travels by
// mail and comes back through the tip import. Its lines: the start marker, the league,
// the season, the matchday, the participant, an empty line and nine score lines with the
// ":" of each score in column 58, the home goals in the four characters before it.

#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "core/season.h"

// Where a score line puts the tip behind the away team: the mail pads the away team to
// 53 characters and right-aligns the home goals in three places, so the ":" is in column
// 58 until a transliterated away team runs past its 22 places. The blank plans leave
// every game open, "# : #" right behind the 53 characters (the ":" in column 56), and
// write a one-character league with a leading "0".
enum class TipColumns { Mail, BlankPlan };

std::vector<std::string> TipBlockLines(const Config& config, const Season& season,
                                       const PlayerNode& record, int matchday,
                                       TipColumns columns = TipColumns::Mail);

// The parts TipBlockLines puts together, for the tip lists, which put many blocks
// together from parts made once. The first three lines (start marker, league, season):
std::vector<std::string> TipBlockOpening(const Config& config, TipColumns columns);
// "Spieltag :" and the matchday right-aligned in three places.
std::string TipBlockMatchdayLine(int matchday);
// "Tipper   : ID(0007)    " and the participant's names, as text for files.
std::string TipBlockTipperLine(const Config& config, const PlayerNode& record);
// The start of a game's score line: "( k) ", the home team padded to 28 characters,
// "- " and the away team, the teams as text for files.
std::string TipBlockTeams(const Config& config, const Season& season, int game);

// The subject of an XP message: SBETR with the first "{SPIELTAG}", "{ID}", "{VORNAME}"
// and "{NACHNAME}" replaced, in this order.
std::string XpSubject(const Config& config, const PlayerNode& record, int matchday);

// The XP message: recipient, subject (the line cut at 78 characters), a note on its
// origin and the tip block.
std::vector<std::string> XpMessageLines(const Config& config, const Season& season,
                                        const PlayerNode& record, int matchday);
