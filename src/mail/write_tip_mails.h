#pragma once
// The main menu's tip mail command: the tip mails of one matchday for every participant
// named in the multi-tip file.

#include "console/context.h"

// Puts the participants into ID order, offers the matchdays that count for at least one
// named participant, and writes the tip file (and the XP message, when configured) of
// every named participant for whom the chosen matchday counts.
void WriteTipMails(Context& ctx);
