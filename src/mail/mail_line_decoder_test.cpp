/*
 * Feeds raw tip-file lines to MailLineDecoder and compares what it hands on with the expected
 * lines. Plain text in quoted-printable or base64 should come out decoded into CP437, and every
 * other line unchanged. Numbered also records which raw line's Read handed each line on, while
 * Decoded keeps only the text. Inputs are assembled from shared pieces with operator+, and
 * MailText, Base64Lines and QuotedPrintableLines encode known text, so input and expectation can
 * be written from the same words.
 */
#include "mail/mail_line_decoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <utility>

#include "platform/text_file_lines.h"
#include "support/mail_encoding.h"

namespace {

using Lines = std::vector<std::string>;

// Joins line lists, so header, body and a following mail can be combined per case.
Lines operator+(Lines first, const Lines& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The lines handed on for the raw lines, each with the number (from 1) of the raw line
// whose reading handed it on; 0 for Finish.
std::vector<std::pair<int, std::string>> Numbered(const Lines& raw, std::size_t cap = 255) {
  std::vector<std::pair<int, std::string>> out;
  int number = 0;
  // The lambda reads number when it is called, so each line gets the number of the Read that was
  // running.
  MailLineDecoder decoder(cap, [&](std::string_view line) { out.emplace_back(number, line); });
  for (const std::string& line : raw) {
    ++number;
    decoder.Read(line);
  }
  // Lines handed on by Finish carry 0, since no raw line is being read then.
  number = 0;
  decoder.Finish();
  return out;
}

// The default cap of 255 is the one that the cut-length checks count on.
Lines Decoded(const Lines& raw, std::size_t cap = 255) {
  Lines out;
  for (auto& [number, line] : Numbered(raw, cap)) out.push_back(std::move(line));
  return out;
}

// The literal is split wherever a hex escape is followed by c or d, which are hex digits and would
// otherwise join the escape.
const std::string kUtf8Name = "Tipper   : ID(0012)    J\xC3\xBCrgen B\xC3\xA4" "cker";
const std::string kCp437Name = "Tipper   : ID(0012)    J\x81rgen B\x84" "cker";
// The score line in CP437, as the quoted-printable and base64 cases must give it back.
const std::string kScore = "( 4) VfB Stuttgart          - Fortuna D\x81sseldorf S\x81" "d      2 : 1";

// An mbox separator with a time of day, followed by fields, all handed on unchanged.
const Lines kMboxHeader = {"From anna@example.org Sat Aug 23 10:00:00 2025",
                           "Return-Path: <anna@example.org>", "From: Anna <anna@example.org>",
                           "Subject: Re: KORVANT fuer Spieltag 03", "MIME-Version: 1.0"};

// Text encoded and decoded again: what the participant wrote, in CP437.
TEST(MailLineDecoder, TextPartsAreDecoded) {
  const Lines text = {"Hallo,", "", kUtf8Name, "( 4) VfB Stuttgart          - Fortuna "
                      "D\xC3\xBCsseldorf S\xC3\xBC" "d      2 : 1", "Gru\xC3\x9F"};
  const Lines cp437 = {"Hallo,", "", kCp437Name, kScore, "Gru\xE1"};
  const struct {
    const char* what;
    Lines header;
    Lines body;
  } cases[] = {
      {"base64", {"Content-Type: text/plain; charset=utf-8", "Content-Transfer-Encoding: base64"},
       Base64Lines(MailText(text))},
      {"base64, LF only, no line end at the end",
       {"Content-Type: text/plain; charset=utf-8", "Content-Transfer-Encoding: base64"},
       Base64Lines("Hallo,\n\n" + kUtf8Name + "\n" + text[3] + "\nGru\xC3\x9F")},
      {"quoted-printable, soft breaks inside the score line",
       {"Content-Type: text/plain; charset=\"UTF-8\"",
        "Content-Transfer-Encoding: quoted-printable"},
       QuotedPrintableLines(text, 20)},
      {"case variants, folded fields",
       {"CONTENT-TYPE: TEXT/PLAIN;", "\tCHARSET=Utf-8; format=flowed",
        "content-transfer-encoding:", "  Quoted-Printable (sent by a program)"},
       QuotedPrintableLines(text)},
  };
  for (const auto& c : cases) {
    const Lines header = kMboxHeader + c.header + Lines{""};
    // The next mail is a separator followed by a line that is no header field, so "tail" ends that
    // header at once and comes through raw: the first mail's encoding does not carry over.
    const Lines next = {"From b@x Sun Aug 24 11:00:00 2025", "tail"};
    EXPECT_EQ(Decoded(header + c.body + next), header + cp437 + next) << c.what;
    // At the end of the file the last line is handed on too.
    EXPECT_EQ(Decoded(header + c.body), header + cp437) << c.what;
  }
}

TEST(MailLineDecoder, CharsetsOfQuotedPrintableText) {
  const struct {
    std::string charset;
    std::string encoded;
    std::string cp437;
  } cases[] = {
      {"iso-8859-1", "J=FCrgen B=E4cker =BD =A4", "J\x81rgen B\x84" "cker \xAB ?"},
      {"ISO-8859-15", "J=FCrgen B=E4cker =BD =A4", "J\x81rgen B\x84" "cker ? ?"},
      {"utf-8", "J=C3=BCrgen =E2=82=AC", "J\x81rgen ?"},
      {"us-ascii", "J=FCrgen", "J?rgen"},
      // Text that names no charset is US-ASCII; one not known keeps its bytes.
      {"", "J=FCrgen", "J?rgen"},
      {"windows-1252", "J=FCrgen =80", "J\xFCrgen \x80"},
  };
  for (const auto& c : cases) {
    // Without a charset the parameter is left out entirely, which must be read as US-ASCII.
    const std::string type =
        "Content-Type: text/plain" + (c.charset.empty() ? "" : "; charset=" + c.charset);
    const Lines header = {type, "Content-Transfer-Encoding: quoted-printable", ""};
    EXPECT_EQ(Decoded(header + Lines{c.encoded}), header + Lines{c.cp437}) << c.charset;
  }
}

// A mail program's usual reply: text and HTML side by side, inside a mail with an
// attachment. Only the plain text is decoded, the HTML copy behind it is left out, and
// every other line is handed on as it is.
TEST(MailLineDecoder, OnlyPlainTextPartsOfMultipartMailsAreDecoded) {
  const Lines html = {"<p>J=C3=BCrgen</p>", "<p>2 : =", "1</p>"};
  const Lines attachment = Base64Lines("Zeile\n");
  // An outer mixed body with a preamble line, an inner alternative and the text part's header, all
  // handed on as read.
  const Lines before = kMboxHeader + Lines{
      "Content-Type: multipart/mixed;", " boundary=\"outer\"", "",
      "This is a multi-part message in MIME format.", "--outer",
      "Content-Type: multipart/alternative; boundary=inner", "", "--inner",
      "Content-Type: text/plain; charset=UTF-8",
      "Content-Transfer-Encoding: quoted-printable", ""};
  const Lines middle = {"--inner", "Content-Type: text/html; charset=UTF-8",
                        "Content-Transfer-Encoding: quoted-printable", ""};
  const Lines after = {"--inner--", "", "--outer",
                       "Content-Type: application/octet-stream; name=tips.txt",
                       "Content-Transfer-Encoding: base64", ""};
  const Lines end = {"--outer--", "epilogue"};
  const Lines text = QuotedPrintableLines({kUtf8Name, "( 4) A - B  2 : 1"}, 12);
  const Lines decoded = {kCp437Name, "( 4) A - B  2 : 1"};
  // Of the HTML alternative only its boundary line remains. The base64 attachment is not plain
  // text, so it stays encoded, and "--inner--" ends the skipping so the outer part follows in
  // full.
  EXPECT_EQ(Decoded(before + text + middle + html + after + attachment + end),
            before + decoded + Lines{middle[0]} + after + attachment + end);
}

// The alternatives of one reply carry the same text: behind a plain text alternative the
// others are left out, boundary lines aside; before it they are handed on as they are.
TEST(MailLineDecoder, AlternativesBehindPlainTextAreLeftOut) {
  const Lines alt = {"Content-Type: multipart/alternative; boundary=alt", ""};
  const Lines plainHeader = {"--alt", "Content-Type: text/plain; charset=utf-8",
                             "Content-Transfer-Encoding: quoted-printable", ""};
  const Lines plainText = {"J=C3=BCrgen", "( 4) A - B  2 : =", "1"};
  const Lines plain = plainHeader + Lines{"J\x81rgen", "( 4) A - B  2 : 1"};
  const Lines htmlHeader = {"Content-Type: text/html; charset=utf-8",
                            "Content-Transfer-Encoding: quoted-printable", ""};
  const Lines html = Lines{"--alt"} + htmlHeader + Lines{"<pre>DKR-TIP:START", "Liga&nbsp;: ID(01)</pre>"};
  const Lines closed = {"--alt--", "epilogue"};
  // HTML with its pictures, the boundaries nested in it unknown while it is left out.
  const Lines related = {"--alt", "Content-Type: multipart/related; boundary=rel", "", "--rel"};
  const Lines picture = {"--rel", "Content-Type: image/png", "Content-Transfer-Encoding: base64", "",
                         "iVBORw0KGgo=", "--rel--"};
  const Lines mixed = {"Content-Type: multipart/mixed; boundary=mix", "", "--mix"};
  const Lines attached = {"", "--mix", "Content-Type: text/plain; charset=iso-8859-1",
                          "Content-Transfer-Encoding: quoted-printable", ""};
  const Lines nextMail = {"Received: by mail.example.org", "Content-Transfer-Encoding: quoted-printable",
                          "", "=41"};
  // A second plain part behind the first is dropped as well. A part without Content-Type counts as
  // plain text even undecoded, so the HTML after it is dropped. Inside the skipped HTML the
  // related boundaries are never learned, so those lines and the picture drop with it until
  // "--alt--" closes the alternative body. The iso-8859-1 part after that is decoded again.
  const struct {
    const char* what;
    Lines raw;
    Lines handed;
  } cases[] = {
      {"plain, then html", alt + plainHeader + plainText + html + closed,
       alt + plain + Lines{"--alt"} + closed},
      {"html, then plain", alt + html + plainHeader + plainText + closed,
       alt + html + plain + closed},
      {"html only", alt + html + closed, alt + html + closed},
      {"two plain texts, html between", alt + plainHeader + plainText + html + plainHeader + plainText + closed,
       alt + plain + Lines{"--alt", "--alt"} + closed},
      {"plain text by default, in 7bit", alt + Lines{"--alt", "", "plain=41"} + html + closed,
       alt + Lines{"--alt", "", "plain=41"} + Lines{"--alt"} + closed},
      {"nested in mixed, html with pictures, an attachment behind",
       mixed + alt + plainHeader + plainText + related + htmlHeader + Lines{"<p>2 : 1</p>"} + picture +
           Lines{"--alt--"} + attached + Lines{"J=FCrgen", "--mix--"},
       mixed + alt + plain + Lines{"--alt", "--alt--"} + attached + Lines{"J\x81rgen", "--mix--"}},
      {"never closed, next mbox mail",
       alt + plainHeader + plainText + html + Lines{"From b@x Sun Aug 24 11:00:00 2025", "", "DKR-TIP:START"},
       alt + plain + Lines{"--alt", "From b@x Sun Aug 24 11:00:00 2025", "", "DKR-TIP:START"}},
      {"never closed, next saved mail", alt + plainHeader + plainText + html + Lines{""} + nextMail,
       alt + plain + Lines{"--alt"} + Lines{nextMail[0], nextMail[1], "", "A"}},
      {"never closed, end of file", alt + plainHeader + plainText + html, alt + plain + Lines{"--alt"}},
  };
  // A body that is never closed is left at an mbox separator, or at a saved mail's first field
  // after an empty line. That empty line is itself still dropped, and the new mail's body is
  // decoded.
  for (const auto& c : cases) {
    EXPECT_EQ(Decoded(kMboxHeader + c.raw), kMboxHeader + c.handed) << c.what;
  }
}

TEST(MailLineDecoder, MailsSavedOneAfterTheOther) {
  const Lines base64Mail = {"Return-Path: <a@example.org>", "Content-Type: text/plain; charset=utf-8",
                            "Content-Transfer-Encoding: base64", ""};
  const Lines qpMail = {"Delivered-To: tipps@example.org",
                        "Content-Type: text/plain; charset=iso-8859-1",
                        "Content-Transfer-Encoding: quoted-printable", ""};
  // A mail quoted in the reply is part of its text; the next saved mail starts with a
  // field of its own, behind an empty line.
  const Lines qpText = {"Tipps s=", "ind unten.", "", "From: Tippleitung", "Subject: Tipp",
                        "", "> J=FCrgen"};
  const Lines plainMail = {"Received: from mail.example.org", "Subject: Tipps", "", "J=FCrgen"};
  const Lines qpDecoded = {"Tipps sind unten.", "", "From: Tippleitung", "Subject: Tipp", "",
                          "> J\x81rgen", ""};
  // The first mail starts at the file's first line. The second follows the base64 body with no
  // empty line, which is enough inside base64, and its field flushes "zwei", the base64 text's
  // last line without LF. In the quoted-printable text, "From:" after an empty line is no start
  // field and stays text. The empty line before "Received:" is decoded as an empty line, and the
  // third mail's body, which has no transfer encoding, comes through raw.
  const Lines raw = base64Mail + Base64Lines("eins\r\nzwei") + qpMail + qpText + Lines{""} + plainMail;
  const Lines two = {"eins", "zwei"};
  EXPECT_EQ(Decoded(raw), base64Mail + two + qpMail + qpDecoded + plainMail);
}

TEST(MailLineDecoder, MailSentOnAsAPart) {
  const Lines lines = {"Content-Type: multipart/mixed; boundary=b", "", "--b",
                       "Content-Type: message/rfc822", "", "From: Anna",
                       "Content-Type: text/plain; charset=utf-8",
                       "Content-Transfer-Encoding: quoted-printable", "", "J=C3=BCrgen", "--b--",
                       "J=C3=BCrgen"};
  Lines expected = lines;
  // Only the inner mail's body line is decoded. message/rfc822 opens a second header, whose fields
  // set quoted-printable, and "--b--" ends that body, so the last line comes through raw.
  expected[9] = "J\x81rgen";
  EXPECT_EQ(Decoded(lines), expected);
}

TEST(MailLineDecoder, DecodedLineIsHandedOnWithTheRawLineThatEndsIt) {
  const Lines lines = {"Content-Transfer-Encoding: quoted-printable", "", "( 1) A - B  2 =",
                       ": 1", "( 2) =", "A =", "- B", "offen ="};
  // The first score line's soft break waits for the fourth raw line. The second score line spans
  // three raw lines and is handed on with the third of them. "offen =" is never completed, so it
  // comes out at Finish without its soft break.
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "Content-Transfer-Encoding: quoted-printable"}, {2, ""}, {4, "( 1) A - B  2 : 1"},
      {7, "( 2) A - B"}, {0, "offen "}};
  EXPECT_EQ(Numbered(lines), expected);
  // Several lines of one base64 line come with it; an empty one brings none.
  const Lines base64 = {"Content-Transfer-Encoding: base64", "", "", "ZWlucwp6d2VpCmRyZWk="};
  // The empty body line gives nothing. The fourth raw line gives two lines at once, and the third
  // line, with no LF after it, waits for Finish.
  const std::vector<std::pair<int, std::string>> lines64 = {
      {1, "Content-Transfer-Encoding: base64"}, {2, ""}, {4, "eins"}, {4, "zwei"}, {0, "drei"}};
  EXPECT_EQ(Numbered(base64), lines64);
}

