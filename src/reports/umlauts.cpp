/*
 * Spells out code page 437 letters one byte at a time: each byte is looked up in a fixed table of
 * codes and replaced by its one- or two-letter spelling if found, or else copied as it is; the
 * grown text is then cut.
 */
#include "reports/umlauts.h"

#include <array>
#include <cstdint>

#include "console/text.h"

namespace {

struct Spelling {
  std::uint8_t code;
  const char* text;
};

// Code page 437 codes and their spellings.
constexpr std::array<Spelling, 31> kSpellings{{
    {129, "ue"}, {130, "e"},  {131, "a"},  {132, "ae"}, {133, "a"},  {134, "a"},  {135, "c"},
    {136, "e"},  {137, "e"},  {138, "e"},  {139, "i"},  {140, "i"},  {141, "i"},  {142, "Ae"},
    {143, "A"},  {145, "ae"}, {147, "o"},  {148, "oe"}, {149, "o"},  {150, "u"},  {151, "u"},
    {152, "y"},  {153, "Oe"}, {154, "Ue"}, {160, "a"},  {161, "i"},  {162, "o"},  {163, "u"},
    {164, "n"},  {165, "N"},  {225, "ss"},
}};

const char* SpellingOf(std::uint8_t code) {
  for (const Spelling& spelling : kSpellings) {
    if (spelling.code == code) return spelling.text;
  }
  return nullptr;
}

}  // namespace

std::string ReplaceUmlauts(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char ch : text) {
    if (const char* spelling = SpellingOf(static_cast<std::uint8_t>(ch))) {
      result += spelling;
    } else {
      result.push_back(ch);
    }
  }
  // The cut comes after spelling out, so the limit counts the expanded text: 200 bytes of 129 grow
  // to 400 characters, of which 255 are kept.
  return Cut(result);
}
