#pragma once
// The blank tip plans: for one participant or for all, a file NNNPLANx.TXT in VDBSE that
// holds an empty tip block for every matchday of the first half of the season, the
// second half or a chosen series, each between a begin and an end line with the
// matchday's date. The participant fills in the scores and mails the blocks back.

#include <string>
#include <vector>

#include "console/context.h"
#include "core/config.h"
#include "core/season.h"

// The matchdays of a plan and the letter of its file name: "h" for matchdays 1-17, "r"
// for 18-34, "s" for a series.
struct PlanRange {
  char letter = 'h';
  int first = 1;
  int last = 17;
};

// The lines of one participant's plan: the centred title, then the framed empty block of
// every matchday of the range. Names, teams and the title are transliterated with SAUSG
// off.
std::vector<std::string> BlankPlanLines(const Config& config, const Season& season,
                                        const PlayerNode& participant, const PlanRange& range);

// The administration's F1: asks whether every participant gets a plan or which one, and
// for which matchdays, then writes the plans. Without participants it returns at once. A
// plan that cannot be written is reported with "<Taste>" and ends the run; the plans
// written before it stay.
void WriteBlankPlans(Context& ctx);
