/*
 * Edits the nine settings of the configuration screen on a copy of the config. Labels and values
 * are drawn at fixed places. The main loop redraws hints and values, reads a key and hands it to
 * the default-ID field, a one-digit point field, a switch toggle or a forty-column text field. The
 * eight settings besides the default ID are described by tables of key, row and member pointer, so
 * drawing, editing and applying walk the same tables. ESC drops the copy; F10 and ENTER copy the
 * settings back, and ENTER then writes them into the configuration file.
 */
#include "app/configuration_screen.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "app/configuration_writing.h"
#include "console/fields.h"
#include "console/frame.h"
#include "console/keys.h"
#include "console/screen.h"
#include "platform/cp437.h"
#include "text/text.h"

namespace {

struct Placed {
  int column;
  int row;
  std::string_view text;
};

constexpr Placed kLabels[] = {
    {8, 5, "F1 ==>            Default-ID :"}, {8, 7, "F2 ==>   Tototip-Punkte      :"},
    {8, 8, "F3 ==> Differenz-Punkte Sieg :"}, {8, 9, "F4 ==> Differenz-Punkte Remis:"},
    {8, 10, "F5 ==>  Ergebnis-Punkte Sieg :"}, {8, 11, "F6 ==>  Ergebnis-Punkte Remis:"},
    {8, 13, "F7 ==>    Umlaute in Dateien :"}, {8, 15, "F8 ==>              Tipdatei :"},
    {8, 16, "F9 ==>   Pfad zu XP-AUTOEXEC :"}, {20, 19, "ESC ==> Abbrechen"},
    {20, 20, "F10 ==> Übernehmen"},            {18, 21, "ENTER ==> Übernehmen und Speichern"},
};

// The settings besides the default ID, each with its key and row.
template <typename Value>
struct ScreenSetting {
  std::string_view key;
  int row;
  // Member pointer, so one table row reads and writes its setting as copy.*field and
  // ctx.config.*field.
  Value Config::*field;
};
using DigitSetting = ScreenSetting<std::uint8_t>;
using SwitchSetting = ScreenSetting<bool>;
using TextSetting = ScreenSetting<std::string>;

constexpr DigitSetting kDigitSettings[] = {
    {"F2", 7, &Config::STPKT},
    {"F3", 8, &Config::SDPKT},
    {"F5", 10, &Config::SEPKT},
    {"F6", 11, &Config::SUPKT},
};
constexpr SwitchSetting kSwitchSettings[] = {
    {"F4", 9, &Config::SUNEN},
    {"F7", 13, &Config::SAUSG},
};
constexpr TextSetting kTextSettings[] = {
    {"F8", 15, &Config::SFILE},
    {"F9", 16, &Config::VXP},
};

constexpr int kIdColumn = 40;
constexpr int kIdRow = 5;
// The field refuses a digit that would pass this: typing 2, 5, 5 leaves 25.
constexpr std::int32_t kHighestId = 254;
constexpr int kDigitColumn = 42;
constexpr int kDigitWidth = 3;
constexpr int kValueColumn = 39;
// Serves as both the text limit and the padded width, so a value drawn at column 39 covers columns
// 39 to 78.
constexpr std::size_t kTextCapacity = 40;
constexpr int kDirectoryColumn = 17;
constexpr int kDirectoryRow = 17;
// From the end of "Pfad zu KORVANT.CFG : " to the right frame side.
constexpr std::size_t kDirectoryWidth = 41;

// Left-padded to the width, e.g. 25 at width 3 is " 25".
std::string RightAligned(std::int32_t value, int width) {
  const std::string digits = IntToText(value);
  return Spaces(width - static_cast<int>(digits.size())) + digits;
}

// A point value written over a longer one leaves no old digits behind.
std::string PointText(std::uint8_t value) {
  const std::string digits = IntToText(value);
  return digits + Spaces(kDigitWidth - static_cast<int>(digits.size()));
}

std::string PaddedText(const std::string& text) {
  return text + Spaces(static_cast<int>(kTextCapacity) - static_cast<int>(text.size()));
}

void DrawScreen(const Context& ctx) {
  Console& con = ctx.con;
  DrawHeader(con);
  ClearWorkArea(con);
  UseNormalColours(con);
  for (const Placed& label : kLabels) WriteAt(con, label.column, label.row, Cp437(label.text));
  // An empty or one-character directory is not shown. A longer one is cut to fit: a backslash, 59
  // D's and a backslash keep only their first 41 characters.
  if (ctx.programDirectory.size() > 1) {
    WriteAt(con, kDirectoryColumn, kDirectoryRow,
            "Pfad zu KORVANT.CFG : " + Cut(ctx.programDirectory, kDirectoryWidth));
  }
  // The league name and season come from the live config and are drawn once.
  WriteAt(con, 50, 5, ctx.config.LNAME);
  WriteAt(con, 50, 6, ctx.config.SJAHR);
}

void DrawValues(Console& con, const Config& copy) {
  UseNormalColours(con);
  WriteAt(con, kIdColumn, kIdRow, RightAligned(copy.STPID, 3) + "  ");
  for (const DigitSetting& s : kDigitSettings) {
    WriteAt(con, kDigitColumn, s.row, PointText(copy.*s.field));
  }
  for (const SwitchSetting& s : kSwitchSettings) {
    // Ja is padded to the width of Nein, so a flip leaves no letters behind.
    WriteAt(con, kValueColumn, s.row, copy.*s.field ? "  Ja" : "Nein");
  }
  for (const TextSetting& s : kTextSettings) {
    WriteAt(con, kValueColumn, s.row, PaddedText(copy.*s.field));
  }
}

// The first key replaces the shown ID; an ID that is neither 0 nor a participant's is
// not taken.
void EditDefaultId(Context& ctx, Config& copy) {
  Console& con = ctx.con;
  ShowKeyHints(con, "<0..9> <BACK> <DEL> <ENTER> <ESC>", HintAlignment::Right);
  NumberField field{copy.STPID, kHighestId, true, true};
  FieldStep step = FieldStep::Continue;
  while (step == FieldStep::Continue) {
    UseHighlightColours(con);
    WriteAt(con, kIdColumn, kIdRow, RightAligned(field.value, 3));
    UseNormalColours(con);
    step = NumberFieldKey(field, ReadKeyName(con));
  }
  // Only an accepted value found by IdInList is taken. ESC or an unknown ID leaves the copy's ID,
  // so typing 99 with nobody under that ID keeps 3.
  if (step == FieldStep::Accept && IdInList(ctx.season.players, field.value)) {
    copy.STPID = static_cast<std::uint8_t>(field.value);
  }
}

void EditDigit(Console& con, Config& copy, const DigitSetting& setting) {
  ShowKeyHints(con, "<0..9> <ESC>", HintAlignment::Right);
  UseHighlightColours(con);
  WriteAt(con, kDigitColumn, setting.row, IntToText(copy.*setting.field));
  UseNormalColours(con);
  // Exactly one key is read. As the tests show for x, ESC and RET, a non-digit leaves the value
  // and ends only this entry.
  OneDigitFieldKey(copy.*setting.field, ReadKeyName(con));
}

void EditText(Console& con, Config& copy, const TextSetting& setting) {
  ShowKeyHints(con, "<a..z> <0..9> <:> <\\> <.> <BACK> <DEL> <ESC> <ENTER>",
               HintAlignment::Right);
  TextField field{copy.*setting.field, kTextCapacity, true};
  FieldStep step = FieldStep::Continue;
  while (step == FieldStep::Continue) {
    UseHighlightColours(con);
    WriteAt(con, kValueColumn, setting.row, PaddedText(field.text));
    UseNormalColours(con);
    step = TextFieldKey(field, ReadKeyName(con));
  }
  // The copy changes only on Accept, so ESC keeps the old text.
  if (step == FieldStep::Accept) copy.*setting.field = field.text;
}

// Acts on a key of the main loop; false when the key leaves the screen.
bool HandleKey(Context& ctx, Config& copy, const KeyName& key) {
  // These three keys end the loop; the caller checks the key again to decide on applying and
  // writing. Other keys without a setting just lead to a redraw.
  if (key == "ESC" || key == "F10" || key == "RET") return false;
  if (key == "F1") EditDefaultId(ctx, copy);
  for (const DigitSetting& s : kDigitSettings) {
    if (key == s.key) EditDigit(ctx.con, copy, s);
  }
  for (const SwitchSetting& s : kSwitchSettings) {
    if (key == s.key) copy.*s.field = !(copy.*s.field);
  }
  for (const TextSetting& s : kTextSettings) {
    if (key == s.key) EditText(ctx.con, copy, s);
  }
  return true;
}

void Apply(Context& ctx, const Config& copy) {
  // Scores are marked stale even when nothing changed. Only the nine settings go back, not the
  // whole copy.
  MarkScoresStale(ctx.season);
  ctx.config.STPID = copy.STPID;
  for (const DigitSetting& s : kDigitSettings) ctx.config.*s.field = copy.*s.field;
  for (const SwitchSetting& s : kSwitchSettings) ctx.config.*s.field = copy.*s.field;
  for (const TextSetting& s : kTextSettings) ctx.config.*s.field = copy.*s.field;
}

}  // namespace

void ConfigurationScreen(Context& ctx) {
  Console& con = ctx.con;
  DrawScreen(ctx);
  Config copy = ctx.config;
  KeyName key;
  // Hints and values are redrawn before each key, restoring the main hints after an edit replaced
  // them.
  do {
    ShowKeyHints(con, "<F1> <F2> <F3> <F4> <F5> <F6> <F7> <F8> <F9> <ESC> <F10> <ENTER>",
                 HintAlignment::Right);
    DrawValues(con, copy);
    key = ReadKeyName(con);
  } while (HandleKey(ctx, copy, key));

  if (key != "ESC") Apply(ctx, copy);
  // The work area is cleared before writing, so the writer's message stands alone in it.
  for (int row = 5; row <= kWorkAreaBottom; ++row) ClearRow(con, row);
  if (key == "RET") WriteConfiguration(ctx);
}
