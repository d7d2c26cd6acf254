#pragma once
// The date routines of the season directory: the matchday date text (SDATS) read into
// DATUM.DAT, the game date text DATUM2.ASC read into the game dates, and both written
// back as text (SDNEU, SDNE2).

struct Context;

// What a failure does that stops the reading of the matchday dates (the text missing or
// too large to be a date text, DATUM.DAT not written): in the new-season flow it ends the program, leaving the message
// on the screen; once the main menu is up it is shown with "<Taste>" and the action
// returns, with nothing lost.
enum class FatalFailure { EndsProgram, ReturnsToMenu };

// VDATA + SDATS into VDATA + SDATE; matchdays without a line keep the dates in memory.
// The dates in memory stay as they are until the next load. False after a failure.
bool ReadMatchdayDateFile(Context& ctx, FatalFailure onFailure);

// VDATA + "DATUM2.ASC" straight into the season's game dates; without the file (or with
// one too large to be a date text) nothing changes.
void ReadGameDateFile(Context& ctx);

// The administration's reading of both date texts, ending with "Daten wurden eingelesen".
void ImportDateFiles(Context& ctx);

// The administration's writing of both date texts, ending with "Daten wurden
// geschrieben"; a text that cannot be written is reported and skipped.
void ExportDateFiles(Context& ctx);
