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
// 53 characters and right-aligns the home goals in three places; the tip lists pad so
// that the home goals (or "#") end in column 56. Both put the ":" into column 58 until a
// transliterated away team runs past its 22 places. The blank plans leave every game
// open, "# : #" right behind the 53 characters (the ":" in column 56), and write a
// one-character league with a leading "0".
enum class TipColumns { Mail, List, BlankPlan };

std::vector<std::string> TipBlockLines(const Config& config, const Season& season,
                                       const PlayerNode& record, int matchday,
                                       TipColumns columns = TipColumns::Mail);

// The subject of an XP message: SBETR with the first "{SPIELTAG}", "{ID}", "{VORNAME}"
// and "{NACHNAME}" replaced, in this order.
std::string XpSubject(const Config& config, const PlayerNode& record, int matchday);

// The XP message: recipient, subject (the line cut at 78 characters), a note on its
// origin and the tip block.
std::vector<std::string> XpMessageLines(const Config& config, const Season& season,
                                        const PlayerNode& record, int matchday);
