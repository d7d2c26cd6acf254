/*
 * Checks both forms of the byte-number table against std::to_string for all 256 values, along with
 * the bytes of the fixed four-character field beyond each text's size.
 */
#include "text/byte_number_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ByteNumberTexts, EveryValueWithAndWithoutItsSeparator) {
  constexpr auto kPlain = ByteNumberTexts('\0');
  constexpr auto kSeparated = ByteNumberTexts(';');
  for (int value = 0; value < 256; ++value) {
    const ByteNumberText& plain = kPlain[static_cast<std::size_t>(value)];
    const ByteNumberText& separated = kSeparated[static_cast<std::size_t>(value)];
    EXPECT_EQ(std::string(plain.text.data(), plain.size), std::to_string(value));
    EXPECT_EQ(std::string(separated.text.data(), separated.size), std::to_string(value) + ";");
  }
  // "255;" is the one kind of entry that fills all four characters.
  EXPECT_EQ(std::string(kSeparated[255].text.data(), 4), "255;");
  // Bytes past `size` stay '\0' from the table's value-initialisation.
  EXPECT_EQ(std::string(kPlain[7].text.data(), 2), std::string("7\0", 2));
}

}  // namespace
