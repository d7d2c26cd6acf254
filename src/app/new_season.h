#pragma once
// A new season from the text files in the season directory: team names, blank fixture
// plan, dates and participant list become the five season files, with a readable
// fixture plan beside them.

#include <string>

struct Context;

enum class SeasonStart { GoOn, Stop };

// For the first argument "new" (exactly so) builds the new season, then asks whether the
// program starts (ENTER: go on) or ends (ESC: stop); any other argument goes on at once.
// A file that cannot be read or written ends the program with its message.
SeasonStart NewSeasonCheck(Context& ctx, const std::string& firstArgument);