TEST(MailLineDecoder, LinesAreCutToTheCap) {
  const std::string umlauts(300, '\xFC');
  const Lines header = {"Content-Type: text/plain; charset=latin1", "Content-Transfer-Encoding: base64", ""};
  const struct {
    const char* what;
    Lines body;
    Lines decoded;
  } cases[] = {
      {"long line", Base64Lines(std::string(300, 'x') + "\r\nnext"), {std::string(255, 'x'), "next"}},
      {"umlauts", Base64Lines(umlauts + "\r\n"), {std::string(255, '\x81')}},
      {"CR behind the cap", Base64Lines(std::string(255, 'x') + "\r\r\n"), {std::string(255, 'x')}},
      {"lone CR kept", Base64Lines("a\rb\r\n\r"), {"a\rb", "\r"}},
  };
  // Traced: 300 x are cut to 255, and 300 Latin-1 umlauts become 300 CP437 bytes cut to 255. After
  // 255 x, the first CR is kept because a CR follows it, and the second CR is dropped before LF;
  // the cut to 255 then removes the kept CR. In "a\rb\r\n\r" the CR before b is kept, and the
  // final lone CR is handed on at Finish.
  for (const auto& c : cases) {
    EXPECT_EQ(Decoded(header + c.body), header + c.decoded) << c.what;
  }
  const std::string longField = "Content-Type: text/plain; x=" + std::string(1000, 'y');
  // With no transfer encoding, the header line and the 400-character body line are only cut to
  // 255.
  EXPECT_EQ(Decoded({longField, "", std::string(400, 'z')}),
            (Lines{longField.substr(0, 255), "", std::string(255, 'z')}));
  // Through UTF-8 a character may take four bytes: 255 of them fill the line.
  std::string euro;
  for (int i = 0; i < 300; ++i) euro += "\xE2\x82\xAC";
  const Lines utf8 = {"Content-Type: text/plain; charset=utf-8", "Content-Transfer-Encoding: base64", ""};
  // The 900 bytes of 300 three-byte characters fit within the 4 * 255 bytes kept for a line, so
  // all become "?" and the cut leaves 255.
  EXPECT_EQ(Decoded(utf8 + Base64Lines(euro)), utf8 + Lines{std::string(255, '?')});
}

