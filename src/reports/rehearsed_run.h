#pragma once
// A report run done by two threads: one rehearses it on copies of the season and the
// settings, building every file's bytes, while this one performs what the rehearsal
// did on the real files and screen as soon as each step is known. The files and screens
// come out exactly as the run alone would leave them, in the same order; only the
// building no longer waits for the disk, nor the disk for the building.
//
// Should the real files answer otherwise than the rehearsal assumed (a file that cannot
// be created or written), or the run need the operator, the rehearsal is dropped and the
// run done again alone from its start, from the real season and screen as they were:
// the files it had written are written again with the same bytes, and the failure is
// met and shown exactly as without a rehearsal. A file system that cannot be read from
// another thread (one held in memory) gets the run alone.

#include <functional>

#include "console/context.h"
#include "console/file_failure.h"

using ReportRun = std::function<ReportOutcome(Context& ctx)>;

ReportOutcome RunRehearsed(Context& ctx, const ReportRun& run);
