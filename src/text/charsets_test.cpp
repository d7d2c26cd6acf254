#include "text/charsets.h"

#include <gtest/gtest.h>

namespace {

TEST(Charsets, NamesInAnyLetterCase) {
  const struct {
    std::string_view name;
    Charset charset;
  } cases[] = {
      {"UTF-8", Charset::Utf8},          {"utf-8", Charset::Utf8},
      {"Utf8", Charset::Utf8},           {"iso-8859-1", Charset::Latin1},
      {"ISO-8859-1", Charset::Latin1},   {"Latin1", Charset::Latin1},
      {"ISO-8859-15", Charset::Latin9},  {"iso-8859-15", Charset::Latin9},
      {"us-ascii", Charset::Ascii},      {"US-ASCII", Charset::Ascii},
      {"windows-1252", Charset::Unknown}, {"iso-8859-2", Charset::Unknown},
      {"utf-16", Charset::Unknown},      {"", Charset::Unknown},
      {"\"utf-8\"", Charset::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(CharsetNamed(c.name), c.charset) << c.name;
}

std::string AsCp437(std::string_view text, Charset charset) {
  std::string out = ">";
  AppendAsCp437(text, charset, out);
  return out;
}

TEST(Charsets, TextBecomesCp437) {
  const struct {
    std::string_view text;
    Charset charset;
    std::string_view cp437;  // "?" where there is no CP437 code
  } cases[] = {
      {"J\xC3\xBCrgen B\xC3\xA4" "cker Gro\xC3\x9F", Charset::Utf8, "J\x81rgen B\x84" "cker Gro\xE1"},
      {"J\xFCrgen B\xE4" "cker Gro\xDF", Charset::Latin1, "J\x81rgen B\x84" "cker Gro\xE1"},
      {"J\xFCrgen B\xE4" "cker Gro\xDF", Charset::Latin9, "J\x81rgen B\x84" "cker Gro\xE1"},
      // No CP437 code: the euro sign, the ellipsis, a CJK character, an emoji.
      {"5 \xE2\x82\xAC \xE2\x80\xA6 \xE6\x97\xA5 \xF0\x9F\x98\x80", Charset::Utf8, "5 ? ? ? ?"},
      // Broken UTF-8: a lone continuation byte, a sequence cut short, a Latin-1 byte.
      {"a\x80" "b\xC3" "c\xE4", Charset::Utf8, "a?b?c?"},
      {"\xC3", Charset::Utf8, "?"},
      // Where the two Latin sets differ: 1/4 and 1/2 have CP437 codes, OE and oe none;
      // the currency sign and the euro have none.
      {"\xBC \xBD \xA4", Charset::Latin1, "\xAC \xAB ?"},
      {"\xBC \xBD \xA4", Charset::Latin9, "? ? ?"},
      {"\xE9\xA0\xB0", Charset::Latin1, "\x82\xFF\xF8"},
      {"\x80\x9F", Charset::Latin1, "??"},
      {"T\xFCr", Charset::Ascii, "T?r"},
      // Control codes and ASCII keep their bytes.
      {"( 1)\tA - B\t2 : 1\x7F", Charset::Utf8, "( 1)\tA - B\t2 : 1\x7F"},
      {"\t\x1A", Charset::Latin1, "\t\x1A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AsCp437(c.text, c.charset), ">" + std::string(c.cp437)) << c.text;
  }
}

TEST(Charsets, UnknownSetKeepsTheBytes) {
  const std::string bytes("J\xC3\xBC\xFC\x80\x00r", 7);
  EXPECT_EQ(AsCp437(bytes, Charset::Unknown), ">" + bytes);
}

}  // namespace
