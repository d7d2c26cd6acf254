#pragma once
// The two content transfer encodings in which mail programs save text: quoted-printable
// and base64. Both decode as the lines of a mail come, one at a time, with nothing held
// but a few bits of an open base64 group; any bytes may come and none is refused.

#include <cstdint>
#include <string>
#include <string_view>

// Decodes one quoted-printable line (without its line end) onto `out`: "=" and two hex
// digits give that byte, blanks at the end of the line are dropped, and any other "="
// stays as it is. True when the line ends in a soft line break ("=" at its end), which
// joins it to the next line; false for a hard line end, which the caller keeps.
bool AppendQuotedPrintable(std::string_view line, std::string& out);

// Base64 in groups of four characters; the characters outside the alphabet (line ends,
// blanks, stray marks) are passed over, and a group may run on into the next line.
class Base64Decoder {
 public:
  // Decodes the characters of `text` onto `out`; "=" closes the group open.
  void Append(std::string_view text, std::string& out);
  // The end of the encoded text: a group left open gives the whole bytes it holds.
  void Finish(std::string& out);

 private:
  std::uint32_t bits_ = 0;
  int count_ = 0;
};
