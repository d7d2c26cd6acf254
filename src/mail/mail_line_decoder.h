#pragma once
// The tip file as mail programs save it today: an mbox (each mail behind a "From "
// line), or mails saved one after the other, each with its header and perhaps MIME
// parts, nested too. The lines of a plain text part in quoted-printable or base64 are
// handed on decoded, as the participant wrote them, and turned from UTF-8, ISO-8859-1,
// ISO-8859-15 or US-ASCII into CP437 (a character without a CP437 code becomes "?"; a
// charset not known here keeps its bytes). Every other line is handed on as it is read:
// header lines, boundary lines, HTML and other parts, parts in 7bit, 8bit or binary, and
// all text outside mail.
//
// Of the alternatives of one mail (multipart/alternative), the text the participant
// wrote is read once: behind a plain text alternative, the alternatives that follow it
// (the HTML copy of the same reply, and any other) are not handed on at all, header,
// body and nested parts, only the boundary lines between them. An HTML alternative
// before any plain text one is handed on as it is.
//
// A file that has no part in quoted-printable or base64 and no multipart/alternative
// body is thus handed on line for line as it came.
//
// The lines handed on are the lines of the tip file to its reader; each counts as one.
// A decoded line stands for the encoded lines that made it: a score line broken by a
// soft line break is one line again, and one base64 line may give none or several. A
// line is handed on while the raw line that completes it is read (or at Finish), so a
// caller that numbers the raw lines knows the raw line of each.
//
// Memory stays small whatever comes: lines are taken one at a time, a header field is
// kept only up to a cap, parts nest only so deep, and a decoded line is kept only up to
// what the line cap can hold.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "mail/mime_fields.h"
#include "text/charsets.h"
#include "text/transfer_decoding.h"

// What of a raw line of the tip file is read for decoding: a mail line has at most 998
// characters, and more is kept for mail programs that write longer ones.
constexpr std::size_t kMailLineCapacity = 4096;

class MailLineDecoder {
 public:
  using Emit = std::function<void(std::string_view line)>;

  // Lines are handed to `emit` cut to `lineCap` characters.
  MailLineDecoder(std::size_t lineCap, Emit emit);

  // Reads the next raw line of the tip file (without its line end).
  void Read(std::string_view raw);
  // The end of the file: hands on the last decoded line, if one is still open.
  void Finish();

 private:
  enum class Place { Body, Header };
  // The header field being read, as far as it matters here.
  enum class Field { Other, ContentType, TransferEncoding };

  bool StartsMail(std::string_view raw, bool atStart, bool afterEmpty) const;
  bool ReadBoundary(std::string_view raw);
  // False when the line ends the header without belonging to it.
  bool ReadHeaderLine(std::string_view raw);
  void StartHeader();
  void EndField();
  void EndHeader();
  void ReadBodyLine(std::string_view raw);
  void EndBody();

  void AddDecoded(std::string_view bytes);
  void Keep(char ch);
  void EmitDecoded();
  // Hands a line on, cut to the cap.
  void Pass(std::string_view line);

  std::size_t lineCap_;
  Emit emit_;

  Place place_ = Place::Body;
  bool atStart_ = true;
  bool lastEmpty_ = false;
  // An open multipart body.
  struct Multipart {
    std::string boundary;
    bool alternatives = false;
    // A plain text alternative was handed on: the alternatives after it are not.
    bool plainTextSeen = false;
  };
  // The open multipart bodies, the innermost last.
  std::vector<Multipart> boundaries_;
  // The part being read is an alternative behind a plain text one.
  bool skipping_ = false;

  Field field_ = Field::Other;
  std::string fieldValue_;
  std::string contentType_;
  std::string transferEncoding_;

  TransferEncoding bodyEncoding_ = TransferEncoding::Identity;
  Charset charset_ = Charset::Unknown;
  Base64Decoder base64_;
  std::string decodedBytes_;
  // The decoded line being put together, its bytes kept up to a cap; a CR waits for
  // what follows it, since before LF it is dropped.
  std::string line_;
  bool lineOpen_ = false;
  bool pendingCr_ = false;
  std::string converted_;
};
