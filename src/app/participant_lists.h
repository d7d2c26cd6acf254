#pragma once
// The participant list routines: VDATA + SLIST read into the list, the participants
// written into VDATA + SNEU, so that an export never overwrites the list that is read.

struct Context;

// With `ask` (the administration) a missing list is reported and the operator confirms
// the import with J (N or ESC leave the list as it was); without (a new season) a missing
// list is skipped in silence. A file too large to be a list counts as missing. Once the file is open the scores count as stale.
void ImportParticipantList(Context& ctx, bool ask);

// Every participant in list order, then "Datei erfolgreich geschrieben"; a file that
// cannot be written gives "Kann Datei nicht erstellen".
void ExportParticipantList(Context& ctx);
