/*
 * Checks the key reader from outside. Single presses are named through a console that holds only
 * that press. The two name tables are compared code by code with the complete list of names.
 * Scripted screens show that a press without a character is consumed whole and that ReadOneOf
 * skips other keys. One test gathers the presses the terminal decoding yields, with and without
 * Alt, and requires a name for each one that has no character.
 */
#include "console/keys.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/key_decoding.h"
#include "platform/pc_keys.h"
#include "support/test_console.h"

namespace {

// A fresh backend per call holds just this press, so whatever ReadKeyName returns belongs to it
// and no earlier case can leave anything pending.
KeyName NameOf(KeyPress key) {
  TestBackend backend({key});
  Console con(backend, [] { return 0; });
  return ReadKeyName(con);
}

TEST(Keys, PairsGiveTheirNames) {
  // Worked cases: {13, 224} stays RET because its nonzero character is named by character. {224,
  // 75} drops the character and gives the extended LEFT. {0, 0} becomes Ctrl+Break, which has no
  // character name. Space has a name only as extended code 32.
  const struct {
    KeyPress key;
    const char* name;
  } cases[] = {
      {{8, 14}, "BACK"},      {{9, 15}, "TAB"},        {{10, 28}, "CRET"},
      {{13, 28}, "RET"},      {{13, 224}, "RET"},      {{27, 1}, "ESC"},
      {{'a', 30}, "a"},       {{'A', 30}, "a"},        {{'Z', 44}, "z"},
      {{'7', 8}, "7"},        {{'#', 0}, "#"},         {{'\\', 0}, "\\"},
      {{'"', 0}, "\""},       {{129, 0}, "ü"},         {{154, 0}, "ü"},
      {{142, 0}, "ä"},        {{153, 0}, "ö"},         {{127, 14}, "CBACK"},
      {{' ', 57}, ""},        {{'$', 0}, ""},          {{225, 0}, ""},
      {{1, 30}, ""},          {{0, 0}, ""},            {{0, 32}, " "},
      {{0, 59}, "F1"},        {{0, 68}, "F10"},        {{0, 133}, "F11"},
      {{0, 134}, "F12"},      {{0, 84}, "SF1"},        {{0, 94}, "CF1"},
      {{0, 113}, "AF10"},     {{0, 140}, "AF12"},      {{0, 75}, "LEFT"},
      {{224, 75}, "LEFT"},    {{224, 72}, "UP"},       {{0, 115}, "CLEFT"},
      {{0, 116}, "CRIGT"},    {{0, 155}, "ALEFT"},     {{0, 157}, "ARIGT"},
      {{0, 120}, "A1"},       {{0, 128}, "A9"},        {{0, 129}, "A0"},
      {{0, 130}, "Aß"},       {{0, 131}, "A'"},        {{0, 132}, "CPGUP"},
      {{0, 16}, "?????"},     {{0, 143}, "?????"},     {{0, 255}, "?????"},
      {{0, 1}, "AESC"},       {{0, 15}, "STAB"},       {{0, 165}, "ATAB"},
  };
  for (const auto& c : cases) {
    // Both codes are printed so that a failing row of the table can be found.
    EXPECT_EQ(NameOf(c.key), Cp437(c.name))
        << int(c.key.character) << "," << int(c.key.extended);
  }
}

TEST(Keys, TablesHoldExactlyTheirRows) {
  // Count the codes, not the names: several codes share a name (both umlaut cases).
  int characterRows = 0;
  int extendedRows = 0;
  std::set<std::string> names;
  for (int code = 0; code < 256; ++code) {
    const auto& characterName = CharacterKeyName(static_cast<std::uint8_t>(code));
    const auto& extendedName = ExtendedKeyName(static_cast<std::uint8_t>(code));
    if (!characterName.empty()) {
      ++characterRows;
      names.insert(characterName);
    }
    if (extendedName != "?????") {
      ++extendedRows;
      names.insert(extendedName);
    }
    EXPECT_LE(characterName.size(), 5u);
    EXPECT_LE(extendedName.size(), 5u);
  }
  // 62 = 14 punctuation marks + 10 digits + 26 letters + 6 umlaut codes, which leaves 6 for the
  // control keys.
  EXPECT_EQ(characterRows, 62);
  EXPECT_EQ(extendedRows, 97);

  std::set<std::string> listed;
  for (const char* name :
       {"BACK", "TAB",   "CRET",  "RET",   "ESC",   "!",     "#",     "+",     "-",
        ".",    "/",     ":",     ";",     "=",     "?",     "@",     "_",     "\"",
        "\\",   "CBACK", "ü",     "ä",     "ö",     "AESC",  "ABACK", "STAB",  "ARET",
        " ",    "HOME",  "UP",    "PGUP",  "LEFT",  "RIGHT", "END",   "DOWN",  "PGDN",
        "INS",  "DEL",   "CLEFT", "CRIGT", "CEND",  "CPGDN", "CHOME", "Aß",    "A'",
        "CPGUP", "F11",  "F12",   "SF11",  "SF12",  "CF11",  "CF12",  "AF11",  "AF12",
        "CUP",  "CDOWN", "CINS",  "CDEL",  "CTAB",  "AHOME", "AUP",   "APGUP", "ALEFT",
        "ARIGT", "AEND", "ADOWN", "APGDN", "AINS",  "ADEL",  "ATAB"}) {
    listed.insert(Cp437(name));
  }
  for (char c = '0'; c <= '9'; ++c) listed.insert(std::string(1, c));
  for (char c = 'a'; c <= 'z'; ++c) listed.insert(std::string(1, c));
  for (int n = 1; n <= 10; ++n) {
    for (const char* prefix : {"F", "SF", "CF", "AF"}) listed.insert(prefix + std::to_string(n));
    // n % 10 turns 10 into "A0", matching the Alt top row, where A0 follows A9.
    listed.insert("A" + std::to_string(n % 10));
  }
  // Set equality fails on a name missing from either side, not only on extra names.
  EXPECT_EQ(names, listed);
}

TEST(Keys, AKeyWithoutCharacterIsTakenWhole) {
  TestScreen s({"LEFT", "F5", "DOWN", "q"});
  // WaitForKey must take LEFT's character and extended code together; if the extended part stayed
  // pending, the next ReadKeyName would name it instead of F5.
  WaitForKey(s.con);
  EXPECT_EQ(ReadKeyName(s.con), "F5");
  WaitForKey(s.con);
  EXPECT_EQ(ReadKeyName(s.con), "q");
}

TEST(Keys, ScriptNamesGiveThePressesThatNameThem) {
  TestScreen s({"A", "Ä", "SPACE", " ", "ß", "RET", "CRET"});
  // "SPACE" and " " are different script presses and only the latter is named; "ß" gives no name,
  // and "A" folds to "a".
  for (const char* expected : {"a", "ä", "", " ", "", "RET", "CRET"}) {
    EXPECT_EQ(ReadKeyName(s.con), Cp437(expected));
  }
}

// The key decoding and the key reader share one table of PC codes: every key without a
// character that a terminal key decodes to, alone or with Alt, has its name; keypad 5
// without Num Lock alone has none.
TEST(Keys, EveryDecodedKeyHasAName) {
  std::vector<KeyPress> decoded;
  for (const auto& [keyCode, key] : StandardKeyCodes()) decoded.push_back(key);
  for (const TerminalKey& key : TerminalKeys()) decoded.push_back(key.key);
  for (const PcKey& key : kControlKeys) decoded.push_back({key.code, 0});
  // alone marks the end of the plain presses, so the Alt forms this loop appends are not given Alt
  // again.
  const std::size_t alone = decoded.size();
  for (std::size_t i = 0; i < alone; ++i) {
    if (const auto withAlt = WithAlt(decoded[i])) decoded.push_back(*withAlt);
  }
  // At least one key must have an Alt form.
  ASSERT_GT(decoded.size(), alone);
  int named = 0;
  for (const KeyPress key : decoded) {
    // Presses with a character are skipped, since many characters have no name.
    if (key.character != 0 || key.extended == kKeypadFiveCode) continue;
    EXPECT_NE(KeyPressName(key), "?????") << int(key.extended);
    ++named;
  }
  // Keeps the test from passing vacuously when the decoding tables come back nearly empty.
  EXPECT_GT(named, 150);
}

TEST(ReadOneOf, ReadsUntilOneOfTheAnswers) {
  TestScreen s({"x", "F1", "ESC", "J", "n"});
  EXPECT_EQ(ReadOneOf(s.con, {"j", "n"}), "j");  // Shift+J is "j"; ESC is no answer here
  EXPECT_EQ(ReadOneOf(s.con, {"ESC", "n"}), "n");
  // ScriptDone shows that all five presses were consumed: x, F1 and ESC were read and dropped
  // before J answered.
  EXPECT_TRUE(s.backend.ScriptDone());
}

}  // namespace
