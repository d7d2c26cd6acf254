/*
 * Writes one chosen matchday's tip mails for the participants the multi-tip file names. The list
 * is sorted by ID, and the named nodes are taken as pointers into it. The matchdays that count for
 * any of them go, in ascending order, to a console chooser. Each named participant the chosen
 * matchday counts for then gets his files, in ID order, until a write is abandoned.
 */
#include "mail/write_tip_mails.h"

#include <algorithm>
#include <set>
#include <vector>

#include "console/keys.h"
#include "console/screen.h"
#include "mail/multi_tip.h"
#include "platform/cp437.h"
#include "scoring/participant_order.h"
#include "scoring/scoring_queries.h"
#include "scoring/tip_mail.h"
#include "text/report_text.h"

namespace {

// The participants the multi-tip file names (IDs from 1 on, never the real results).
std::vector<const PlayerNode*> NamedParticipants(Context& ctx) {
  const PlayerList& players = ctx.season.players;
  std::vector<const PlayerNode*> named;
  for (const int id : ReadMultiTipIds(ctx.files, ctx.config)) {
    const auto node = FindParticipant(players, id);
    // IDs without a node are dropped without a message.
    if (node != players.end()) named.push_back(&*node);
  }
  return named;
}

std::vector<int> OfferedMatchdays(const Config& config,
                                  const std::vector<const PlayerNode*>& named) {
  std::vector<int> offered;
  for (int md = 1; md <= kMatchdays; ++md) {
    if (std::any_of(named.begin(), named.end(), [&](const PlayerNode* node) {
          return MatchdayCounts(config, *node, md);
        })) {
      offered.push_back(md);
    }
  }
  return offered;
}

// The matchday chooser: the index into `offered`, or -1 for ESC.
int ChooseMatchday(Console& con, const std::vector<int>& offered) {
  ShowKeyHints(con, "<HOME> <ENDE> <LEFT> <RIGHT> <F10> <ENTER> <ESC>", HintAlignment::Right);
  WriteAt(con, 25, 10, Cp437("Schreibe Tips für Spieltag: "));
  const int last = static_cast<int>(offered.size()) - 1;
  // Needs a non-empty offer, which the caller ensures; the chooser starts at the highest matchday,
  // so with 1, 2 and 5 offered it shows 05.
  int chosen = last;
  for (;;) {
    WriteAt(con, 53, 10, ZeroPadded(offered[static_cast<std::size_t>(chosen)], 2));
    const KeyName key = ReadKeyName(con);
    if (key == "ESC") return -1;
    if (key == "RET" || key == "F10") return chosen;
    // LEFT and RIGHT wrap around: from 01, LEFT goes to 05. Keys not handled here leave the choice
    // as it is.
    if (key == "LEFT") chosen = chosen == 0 ? last : chosen - 1;
    if (key == "RIGHT") chosen = chosen == last ? 0 : chosen + 1;
    if (key == "HOME") chosen = 0;
    if (key == "END") chosen = last;
  }
}

}  // namespace

void WriteTipMails(Context& ctx) {
  PlayerList& players = ctx.season.players;
  if (players.empty()) return;
  // The sort must come before the pointers are taken: it moves nodes, so pointers taken earlier
  // would name other participants.
  SortParticipants(players, SortKey::Id);
  const std::vector<const PlayerNode*> named = NamedParticipants(ctx);
  const std::vector<int> offered = OfferedMatchdays(ctx.config, named);
  if (offered.empty()) {
    ShowMessage(ctx.con, Cp437("Keine Tips für genannte ID(s) gefunden."));
    return;
  }
  const int chosen = ChooseMatchday(ctx.con, offered);
  if (chosen < 0) return;
  const int matchday = offered[static_cast<std::size_t>(chosen)];
  for (const PlayerNode* node : named) {
    if (!MatchdayCounts(ctx.config, *node, matchday)) continue;
    // An abandoned write ends the command at once, so later participants, the success message and
    // the key wait are all skipped.
    if (WriteTipMailFiles(ctx, *node, matchday) == TipMailOutcome::Abandoned) return;
  }
  if (!ctx.config.SINFO) WriteCentred(ctx.con, kMessageRow, "Tips wurden geschrieben.");
  ShowKeyHints(ctx.con, "<Taste>", HintAlignment::Right);
  WaitForKey(ctx.con);
}
