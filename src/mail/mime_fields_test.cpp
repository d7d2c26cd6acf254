/*
 * Checks the three field readers against tables of inputs and expected results, and reports the
 * input of any case that fails.
 */
#include "mail/mime_fields.h"

#include <gtest/gtest.h>

namespace {

// The name must begin at the line's first character and run to the first colon. A quoted reply
// fails because its name part "> From" holds a blank, and one byte outside printable ASCII rejects
// the whole name.
TEST(MimeFields, HeaderFieldName) {
  const struct {
    std::string_view line;
    std::string_view name;
  } cases[] = {
      {"Content-Type: text/plain", "Content-Type"},
      {"content-transfer-encoding:base64", "content-transfer-encoding"},
      {"X-Mozilla-Status: 0001", "X-Mozilla-Status"},
      {"Subject:", "Subject"},
      // The lines of a tip block are no fields: a blank stands before their colon.
      {"Liga     : ID(01)      1. Bundesliga", ""},
      {"Spieltag :  3", ""},
      {"> From: Anna", ""},
      {" Content-Type: text/plain", ""},
      {": no name", ""},
      {"no colon", ""},
      {"", ""},
      {"Gr\x81" "sse: x", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(HeaderFieldName(c.line), c.name) << c.line;
}

// Parameter names match in any case, and blanks may stand around '='. A quoted value loses its
// quotes and escapes, and parameters other than charset and boundary are ignored. A value with
// nothing before its first ';' still yields its parameters under an empty media type.
TEST(MimeFields, ContentType) {
  const struct {
    std::string_view value;
    std::string mediaType;
    std::string charset;
    std::string boundary;
  } cases[] = {
      {" text/plain; charset=UTF-8", "TEXT/PLAIN", "UTF-8", ""},
      {"Text/Plain;Charset=\"iso-8859-15\"; format=flowed", "TEXT/PLAIN", "iso-8859-15", ""},
      {" multipart/alternative; boundary=\"----=_Part_1;2\"", "MULTIPART/ALTERNATIVE", "",
       "----=_Part_1;2"},
      {"multipart/mixed;\t BOUNDARY = b1 ; charset = latin1", "MULTIPART/MIXED", "latin1", "b1"},
      {"multipart/mixed; boundary=\"a\\\"b\"", "MULTIPART/MIXED", "", "a\"b"},
      {"text/html (a comment); charset=us-ascii", "TEXT/HTML", "us-ascii", ""},
      // Broken values give what can be read of them.
      {"multipart/mixed; boundary=\"open", "MULTIPART/MIXED", "", "open"},
      {"multipart/mixed; boundary", "MULTIPART/MIXED", "", ""},
      {"text/plain;;;charset=", "TEXT/PLAIN", "", ""},
      {"", "", "", ""},
      {"; charset=utf-8", "", "utf-8", ""},
  };
  for (const auto& c : cases) {
    const ContentType type = ParseContentType(c.value);
    EXPECT_EQ(type.mediaType, c.mediaType) << c.value;
    EXPECT_EQ(type.charset, c.charset) << c.value;
    EXPECT_EQ(type.boundary, c.boundary) << c.value;
  }
}

// Only the first token counts, in any case and after leading blanks. A comment after it is
// ignored, and a near miss such as base6 falls back to Identity like the unknown names.
TEST(MimeFields, TransferEncoding) {
  const struct {
    std::string_view value;
    TransferEncoding encoding;
  } cases[] = {
      {" quoted-printable", TransferEncoding::QuotedPrintable},
      {"Quoted-Printable ", TransferEncoding::QuotedPrintable},
      {"BASE64", TransferEncoding::Base64},
      {"\tbase64 (mail program)", TransferEncoding::Base64},
      {" 7bit", TransferEncoding::Identity},
      {"8bit", TransferEncoding::Identity},
      {"binary", TransferEncoding::Identity},
      {"x-uuencode", TransferEncoding::Identity},
      {"base6", TransferEncoding::Identity},
      {"", TransferEncoding::Identity},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseTransferEncoding(c.value), c.encoding) << c.value;
}

}  // namespace
