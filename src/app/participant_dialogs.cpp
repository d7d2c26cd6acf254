#include "app/participant_dialogs.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/fields.h"
#include "console/frame.h"
#include "console/keys.h"
#include "console/screen.h"
#include "core/participant_list_text.h"
#include "platform/cp437.h"
#include "text/text.h"

namespace {

constexpr std::int32_t kHighestId = 254;
constexpr std::size_t kIdWidth = 3;

// Where a name is typed, and what it takes to end it.
struct NameField {
  int labelColumn;
  int row;
  const char* label;
  int fieldColumn;
  // RET ends the field only when it is not empty.
  bool required;
  bool capitalised;
};

constexpr NameField kAddFields[] = {
    {12, 9, "Vorname: ", 21, true, true},
    {11, 11, "Nachname: ", 21, true, true},
    {10, 13, "Kommentar: ", 21, false, false},
};

constexpr NameField kChangeFields[] = {
    {20, 12, "Vorname:", 29, true, true},
    {19, 14, "Nachname:", 29, true, true},
    {18, 16, "Kommentar:", 29, false, true},
};

void DrawName(Console& con, const NameField& f, const std::string& text) {
  WriteAt(con, f.fieldColumn, f.row, text + Spaces(static_cast<int>(kNameCapacity - text.size())));
}

// Edits one name, starting from `value`; false when the operator leaves the dialog.
bool EditName(Console& con, const NameField& f, std::string& value) {
  WriteAt(con, f.labelColumn, f.row, f.label);
  TextField field{value, kNameCapacity, false};
  for (;;) {
    UseHighlightColours(con);
    DrawName(con, f, field.text);
    UseNormalColours(con);
    const FieldStep step = TextFieldKey(field, ReadKeyName(con));
    if (step == FieldStep::Cancel) return false;
    if (f.capitalised) CapitaliseFirst(field.text);
    if (step == FieldStep::Accept && !(f.required && field.text.empty())) break;
  }
  DrawName(con, f, field.text);
  value = field.text;
  return true;
}

// The names of a node, edited in turn in the three fields; false after ESC, with the
// node unchanged.
bool EditNames(Console& con, const NameField (&fields)[3], PlayerNode& node) {
  std::string firstName = node.firstName;
  std::string surname = node.surname;
  std::string comment = node.comment;
  if (!EditName(con, fields[0], firstName) || !EditName(con, fields[1], surname) ||
      !EditName(con, fields[2], comment)) {
    return false;
  }
  node.firstName = firstName;
  node.surname = surname;
  node.comment = comment;
  return true;
}

std::string FullName(const PlayerNode& node) { return node.firstName + " " + node.surname; }

// The add dialog's ID, typed as text at column 21 of row 15. A key that would make the
// digits read as anything but 1..254 counts as BACK, so a leading 0 cannot be typed and
// RET on an empty field does nothing. A taken ID names its owner on row 17 until the
// next key. 0 when the operator leaves.
int EditNewId(Console& con, const PlayerList& players) {
  constexpr int kRow = 15;
  constexpr int kColumn = 21;
  constexpr int kOwnerRow = 17;
  WriteAt(con, 17, kRow, "ID: ");
  std::string text;
  const auto draw = [&] {
    WriteAt(con, kColumn, kRow, Spaces(static_cast<int>(kIdWidth - text.size())) + text);
  };
  for (;;) {
    UseHighlightColours(con);
    draw();
    UseNormalColours(con);
    KeyName key = ReadKeyName(con);
    ClearRow(con, kOwnerRow);
    if (key == "ESC") return 0;
    if (key == "DEL") text.clear();
    if (key.size() == 1 && text.size() < kIdWidth) text += key;
    const std::int32_t value = DigitsToNumber(text);
    if (value < 1 || value > kHighestId) key = "BACK";
    if (key == "BACK" && !text.empty()) text.pop_back();
    if (key != "RET") continue;
    const auto owner = FindParticipant(players, value);
    if (owner == players.end()) {
      draw();
      return value;
    }
    WriteCentred(con, kOwnerRow, "ID bereits vergeben an " + FullName(*owner));
  }
}

// The participant to change or delete, by the ID asked for on row 10 with the field's
// keys. players.end() when no participant has the ID, which is reported on row 12;
// nothing when there are no participants or the operator leaves. The real results are
// never found.
std::optional<PlayerList::iterator> AskForParticipant(Context& ctx, std::string_view hints,
                                                      int labelColumn, std::string_view label,
                                                      int fieldColumn) {
  PlayerList& players = ctx.season.players;
  if (players.size() < 2) return std::nullopt;
  ShowKeyHints(ctx.con, hints, HintAlignment::Right);
  WriteAt(ctx.con, labelColumn, 10, label);
  const int id = ReadIdField(ctx.con, fieldColumn, 10);
  if (id == 0) return std::nullopt;
  const auto found = FindParticipant(players, id);
  if (found == players.end()) {
    WriteCentred(ctx.con, kMessageRow,
                 "Spieler mit der ID " + IntToText(id) + " ist nicht vorhanden!");
  }
  return found;
}

void AwaitKey(Console& con) {
  ShowKeyHints(con, "<Taste>", HintAlignment::Right);
  WaitForKey(con);
}

}  // namespace

