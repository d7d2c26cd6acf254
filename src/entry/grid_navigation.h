#pragma once
// Where the entry grid goes: the matchday it opens on, the paging keys and the switch
// to another participant.

#include "console/keys.h"
#include "core/config.h"
#include "core/season.h"

// The matchday after the highest of matchdays 1..33 that counts for the record; 1 when
// none does.
int OpeningMatchday(const Config& config, const PlayerNode& record);

// The first game shown after HOME (matchday 1), END (matchday 18), PGDN and PGUP (the
// next and previous matchday, 34 and 1 joined in a ring); other keys keep it. The game
// is brought into 1..306 first.
int PagedFirstGame(int firstGame, const KeyName& key);

// The ID after ALEFT (one down), ARIGT (one up), CLEFT (ten down, to 0 from 1..9) and
// CRIGT (ten up, to 0 above 244), stepping on one at a time in the same direction until
// a node has it; below 0 comes 255, above 255 comes 0. Other keys keep the ID.
int SwitchedId(const PlayerList& players, int id, const KeyName& key);
