#include "scoring/participant_list_screen.h"

#include <optional>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "console/screen.h"
#include "platform/cp437.h"
#include "scoring/participant_order.h"
#include "scoring/ranking.h"
#include "scoring/scoring_engine.h"
#include "scoring/scoring_queries.h"
#include "text/text.h"

namespace {

struct OrderChoice {
  int row;
  std::string_view text;
  std::string_view key;
  SortKey sortKey;
  std::string_view label;
};

constexpr OrderChoice kOrders[] = {
    {10, "F1 ==> Identifikationsnummer (ID)", "F1", SortKey::Id, "Identifikationsnummer (ID)"},
    {11, "F2 ==> Name", "F2", SortKey::Name, "Name"},
    {12, "F3 ==> Kommentar", "F3", SortKey::Comment, "Kommentar"},
    {13, "F4 ==> getippten Spieltagen", "F4", SortKey::CountedMatchdays, "getippten Spieltagen"},
    {14, "F5 ==> Gesamtpunkten", "F5", SortKey::Total, "Gesamtpunkten"},
    {15, "F6 ==> Punktedurchschnitt", "F6", SortKey::Average, "Punktedurchschnitt"},
};

struct Placed {
  int column;
  int row;
  std::string_view text;
};

constexpr Placed kColumnHeaders[] = {
    {3, 5, "Pos"},        {7, 5, "Platz"}, {13, 5, "ID"},  {17, 5, "Vorname"}, {32, 5, "Nachname"},
    {48, 5, "Kommentar"}, {65, 5, "Tage"}, {70, 5, "Pkt"}, {75, 5, "P/T"},
};

constexpr Placed kScrollHelp[] = {
    {17, 18, "UP ==> 1 nach oben"},    {45, 18, "DOWN ==> 1 nach unten"},
    {15, 19, "PGUP ==> 10 nach oben"}, {45, 19, "PGDN ==> 10 nach unten"},
    {15, 20, "HOME ==> Zum Anfang"},   {46, 20, "END ==> Ans Ende"},
    {16, 22, "ESC ==> Untermenü"},     {46, 22, "F10 ==> Hauptmenü"},
};

constexpr int kFirstListRow = 7;
constexpr int kScrollRows = 10;
constexpr int kShortList = 9;

void WritePlaced(Console& con, const Placed& placed) {
  WriteAt(con, placed.column, placed.row, Cp437(placed.text));
}

void WriteEndingAt(Console& con, int lastColumn, int row, const std::string& text) {
  WriteAt(con, lastColumn - static_cast<int>(text.size()) + 1, row, text);
}

// The order menu until an order is chosen; nullptr for ESC.
const OrderChoice* ChooseOrder(Console& con) {
  WriteAt(con, 27, 8, "Sortierung nach");
  for (const OrderChoice& order : kOrders) WriteAt(con, 20, order.row, Cp437(order.text));
  WriteAt(con, 19, 20, Cp437("ESC ==> Hauptmenü"));
  ShowKeyHints(con, "<F1> <F2> <F3> <F4> <F5> <F6> <ESC>", HintAlignment::Right);
  for (;;) {
    const KeyName key = ReadKeyName(con);
    if (key == "ESC") return nullptr;
    for (const OrderChoice& order : kOrders) {
      if (key == order.key) return &order;
    }
  }
}

// One list row; playedMatchdays is how many matchdays count for the real results.
void WriteParticipantRow(const Context& ctx, int row, const PlayerNode& node, int playedMatchdays) {
  Console& con = ctx.con;
  ClearRow(con, row);
  WriteEndingAt(con, 4, row, IntToText(node.listMark));
  WriteAt(con, 5, row, ")");
  WriteEndingAt(con, 9, row, IntToText(node.rank));
  WriteAt(con, 10, row, ".");
  WriteEndingAt(con, 14, row, IntToText(node.id));
  WriteAt(con, 17, row, node.firstName);
  WriteAt(con, 32, row, node.surname);
  if (node.comment.size() > 3) WriteAt(con, 48, row, node.comment);
  WriteEndingAt(con, 67, row, IntToText(CountedMatchdays(ctx.config, node, playedMatchdays)));
  WriteEndingAt(con, 72, row, IntToText(node.totalPoints));
  WriteEndingAt(con, 78, row, node.averageText);
}

// Waits for F10 or ESC; true for F10.
bool WaitForLeave(Console& con) {
  for (;;) {
    const KeyName key = ReadKeyName(con);
    if (key == "F10") return true;
    if (key == "ESC") return false;
  }
}

// The top position after a scrolling key, before it is brought back into 1..count;
// nothing for any other key.
std::optional<int> ScrolledTop(const KeyName& key, int top, int count) {
  if (key == "UP") return top - 1;
  if (key == "DOWN") return top + 1;
  if (key == "PGUP") return top - 10;
  if (key == "PGDN") return top + 10;
  if (key == "HOME") return 1;
  if (key == "END") return count - 9;
  return std::nullopt;
}

// More than nine participants: ten rows at a time from a top position that wraps around.
// True when the operator leaves with F10, false for ESC.
bool ScrollList(const Context& ctx, int playedMatchdays) {
  Console& con = ctx.con;
  const PlayerList& players = ctx.season.players;
  const int count = static_cast<int>(players.size()) - 1;
  ShowKeyHints(con, "<HOME> <END> <UP> <DOWN> <PGUP> <PGDN> <ESC> <F10>", HintAlignment::Right);
  int top = 1;
  KeyName key;
  for (;;) {
    if (top < 1) top += count;
    if (top > count) top -= count;
    if (key != kNoKey) {
      for (int i = 0; i < kScrollRows; ++i) {
        const int position = (top - 1 + i) % count + 1;
        WriteParticipantRow(ctx, kFirstListRow + i, players[position], playedMatchdays);
      }
    }
    for (const Placed& help : kScrollHelp) WritePlaced(con, help);
    key = ReadKeyName(con);
    if (key == "F10") return true;
    if (key == "ESC") return false;
    if (const std::optional<int> moved = ScrolledTop(key, top, count)) {
      top = *moved;
    } else {
      key = kNoKey;
    }
  }
}

// The list in the chosen order; true when the operator leaves with F10.
bool ShowList(Context& ctx, const OrderChoice& order) {
  Console& con = ctx.con;
  PlayerList& players = ctx.season.players;
  ClearArea(con, 2, 8, 79, 20);
  SortParticipants(players, SortKey::Id);
  if (order.sortKey != SortKey::Id) SortParticipants(players, order.sortKey);
  WriteCentred(con, kWorkAreaTop, Cp437("Sortierung nach ") + Cp437(order.label));
  for (std::size_t i = 1; i < players.size(); ++i) {
    players[i].listMark = static_cast<std::uint8_t>(i);
  }
  for (const Placed& header : kColumnHeaders) WritePlaced(con, header);
  // The count of matchdays played so far, not the last one: a gap in the results makes
  // this column differ from the counted matchdays of the F4 order.
  const int playedMatchdays = CountedMatchdays(ctx.config, players.front(), kMatchdays);
  const int count = static_cast<int>(players.size()) - 1;
  if (count > kShortList) return ScrollList(ctx, playedMatchdays);
  ShowKeyHints(con, "<ESC> <F10>", HintAlignment::Right);
  for (int position = 1; position <= count; ++position) {
    WriteParticipantRow(ctx, kFirstListRow + position - 1, players[position], playedMatchdays);
  }
  return WaitForLeave(con);
}

}  // namespace

void ShowParticipants(Context& ctx) {
  if (ctx.season.players.size() < 2) return;
  ScoreParticipants(ctx.season, ctx.config, 1, kMatchdays);
  RankParticipants(ctx.season.players, RankKind::Total);
  for (;;) {
    const OrderChoice* order = ChooseOrder(ctx.con);
    if (order == nullptr || ShowList(ctx, *order)) return;
    ClearWorkArea(ctx.con);
  }
}
