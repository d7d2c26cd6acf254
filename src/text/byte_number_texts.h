#pragma once
// The decimal texts of the 256 byte values, made when the program is compiled, for the
// writers that put tens of thousands of scores and IDs into their files: a fixed field
// of four characters is copied at once and the line goes on by the text's size, so no
// number is worked out digit by digit while a file is built.

#include <array>
#include <cstdint>

// Eight bytes apart, so that a table entry is found by a shift.
struct alignas(8) ByteNumberText {
  std::array<char, 4> text{};
  std::uint8_t size = 0;
};

// Every byte value's digits, followed by `separator` unless that is '\0' ("255;" fills
// the four characters).
constexpr std::array<ByteNumberText, 256> ByteNumberTexts(char separator) {
  std::array<ByteNumberText, 256> texts{};
  for (int value = 0; value < 256; ++value) {
    ByteNumberText& number = texts[static_cast<std::size_t>(value)];
    for (int unit = value >= 100 ? 100 : value >= 10 ? 10 : 1; unit > 0; unit /= 10) {
      number.text[number.size++] = static_cast<char>('0' + value / unit % 10);
    }
    if (separator != '\0') number.text[number.size++] = separator;
  }
  return texts;
}
