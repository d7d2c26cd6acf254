#pragma once
// The administration's participant dialogs: adding, changing and deleting one
// participant. Their input stays in the dialog until the operator confirms; ESC leaves
// without changing anything. The real results can be neither changed nor deleted here.

#include <string>

#include "console/context.h"

// The first character of a name in capitals: a..z and the umlauts ä, ö, ü.
void CapitaliseFirst(std::string& name);

// Asks for first name, surname, comment and a free ID (1..254), then "Spieler wirklich
// abspeichern?": J appends the participant at the end of the list. An empty list first
// gets a results record.
void AddParticipant(Context& ctx);

// Asks for an ID and edits that participant's names; the ID and the tips stay.
void ChangeParticipant(Context& ctx);

// Asks for an ID and, after the operator confirms with J, removes that participant.
void DeleteParticipant(Context& ctx);
