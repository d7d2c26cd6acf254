#pragma once
// The tip lists: the stored tips as text in the layout of the tip block, one file per
// participant with all 34 matchdays (directory VTIPS, "005_9899.txt") or one file per
// matchday with every participant (directory VSTAG, "05_9899.tag"). The real results
// are listed first, as the participant with ID 0.

#include <string>

#include "console/context.h"
#include "console/file_failure.h"

enum TipListKind { kTipsPerParticipant = 1, kTipsPerMatchday = 2 };

// Per participant: every record in list order (participant -1) or the record with that
// ID; each file holds all 34 matchdays whatever the matchday says. Per matchday: one
// file for each matchday of the range, which is the matchday itself or, for 0, every
// matchday up to the last played one; the participant plays no part. A file that cannot
// be created or written is passed over with its message; the run then ends with that
// message and "<Taste>" and gives Skipped.
ReportOutcome WriteTipLists(Context& ctx, int kind, int participant, int matchday);
