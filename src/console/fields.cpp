/*
 * Key-by-key editing steps for number and text fields, plus a complete ID-entry loop built on
 * them. The step functions only change the field passed in and report Continue, Accept or Cancel.
 * The caller owns the loop. ReadIdField shows that pattern: it redraws the value highlighted,
 * feeds each key name to NumberFieldKey, and returns when the step ends the field.
 */
#include "console/fields.h"

#include "console/screen.h"
#include "text/text.h"

namespace {

constexpr std::int32_t kHighestId = 254;

void DrawId(Console& con, int column, int row, std::int32_t value) {
  // A value of 0 is drawn as three blanks. Other values are right-aligned in the three columns, so
  // 7 shows as "  7".
  const std::string digits = value == 0 ? "" : IntToText(value);
  WriteAt(con, column, row, Spaces(3 - static_cast<int>(digits.size())) + digits);
}

}  // namespace

bool IsDigitKey(const KeyName& key) { return !key.empty() && key[0] >= '0' && key[0] <= '9'; }

FieldStep NumberFieldKey(NumberField& field, const KeyName& key) {
  // The reset happens before RET and ESC are looked at, so RET on an untouched field accepts 0
  // rather than the old value.
  if (field.untouched) {
    field.value = 0;
    field.untouched = false;
  }
  if (key == "RET") return FieldStep::Accept;
  if (key == "ESC") return FieldStep::Cancel;
  if (key == "DEL" && field.takesDel) {
    field.value = 0;
  } else if (key == "BACK") {
    field.value /= 10;
  } else if (IsDigitKey(key)) {
    // The product is computed in 64 bits, so a large value times 10 cannot overflow before the
    // comparison. For example, 25 then "5" gives 255, which exceeds 254 and is dropped, so the
    // value stays 25.
    const std::int64_t next = std::int64_t{field.value} * 10 + (key[0] - '0');
    if (next <= field.maximum) field.value = static_cast<std::int32_t>(next);
  }
  return FieldStep::Continue;
}

void OneDigitFieldKey(std::uint8_t& value, const KeyName& key) {
  if (IsDigitKey(key)) value = static_cast<std::uint8_t>(key[0] - '0');
}

FieldStep TextFieldKey(TextField& field, const KeyName& key) {
  if (key == "DEL") field.text.clear();
  // Only one-character names are appended, so "RET", "BACK" and "DEL" never enter the text.
  if (key.size() == 1 && field.text.size() < field.capacity) field.text += key;
  if (key == "BACK" && !field.text.empty()) field.text.pop_back();
  // Upper-casing runs after every key, so the text stays upper case whichever key added to it.
  if (field.upperCase) field.text = UpperCase(field.text);
  if (key == "RET") return FieldStep::Accept;
  if (key == "ESC") return FieldStep::Cancel;
  return FieldStep::Continue;
}

int ReadIdField(Console& con, int column, int row) {
  NumberField field{0, kHighestId, true};
  for (;;) {
    UseHighlightColours(con);
    DrawId(con, column, row, field.value);
    UseNormalColours(con);
    const FieldStep step = NumberFieldKey(field, ReadKeyName(con));
    if (step == FieldStep::Cancel) return 0;
    // RET on 0 is not taken, and the loop goes on reading keys.
    if (step == FieldStep::Accept && field.value > 0) {
      DrawId(con, column, row, field.value);
      return field.value;
    }
  }
}