// Broken mail is read as far as it goes: nothing is refused, nothing held without bound.
TEST(MailLineDecoder, BrokenMailIsReadAsFarAsItGoes) {
  const Lines qp = {"Content-Type: multipart/mixed; boundary=b", "", "--b",
                    "Content-Transfer-Encoding: quoted-printable", ""};
  const Lines b64 = {"Content-Type: multipart/mixed; boundary=b", "", "--b",
                     "Content-Transfer-Encoding: base64", ""};
  const std::string megabyte(1 << 20, 'x');
  Lines deep;
  for (int level = 0; level < 20; ++level) {
    deep.push_back("Content-Type: multipart/mixed; boundary=b" + std::to_string(level));
    deep.push_back("");
    deep.push_back("--b" + std::to_string(level));
  }
  // In cut escapes, "b=" breaks softly and joins "=C", a broken escape stays as text, and "--b--"
  // ends the body so "=X1" is handed on without its soft break. A boundary in another letter case
  // is no boundary and is decoded as text. A line that is no header field ends the header and is
  // already decoded as body.
  const struct {
    const char* what;
    Lines raw;
    Lines decoded;
  } cases[] = {
      {"bad base64", b64 + Lines{"SGFs!!bG8*", "====", "%%", "QUJD", "R"},
       b64 + Lines{"HalloABC"}},
      {"cut escapes", qp + Lines{"a=4", "b=", "=C", "=X1=", "--b--"},
       qp + Lines{"a=4", "b=C", "=X1", "--b--"}},
      {"part never closed", qp + Lines{"offen ="}, qp + Lines{"offen "}},
      {"boundary never closed, next mail", qp + Lines{"J=FC", "From x Sat Aug 23 10:00:00 2025",
                                                     "", "J=FC"},
       qp + Lines{"J?", "From x Sat Aug 23 10:00:00 2025", "", "J=FC"}},
      {"boundary in a different letter case is text", qp + Lines{"--B", "=41"},
       qp + Lines{"--B", "A"}},
      {"header that never ends", {"Content-Transfer-Encoding: base64", "X-A: 1"},
       {"Content-Transfer-Encoding: base64", "X-A: 1"}},
      {"header broken off by text",
       {"Content-Transfer-Encoding: quoted-printable", "Liga     : =41", "=42"},
       {"Content-Transfer-Encoding: quoted-printable", "Liga     : A", "B"}},
      {"multipart without boundary", {"Content-Type: multipart/mixed", "", "--", "=41"},
       {"Content-Type: multipart/mixed", "", "--", "=41"}},
      {"megabyte header line", {"Subject: " + megabyte, "Content-Transfer-Encoding: base64", "", "QUJD"},
       {"Subject: " + megabyte.substr(0, 246), "Content-Transfer-Encoding: base64", "", "ABC"}},
      // A parameter behind more than a field keeps is not seen.
      {"boundary out of reach",
       {"Content-Type: multipart/mixed; x=\"" + std::string(1100, 'y') + "\"; boundary=b", "",
        "--b", "Content-Transfer-Encoding: base64", "", "QUJD"},
       {("Content-Type: multipart/mixed; x=\"" + std::string(1100, 'y')).substr(0, 255), "", "--b",
        "Content-Transfer-Encoding: base64", "", "QUJD"}},
      // Parts nest 16 deep; the deeper boundaries are text.
      {"too deep", deep + Lines{"Content-Transfer-Encoding: base64", "", "QUJD"},
       deep + Lines{"Content-Transfer-Encoding: base64", "", "QUJD"}},
  };
  // The megabyte line is cut to 9 + 246 = 255 characters. A boundary beyond the 1024 bytes kept of
  // a field is never seen, so "--b" is text and the base64 body never begins. The same holds below
  // the sixteenth boundary of deep.
  for (const auto& c : cases) EXPECT_EQ(Decoded(c.raw), c.decoded) << c.what;
  // At nesting depth 16 the parts are still decoded.
  Lines sixteen(deep.begin(), deep.begin() + 48);
  EXPECT_EQ(Decoded(sixteen + Lines{"Content-Transfer-Encoding: base64", "", "QUJD"}).back(), "ABC");
}

