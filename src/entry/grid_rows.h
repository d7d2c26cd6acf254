#pragma once
// The matchday shown in the entry grid: its title row and its nine game rows, game k of
// the matchday in row 6 + k. For a participant each row also shows the real result and
// the points that the participant's stored tip earns against it.

#include "console/context.h"
#include "core/season.h"

// The points of one tip against one result (toto, difference and exact together); 0
// when either has no score.
int DayPoints(const Config& config, ScorePair tip, ScorePair result);

// Row 5: the matchday number, ". Spieltag " and the matchday's date, centred.
void DrawMatchdayTitle(Context& ctx, int matchday);

struct GridRows {
  // The scores being edited.
  const PlayerNode& workingCopy;
  // The record as last saved: the day points come from its tips.
  const PlayerNode& stored;
  // The first game of the matchday shown.
  int firstGame = 1;
  // The result and point columns are shown.
  bool participant = false;
};

// The day points of the nine games shown, summed.
int DayPointSum(Context& ctx, const GridRows& rows);

// Draws the nine game rows. `whole` draws each row anew with label, date and teams, and
// the matchday title; otherwise only the score, result and point columns are redrawn.
void DrawGameRows(Context& ctx, const GridRows& rows, bool whole);
