#pragma once
// The conventions by which screens read numbers and texts key by key. Each screen runs
// its own loop around ReadKeyName and hands every key to one of these steps.

#include <cstdint>
#include <string>

#include "console/console.h"
#include "console/keys.h"

// A key whose name begins with "0".."9".
bool IsDigitKey(const KeyName& key);

enum class FieldStep { Continue, Accept, Cancel };

// A number field of several digits: digits append while the maximum allows, BACK drops
// the last digit, DEL (where taken) gives 0, RET accepts, ESC cancels.
struct NumberField {
  std::int32_t value = 0;
  std::int32_t maximum = 0;
  bool takesDel = true;
  // Nothing typed yet in a field whose first key, whichever it is, starts the value at
  // 0, so that typing replaces the old value rather than extending it.
  bool untouched = false;
};
FieldStep NumberFieldKey(NumberField& field, const KeyName& key);

// A number field of one digit, which takes one key: a digit key sets the value to that
// digit, any other key (ESC too) leaves it.
void OneDigitFieldKey(std::uint8_t& value, const KeyName& key);

// A text field: DEL empties, a one-character name appends while there is room, BACK
// drops the last character; file names and paths are upper-cased. RET accepts, ESC
// cancels.
struct TextField {
  std::string text;
  std::size_t capacity = 0;
  bool upperCase = false;
};
FieldStep TextFieldKey(TextField& field, const KeyName& key);

// A participant ID typed into a field of three columns at (column, row), drawn in the
// highlight colours and blank while the value is 0: digits append while the value stays
// below 255, DEL gives 0, BACK drops the last digit, RET takes a value above 0 and draws
// it once more in the normal colours. 0 when the operator leaves with ESC.
int ReadIdField(Console& con, int column, int row);
