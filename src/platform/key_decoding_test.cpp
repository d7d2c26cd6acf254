/*
 * Tests the key decoding, which turns terminal input into PC key pairs (character code, extended
 * code). Each case is a script of characters, ncurses key codes and pauses standing for the escape
 * delay running out. DecodeAll hands each unconsumed step to DecodeKey as the start of a key and
 * lets it pull later steps through the following-input callback, much as the ncurses backend's
 * ReadKey does. Check compares the decoded pairs with the expected ones and names the failing
 * case. Other tests check the TerminalKeys list against terminfo names and xterm sequences, and
 * the parsing of the escape delay setting.
 */
#include "platform/key_decoding.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>

// gtest uses this overload in failure messages, printing a key as "(character,extended)", for
// example (0,72) for Up.
void PrintTo(const KeyPress& key, std::ostream* out) {
  *out << "(" << int(key.character) << "," << int(key.extended) << ")";
}

namespace {

// Terminal input as it arrives, with the escape delay passing where a pause stands.
struct Step {
  // True where the delay runs out: the callback returns nothing here, ending any key begun before
  // it.
  bool pause = false;
  TerminalInput input;
};
Step C(char32_t character) { return {false, CharacterInput(character)}; }
Step K(int keyCode) { return {false, KeyCodeInput(keyCode)}; }
const Step kPause{true, {}};
constexpr char32_t kEsc = 27;

// A code that terminfo gave a key such as kLFT5 on some terminal.
constexpr int kCtrlLeftCode = KEY_MAX + 40;

// The standard codes plus one code of the kind TerminalKeyCodes adds from terminfo, mapped to
// (0,115), the Ctrl+Left pair.
KeyCodeTable TestTable() {
  KeyCodeTable table = StandardKeyCodes();
  table[kCtrlLeftCode] = {0, 115};
  return table;
}

std::vector<KeyPress> DecodeAll(const std::vector<Step>& script) {
  // Built once and shared by every case.
  static const KeyCodeTable table = TestTable();
  std::size_t next = 0;
  // Each call consumes one step, including a pause, which yields nullopt. With {Esc, pause, j},
  // DecodeKey gets Esc, is told nothing follows and gives 27. The outer loop then resumes at j.
  const FollowingInput following = [&]() -> std::optional<TerminalInput> {
    if (next >= script.size()) return std::nullopt;
    const Step step = script[next++];
    if (step.pause) return std::nullopt;
    return step.input;
  };
  std::vector<KeyPress> keys;
  // Steps the callback consumed are not seen again. A pause at the start of a key is skipped, and
  // input that decodes to no key adds nothing before the next step starts anew.
  while (next < script.size()) {
    const Step step = script[next++];
    if (step.pause) continue;
    if (const auto key = DecodeKey(table, step.input, following)) keys.push_back(*key);
  }
  return keys;
}

// `what` labels the case in failure output; `keys` is the whole expected sequence, so an empty
// list means the script yields no key at all.
struct Case {
  const char* what;
  std::vector<Step> script;
  std::vector<KeyPress> keys;
};

void Check(const std::vector<Case>& cases) {
  // EXPECT rather than ASSERT, so one failing case does not hide the rest.
  for (const auto& c : cases) EXPECT_EQ(DecodeAll(c.script), c.keys) << c.what;
}

// ASCII keeps its code and other characters take their CP437 code, so ü gives 129. A character
// without a CP437 code is dropped, and the 'x' after it still decodes, showing that the bad input
// consumes only itself.
TEST(KeyDecoding, CharactersGiveTheirCp437Codes) {
  Check({
      {"letter", {C('j')}, {{'j', 0}}},
      {"capital letter", {C('A')}, {{'A', 0}}},
      {"digit", {C('7')}, {{'7', 0}}},
      {"hash", {C('#')}, {{'#', 0}}},
      {"space", {C(' ')}, {{' ', 0}}},
      {"u umlaut", {C(U'ü')}, {{129, 0}}},
      {"capital U umlaut", {C(U'Ü')}, {{154, 0}}},
      {"a umlaut", {C(U'ä')}, {{132, 0}}},
      {"capital A umlaut", {C(U'Ä')}, {{142, 0}}},
      {"o umlaut", {C(U'ö')}, {{148, 0}}},
      {"capital O umlaut", {C(U'Ö')}, {{153, 0}}},
      {"sharp s", {C(U'ß')}, {{225, 0}}},
      {"section sign, code 21 on the PC", {C(U'§')}, {{21, 0}}},
      {"alpha, code 224 without extended code", {C(U'α')}, {{224, 0}}},
      {"no CP437 code: no key", {C(U'€'), C('x')}, {{'x', 0}}},
      {"C1 control: no key", {C(0x85)}, {}},
  });
}

// Both Backspace forms, DEL and Ctrl+H, give 8. NUL becomes extended 3 (Ctrl+2). A key code absent
// from the table, such as KEY_MOUSE, gives no key.
TEST(KeyDecoding, ControlKeysGiveThePcCodes) {
  Check({
      {"Enter", {C(13)}, {{13, 0}}},
      {"keypad Enter as ncurses names it", {K(KEY_ENTER)}, {{13, 0}}},
      {"line feed (Ctrl+J, Ctrl+Enter)", {C(10)}, {{10, 0}}},
      {"Backspace as DEL", {C(127)}, {{8, 0}}},
      {"Backspace as Ctrl+H", {C(8)}, {{8, 0}}},
      {"Backspace as ncurses names it", {K(KEY_BACKSPACE)}, {{8, 0}}},
      {"Ctrl+C is a key", {C(3)}, {{3, 0}}},
      {"Tab", {C(9)}, {{9, 0}}},
      {"Shift+Tab", {K(KEY_BTAB)}, {{0, 15}}},
      {"Ctrl+2", {C(0)}, {{0, 3}}},
      {"unknown key code", {K(KEY_MOUSE), C('a')}, {{'a', 0}}},
  });
}

// ncurses numbers the modified function keys in blocks of twelve. For example, KEY_F(22) is
// Shift+F10: kShiftF.f1 84 + 10 - 1 = 93. The Ctrl+Shift block folds onto Ctrl and Alt+Shift folds
// onto Alt, and KEY_F(64) maps to nothing.
TEST(KeyDecoding, FunctionKeysWithTheirModifiers) {
  Check({
      {"F1", {K(KEY_F(1))}, {{0, 59}}},
      {"F10", {K(KEY_F(10))}, {{0, 68}}},
      {"F11", {K(KEY_F(11))}, {{0, 133}}},
      {"F12", {K(KEY_F(12))}, {{0, 134}}},
      {"Shift+F1", {K(KEY_F(13))}, {{0, 84}}},
      {"Shift+F10", {K(KEY_F(22))}, {{0, 93}}},
      {"Shift+F11", {K(KEY_F(23))}, {{0, 135}}},
      {"Shift+F12", {K(KEY_F(24))}, {{0, 136}}},
      {"Ctrl+F1", {K(KEY_F(25))}, {{0, 94}}},
      {"Ctrl+F11", {K(KEY_F(35))}, {{0, 137}}},
      {"Ctrl+Shift+F1 as Ctrl+F1", {K(KEY_F(37))}, {{0, 94}}},
      {"Ctrl+Shift+F12 as Ctrl+F12", {K(KEY_F(48))}, {{0, 138}}},
      {"Alt+F1", {K(KEY_F(49))}, {{0, 104}}},
      {"Alt+F9", {K(KEY_F(57))}, {{0, 112}}},
      {"Alt+F10", {K(KEY_F(58))}, {{0, 113}}},
      {"Alt+F11", {K(KEY_F(59))}, {{0, 139}}},
      {"Alt+F12", {K(KEY_F(60))}, {{0, 140}}},
      {"Alt+Shift+F2 as Alt+F2", {K(KEY_F(62))}, {{0, 105}}},
      {"Alt+Shift+F3, the last that ncurses numbers", {K(KEY_F(63))}, {{0, 106}}},
      {"the code after F63 is no function key", {K(KEY_F(64))}, {}},
  });
}

// Shifted cursor keys fold onto the plain ones. Keypad bytes after ESC O decode to digits,
// operators and Enter, and ESC O E gives keypad 5 without Num Lock (76). Unknown sequences are
// swallowed whole, so only the trailing 'x' comes out.
TEST(KeyDecoding, CursorBlockAndKeypad) {
  Check({
      {"Up", {K(KEY_UP)}, {{0, 72}}},
      {"Down", {K(KEY_DOWN)}, {{0, 80}}},
      {"Left", {K(KEY_LEFT)}, {{0, 75}}},
      {"Right", {K(KEY_RIGHT)}, {{0, 77}}},
      {"Home", {K(KEY_HOME)}, {{0, 71}}},
      {"End", {K(KEY_END)}, {{0, 79}}},
      {"PgUp", {K(KEY_PPAGE)}, {{0, 73}}},
      {"PgDn", {K(KEY_NPAGE)}, {{0, 81}}},
      {"Ins", {K(KEY_IC)}, {{0, 82}}},
      {"Del", {K(KEY_DC)}, {{0, 83}}},
      {"Shift+Left as Left", {K(KEY_SLEFT)}, {{0, 75}}},
      {"Shift+Up as Up", {K(KEY_SR)}, {{0, 72}}},
      {"Ctrl+Left from terminfo", {K(kCtrlLeftCode)}, {{0, 115}}},
      {"keypad 7 as named by terminfo", {K(KEY_A1)}, {{'7', 0}}},
      {"keypad Enter in application mode", {C(kEsc), C('O'), C('M')}, {{13, 0}}},
      {"keypad 0 in application mode", {C(kEsc), C('O'), C('p')}, {{'0', 0}}},
      {"keypad 9 in application mode", {C(kEsc), C('O'), C('y')}, {{'9', 0}}},
      {"keypad / in application mode", {C(kEsc), C('O'), C('o')}, {{'/', 0}}},
      {"keypad - in application mode", {C(kEsc), C('O'), C('m')}, {{'-', 0}}},
      {"Up in application mode", {C(kEsc), C('O'), C('A')}, {{0, 72}}},
      {"F1 as ESC O P", {C(kEsc), C('O'), C('P')}, {{0, 59}}},
      {"keypad 5 without Num Lock", {C(kEsc), C('O'), C('E')}, {{0, 76}}},
      {"keypad 5 without Num Lock as named by terminfo", {K(KEY_BEG)}, {{0, 76}}},
      {"unknown ESC O sequence", {C(kEsc), C('O'), C('z'), C('x')}, {{'x', 0}}},
      {"unknown control sequence",
       {C(kEsc), C('['), C('1'), C(';'), C('7'), C('D'), C('x')},
       {{'x', 0}}},
  });
}

// Esc followed by a pause or by the end of input is Esc itself (27). Any input arriving within the
// delay makes it Alt with that key: letters give scan codes regardless of Shift, with z and y
// placed as on a German keyboard, and the top row gives 120 to 131. Alt+space falls back to a
// plain space. Combinations the PC has no code for give no key, and the last case shows that only
// one following input is taken.
TEST(KeyDecoding, EscapeAloneOrWithAKey) {
  Check({
      {"Esc alone", {C(kEsc), kPause}, {{27, 0}}},
      {"Esc at the end of the input", {C(kEsc)}, {{27, 0}}},
      {"Esc, a pause, then j", {C(kEsc), kPause, C('j')}, {{27, 0}, {'j', 0}}},
      {"two Esc with a pause", {C(kEsc), kPause, C(kEsc), kPause}, {{27, 0}, {27, 0}}},
      {"Alt+Esc", {C(kEsc), C(kEsc)}, {{0, 1}}},
      {"Alt+D", {C(kEsc), C('d')}, {{0, 32}}},
      {"Alt+Shift+D", {C(kEsc), C('D')}, {{0, 32}}},
      {"Alt+Q", {C(kEsc), C('q')}, {{0, 16}}},
      {"Alt+W", {C(kEsc), C('w')}, {{0, 17}}},
      {"Alt+M", {C(kEsc), C('m')}, {{0, 50}}},
      {"Alt+Z, German keyboard", {C(kEsc), C('z')}, {{0, 21}}},
      {"Alt+Y, German keyboard", {C(kEsc), C('y')}, {{0, 44}}},
      {"Alt+O without a keypad byte", {C(kEsc), C('O'), kPause}, {{0, 24}}},
      {"Alt+1", {C(kEsc), C('1')}, {{0, 120}}},
      {"Alt+9", {C(kEsc), C('9')}, {{0, 128}}},
      {"Alt+0", {C(kEsc), C('0')}, {{0, 129}}},
      {"Alt+sharp s", {C(kEsc), C(U'ß')}, {{0, 130}}},
      {"Alt+acute", {C(kEsc), C(U'´')}, {{0, 131}}},
      {"Alt+a umlaut", {C(kEsc), C(U'Ä')}, {{0, 40}}},
      {"Alt+space bar", {C(kEsc), C(' ')}, {{' ', 0}}},
      {"Alt+Backspace as DEL", {C(kEsc), C(127)}, {{0, 14}}},
      {"Alt+Backspace as ncurses names it", {C(kEsc), K(KEY_BACKSPACE)}, {{0, 14}}},
      {"Alt+Enter", {C(kEsc), C(13)}, {{0, 28}}},
      {"Alt+keypad Enter", {C(kEsc), K(KEY_ENTER)}, {{0, 28}}},
      {"Alt+Tab", {C(kEsc), C(9)}, {{0, 165}}},
      {"Alt+Left", {C(kEsc), K(KEY_LEFT)}, {{0, 155}}},
      {"Alt+PgDn", {C(kEsc), K(KEY_NPAGE)}, {{0, 161}}},
      {"Alt with Ctrl+Left", {C(kEsc), K(kCtrlLeftCode)}, {{0, 155}}},
      {"Alt+F1", {C(kEsc), K(KEY_F(1))}, {{0, 104}}},
      {"Alt+F12", {C(kEsc), K(KEY_F(12))}, {{0, 140}}},
      {"Alt with Shift+F3", {C(kEsc), K(KEY_F(15))}, {{0, 106}}},
      {"Alt with a character the PC keyboard has no key for", {C(kEsc), C('@')}, {}},
      {"Alt with a character without CP437 code", {C(kEsc), C(U'€')}, {}},
      {"Alt+Shift+Tab", {C(kEsc), K(KEY_BTAB)}, {}},
      {"Alt with a letter, then a letter", {C(kEsc), C('d'), C('d')}, {{0, 32}, {'d', 0}}},
  });
}

// Capability names must be unique, and a sequence listed twice must name the same key both times.
TEST(KeyDecoding, TerminalKeysPairTerminfoNamesWithXtermSequences) {
  std::map<std::string, const TerminalKey*> byName;
  std::map<std::string, KeyPress> bySequence;
  const auto keys = TerminalKeys();
  for (const auto& key : keys) {
    if (!key.capName.empty()) {
      EXPECT_TRUE(byName.emplace(key.capName, &key).second) << key.capName;
    }
    // One sequence, one key.
    const auto [entry, fresh] = bySequence.emplace(key.sequence, key.key);
    if (!fresh) {
      // substr(1) drops the ESC byte so the message prints readably.
      EXPECT_EQ(entry->second, key.key) << key.sequence.substr(1);
    }
  }
  const struct {
    const char* capName;
    const char* sequence;
    KeyPress key;
  } expected[] = {
      {"kLFT5", "\033[1;5D", {0, 115}}, {"kRIT5", "\033[1;5C", {0, 116}},
      {"kLFT3", "\033[1;3D", {0, 155}}, {"kRIT3", "\033[1;3C", {0, 157}},
      {"kHOM5", "\033[1;5H", {0, 119}}, {"kEND5", "\033[1;5F", {0, 117}},
      {"kPRV5", "\033[5;5~", {0, 132}}, {"kNXT5", "\033[6;5~", {0, 118}},
      {"kUP5", "\033[1;5A", {0, 141}},  {"kDN5", "\033[1;5B", {0, 145}},
      {"kIC5", "\033[2;5~", {0, 146}},  {"kDC5", "\033[3;5~", {0, 147}},
      {"kHOM3", "\033[1;3H", {0, 151}}, {"kUP3", "\033[1;3A", {0, 152}},
      {"kPRV3", "\033[5;3~", {0, 153}}, {"kEND3", "\033[1;3F", {0, 159}},
      {"kDN3", "\033[1;3B", {0, 160}},  {"kNXT3", "\033[6;3~", {0, 161}},
      {"kIC3", "\033[2;3~", {0, 162}},  {"kDC3", "\033[3;3~", {0, 163}},
      {"kLFT", "\033[1;2D", {0, 75}},   {"kDN", "\033[1;2B", {0, 80}},
      {"kLFT6", "\033[1;6D", {0, 115}}, {"kRIT4", "\033[1;4C", {0, 157}},
      {"kf13", "\033[1;2P", {0, 84}},   {"kf22", "\033[21;2~", {0, 93}},
      {"kf23", "\033[23;2~", {0, 135}}, {"kf25", "\033[1;5P", {0, 94}},
      {"kf36", "\033[24;5~", {0, 138}}, {"kf49", "\033[1;3P", {0, 104}},
      {"kf57", "\033[20;3~", {0, 112}}, {"kf59", "\033[23;3~", {0, 139}},
      {"kf63", "\033[1;4R", {0, 106}},
  };
  for (const auto& e : expected) {
    const auto found = byName.find(e.capName);
    ASSERT_NE(found, byName.end()) << e.capName;
    EXPECT_EQ(found->second->sequence, e.sequence) << e.capName;
    EXPECT_EQ(found->second->key, e.key) << e.capName;
    // These are the entries TerminalKeyCodes teaches ncurses with define_key when the terminal's
    // entry lacks them.
    EXPECT_TRUE(found->second->defineWhenMissing) << e.capName;
  }
  // Forms of other terminals for the plain keys, and the keypad bytes that are left to
  // the ESC rule.
  const std::map<std::string, KeyPress> forms = {
      {"\033[1~", {0, 71}}, {"\033[H", {0, 71}},   {"\033[4~", {0, 79}},
      {"\033[8~", {0, 79}}, {"\033[D", {0, 75}},   {"\033[5~", {0, 73}},
      {"\033[Z", {0, 15}},  {"\033[11~", {0, 59}}, {"\033[15~", {0, 63}},
      {"\033[24~", {0, 134}}, {"\033[24;4~", {0, 140}}, {"\033OM", {13, 0}},
      {"\033Op", {'0', 0}},
  };
  // Alternative forms of the plain keys must also be listed, so terminals sending them are
  // covered.
  for (const auto& [sequence, key] : forms) {
    const auto found = bySequence.find(sequence);
    ASSERT_NE(found, bySequence.end()) << sequence.substr(1);
    EXPECT_EQ(found->second, key) << sequence.substr(1);
  }
  // ESC O sequences are never defined with ncurses, so they still arrive as characters and reach
  // DecodeKey's ESC rule, which the application-mode cases above decode.
  for (const auto& key : keys) {
    if (key.sequence.rfind("\033O", 0) == 0) {
      EXPECT_FALSE(key.defineWhenMissing) << key.sequence.substr(1);
    }
  }
}

// Unset, empty, non-numeric, negative, suffixed or too-large settings fall back to 50, while 0 and
// 1000 are kept as given.
TEST(KeyDecoding, EscapeDelayIsFiftyUnlessSet) {
  const struct {
    const char* setting;
    int delay;
  } cases[] = {{nullptr, 50}, {"", 50}, {"25", 25}, {"0", 0}, {"1000", 1000},
               {"abc", 50},   {"-5", 50}, {"12ms", 50}, {"9999999", 50}};
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeDelay(c.setting), c.delay) << (c.setting ? c.setting : "(unset)");
  }
}

}  // namespace
