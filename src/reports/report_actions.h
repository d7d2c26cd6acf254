#pragma once
// The writers behind the keys of the output menu and the way the menu runs them, shared
// by the menu and the reports without the screen, so that both write the same files.

#include <string_view>

#include "console/context.h"
#include "console/file_failure.h"

// What the writers take of the menu's choices: a participant's ID (-1 for all) and a
// matchday (0 for all).
struct ReportChoice {
  int participant = -1;
  int matchday = 0;
};

// What opening the output menu does before it reads a key: scores the season and puts
// the participants into ID order. The list must hold a record.
void OpenReports(Context& ctx);

// The record whose counting matchdays the matchday choice offers: the participant's
// (-1 and an ID without a record give the real results).
const PlayerNode& ReferenceRecord(const PlayerList& players, int participant);

// Only the matchdays of the season can be chosen, whatever SMINI lets count.
bool MatchdayOffered(const Config& config, const PlayerNode& reference, int matchday);

// Whether the key ("F1" to "F9") has a writer.
bool IsReportKey(std::string_view key);

// Runs the key's writer as the menu does: the work area cleared, no key hints, the
// writer with the choice, and the participants back in ID order whatever it left.
ReportOutcome RunReportKey(Context& ctx, std::string_view key, const ReportChoice& choice);