void CapitaliseFirst(std::string& name) {
  if (name.empty()) return;
  char& first = name[0];
  const auto code = static_cast<std::uint8_t>(first);
  if (code >= 'a' && code <= 'z') first = static_cast<char>(code - 'a' + 'A');
  if (code == 0x84) first = '\x8E';  // ä
  if (code == 0x94) first = '\x99';  // ö
  if (code == 0x81) first = '\x9A';  // ü
}

void AddParticipant(Context& ctx) {
  Console& con = ctx.con;
  PlayerList& players = ctx.season.players;
  DrawHeader(con);
  ShowKeyHints(con, "<Taste> <BACK> <DEL> <ESC> <ENTER>", HintAlignment::Right);
  PlayerNode node;
  if (!EditNames(con, kAddFields, node)) return;
  const int id = EditNewId(con, players);
  if (id == 0) return;
  node.id = static_cast<std::uint8_t>(id);
  ShowKeyHints(con, "<J> <N>", HintAlignment::Right);
  WriteCentred(con, 17, "Spieler wirklich abspeichern? ");
  const KeyPress answer = con.ReadKeyPress();
  if (answer.character != 'J' && answer.character != 'j') return;
  // A season without any record gets its results first, so the new participant does
  // not become the real results.
  if (players.empty()) players.push_back(NewResultsNode());
  players.push_back(std::move(node));
  MarkScoresStale(ctx.season);
}

void ChangeParticipant(Context& ctx) {
  const auto participant =
      AskForParticipant(ctx, "<Taste> <DEL> <ESC> <ENTER>", 17, "Spieler-ID: ", 29);
  if (!participant) return;
  if (*participant != ctx.season.players.end()) {
    if (!EditNames(ctx.con, kChangeFields, **participant)) return;
    MarkScoresStale(ctx.season);
  }
  AwaitKey(ctx.con);
}

void DeleteParticipant(Context& ctx) {
  Console& con = ctx.con;
  const auto participant = AskForParticipant(ctx, "<1..x> <DEL> <ESC> <ENTER>", 10,
                                             Cp437("ID des zu löschenden Spielers: "), 40);
  if (!participant) return;
  if (*participant != ctx.season.players.end()) {
    const std::string names = FullName(**participant);
    WriteCentred(con, kMessageRow, "Spieler " + names + Cp437(" wirklich löschen?"));
    ShowKeyHints(con, "<J> <N>", HintAlignment::Right);
    if (ReadOneOf(con, {"j", "n"}) == "n") return;
    ClearRow(con, kMessageRow);
    WriteCentred(con, kMessageRow, "Spieler " + names + Cp437(" wurde gelöscht!"));
    ctx.season.players.erase(*participant);
    MarkScoresStale(ctx.season);
  }
  AwaitKey(con);
}
