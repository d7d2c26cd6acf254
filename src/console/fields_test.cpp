/*
 * Tables of key sequences run through the field step functions, checking the final value and the
 * last step returned for each. ReadIdField is driven by scripted keys. The screens captured at
 * each key read are checked to confirm what the operator saw before pressing it.
 */
#include "console/fields.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_console.h"

namespace {

struct NumberCase {
  std::int32_t start;
  std::vector<KeyName> keys;
  std::int32_t value;
  FieldStep end;
};

TEST(NumberField, KeysFollowTheConventions) {
  // Each case starts a non-untouched field with maximum 254 at `start`, applies the keys in order
  // and checks the last step. For example, 123 then DEL gives 0, and "9" then RET accepts 9.
  const NumberCase cases[] = {
      {25, {"5"}, 25, FieldStep::Continue},  // 255 would exceed 254
      {25, {"4"}, 254, FieldStep::Continue},
      {0, {"2", "5", "5"}, 25, FieldStep::Continue},
      {7, {"BACK", "BACK"}, 0, FieldStep::Continue},
      {123, {"DEL", "9", "RET"}, 9, FieldStep::Accept},
      {12, {"F1", "a", "ESC"}, 12, FieldStep::Cancel},
  };
  for (const auto& c : cases) {
    // The fourth member, untouched, keeps its default of false, so the keys extend `start` rather
    // than replacing it.
    NumberField field{c.start, 254, true};
    FieldStep step = FieldStep::Continue;
    for (const auto& key : c.keys) step = NumberFieldKey(field, key);
    EXPECT_EQ(field.value, c.value) << c.start;
    EXPECT_EQ(step, c.end) << c.start;
  }
}

TEST(NumberField, DelIsIgnoredWhereTheFieldDoesNotTakeIt) {
  NumberField field{42, 999, false};
  NumberFieldKey(field, "DEL");
  EXPECT_EQ(field.value, 42);
}

TEST(NumberField, AnUntouchedFieldStartsAfreshWithItsFirstKey) {
  const NumberCase cases[] = {
      {123, {"4"}, 4, FieldStep::Continue},
      {123, {"4", "5"}, 45, FieldStep::Continue},
      {123, {"RET"}, 0, FieldStep::Accept},
      {123, {"x", "7"}, 7, FieldStep::Continue},
      {123, {"BACK"}, 0, FieldStep::Continue},
      {123, {"ESC"}, 0, FieldStep::Cancel},
  };
  for (const auto& c : cases) {
    NumberField field{c.start, 254, true, true};
    FieldStep step = FieldStep::Continue;
    for (const auto& key : c.keys) step = NumberFieldKey(field, key);
    EXPECT_EQ(field.value, c.value) << c.keys.front();
    EXPECT_EQ(step, c.end) << c.keys.front();
    EXPECT_FALSE(field.untouched);
  }
}

TEST(OneDigitField, ADigitKeySetsTheValueAnyOtherKeyLeavesIt) {
  const struct {
    KeyName key;
    std::uint8_t value;
  } cases[] = {{"7", 7}, {"0", 0}, {"9", 9}, {"x", 12}, {"ESC", 12}, {"F1", 12}, {"RET", 12}};
  for (const auto& c : cases) {
    std::uint8_t value = 12;
    OneDigitFieldKey(value, c.key);
    EXPECT_EQ(value, c.value) << c.key;
  }
}

TEST(DigitKey, OnlyNamesBeginningWithADigit) {
  EXPECT_TRUE(IsDigitKey("0"));
  EXPECT_TRUE(IsDigitKey("9"));
  EXPECT_FALSE(IsDigitKey("F1"));
  EXPECT_FALSE(IsDigitKey("A1"));
  EXPECT_FALSE(IsDigitKey(""));
}

TEST(TextField, AppendsUpToItsCapacity) {
  // The field is already at its capacity of 40, so the extra character is dropped.
  TextField field{std::string(40, 'x'), 40, false};
  TextFieldKey(field, "y");
  EXPECT_EQ(field.text, std::string(40, 'x'));
}

TEST(TextField, FileNamesAreUpperCasedAndUmlautsStay) {
  TextField field{"", 12, true};
  for (const char* key : {"t", "i", "p", "s", ".", "t", "x", "t"}) TextFieldKey(field, key);
  EXPECT_EQ(field.text, "TIPS.TXT");
  // "\x81" is appended and kept as it is by the upper-casing.
  TextFieldKey(field, "\x81");
  EXPECT_EQ(field.text, "TIPS.TXT\x81");
}

TEST(TextField, DelBackRetAndEsc) {
  TextField field{"ab", 40, false};
  EXPECT_EQ(TextFieldKey(field, "BACK"), FieldStep::Continue);
  EXPECT_EQ(field.text, "a");
  TextFieldKey(field, "BACK");
  TextFieldKey(field, "BACK");
  EXPECT_EQ(field.text, "");
  TextFieldKey(field, "q");
  TextFieldKey(field, "DEL");
  EXPECT_EQ(field.text, "");
  TextFieldKey(field, " ");  // Alt+D gives a blank
  EXPECT_EQ(field.text, " ");
  EXPECT_EQ(TextFieldKey(field, "RET"), FieldStep::Accept);
  EXPECT_EQ(TextFieldKey(field, "ESC"), FieldStep::Cancel);
  EXPECT_EQ(field.text, " ");
}

TEST(ReadIdField, TakesAnIdFrom1To254) {
  const struct {
    std::initializer_list<std::string_view> keys;
    int id;
  } cases[] = {
      {{"RET", "0", "7", "RET"}, 7},  // RET on 0 is not taken
      {{"2", "5", "5", "RET"}, 25},   // 255 is over the top
      {{"1", "2", "DEL", "BACK", "4", "RET"}, 4},
      {{"9", "ESC"}, 0},
  };
  for (const auto& c : cases) {
    TestScreen s(c.keys);
    EXPECT_EQ(ReadIdField(s.con, 40, 10), c.id) << *c.keys.begin();
    // ScriptDone confirms that every scripted key was read, so the field stopped exactly at its
    // last key.
    EXPECT_TRUE(s.backend.ScriptDone()) << *c.keys.begin();
  }
}

TEST(ReadIdField, BlankWhile0HighlightedWhileTyped) {
  TestScreen s({"0", "1", "2", "RET"});
  ReadIdField(s.con, 40, 10);
  const auto& screens = s.backend.ScreensAtKeys();
  // Before the first key the value is 0, and after "0" it is still 0 (0 * 10 + 0), so both screens
  // show blanks.
  const char* shown[] = {"   ", "   ", "  1", " 12"};
  for (std::size_t key = 0; key < 4; ++key) {
    EXPECT_EQ(TextAt(screens[key], 10, 40, 42), shown[key]) << key;
    // Column 42 is the field's last column, drawn in the highlight attribute 0x70 while typing
    // goes on.
    EXPECT_EQ(CellAt(screens[key], 42, 10).attribute, 0x70) << key;
  }
  // Taken, it stands in the normal colours.
  EXPECT_EQ(s.Text(10, 40, 42), " 12");
  EXPECT_EQ(s.Attribute(42, 10), 0x07);
}

}  // namespace
