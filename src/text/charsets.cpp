/*
 * Maps mail charset names to Charset and converts text in those sets to CP437. CharsetNamed
 * compares case-insensitively against a fixed alias list. AppendAsCp437 turns each input unit into
 * a code point: through NextUtf8 for UTF-8, as the byte itself for Latin-1, and with eight
 * corrected codes for Latin-9. AsCp437 then maps each code point to one output byte, with '?'
 * where Cp437Code gives none.
 */
#include "text/charsets.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/cp437.h"
#include "text/text.h"

namespace {

// Names must match an alias entirely, apart from letter case, so "\"utf-8\"" or "windows-1252"
// give Unknown.
constexpr std::array<std::pair<std::string_view, Charset>, 16> kNames = {{
    {"US-ASCII", Charset::Ascii},        {"ASCII", Charset::Ascii},
    {"UTF-8", Charset::Utf8},            {"UTF8", Charset::Utf8},
    {"ISO-8859-1", Charset::Latin1},     {"ISO8859-1", Charset::Latin1},
    {"ISO_8859-1", Charset::Latin1},     {"LATIN1", Charset::Latin1},
    {"LATIN-1", Charset::Latin1},        {"L1", Charset::Latin1},
    {"ISO-8859-15", Charset::Latin9},    {"ISO8859-15", Charset::Latin9},
    {"ISO_8859-15", Charset::Latin9},    {"LATIN9", Charset::Latin9},
    {"LATIN-9", Charset::Latin9},        {"L9", Charset::Latin9},
}};

// The eight codes in which ISO-8859-15 differs from ISO-8859-1.
constexpr std::array<std::pair<std::uint8_t, char32_t>, 8> kLatin9Changes = {{
    {0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
    {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178},
}};

char32_t Latin9Character(std::uint8_t byte) {
  for (const auto& [code, character] : kLatin9Changes) {
    if (code == byte) return character;
  }
  // Every other Latin-9 byte is the same code point as its Latin-1 byte value.
  return byte;
}

char AsCp437(char32_t character) {
  // Code points below 0x80 are kept as they are, so ASCII and control codes need no lookup.
  if (character < 0x80) return static_cast<char>(character);
  const int code = Cp437Code(character);
  // A negative code means the character has no CP437 code.
  return code < 0 ? '?' : static_cast<char>(code);
}

}  // namespace

Charset CharsetNamed(std::string_view name) {
  for (const auto& [known, charset] : kNames) {
    if (SameIgnoringCase(name, known)) return charset;
  }
  return Charset::Unknown;
}

void AppendAsCp437(std::string_view text, Charset charset, std::string& out) {
  switch (charset) {
    case Charset::Unknown:
      out += text;
      return;
    case Charset::Utf8:
      // Only NextUtf8 moves `at`. Each decoded character, broken sequences included, adds exactly
      // one output byte.
      for (std::size_t at = 0; at < text.size();) out.push_back(AsCp437(NextUtf8(text, at)));
      return;
    case Charset::Ascii:
    case Charset::Latin1:
    case Charset::Latin9:
      for (const char ch : text) {
        const auto byte = static_cast<std::uint8_t>(ch);
        if (charset == Charset::Ascii) {
          out.push_back(byte < 0x80 ? ch : '?');
        } else {
          // For example, Latin-9 0xA4 becomes U+20AC, which has no CP437 code and so yields '?'.
          out.push_back(AsCp437(charset == Charset::Latin9 ? Latin9Character(byte) : byte));
        }
      }
      return;
  }
}