// Reads the bytes line by line through TextFileLines with the given cap.
std::vector<std::string> FileLines(const std::string& bytes, std::size_t cap) {
  BytesInputFile file(bytes);
  TextFileLines lines(file, cap);
  std::vector<std::string> all;
  for (std::string_view line; lines.Next(line);) all.emplace_back(line);
  return all;
}

// A file without a part in quoted-printable or base64 reaches the reader line for line as
// before, read with the larger cap for mail: mail structure and all.
TEST(MailLineDecoder, FileWithoutEncodedPartsIsHandedOnAsItIs) {
  std::ifstream in(KORVANT_SOURCE_DIR "/examples/demo/SYSTEM/TIPS.ASC", std::ios::binary);
  const std::string demo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(demo.empty());
  // Mail look-alikes that must stay untouched: a "From " line with a time, which the decoder takes
  // as a new mail, escapes and base64 in parts without transfer encoding, an 8bit HTML part, and
  // lines longer than either cap ending in a lone CR.
  const std::string mailLike = MailText(
      {"Content-Type: multipart/mixed; boundary=b", "", "From here on: 10:00:00", "--b",
       "Content-Type: text/plain; charset=utf-8", "", "J\xC3\xBCrgen =FC", "--b",
       "Content-Type: text/html", "Content-Transfer-Encoding: 8bit", "", "<p>=41</p>", "--b--",
       "From a@b Sat Aug 23 10:00:00 2025", "Subject: x", "", "=41", "",
       "Received: by x", "", "SGFsbG8=", std::string(300, 'l') + "\r", std::string(5000, 'm')}) +
      "last\r";
  for (const std::string& bytes : {demo, mailLike}) {
    // Read with the mail cap and then cut to 255 by the decoder, every line must equal the line
    // read directly with cap 255.
    EXPECT_EQ(Decoded(FileLines(bytes, kMailLineCapacity)), FileLines(bytes, 255));
  }
}

}  // namespace
