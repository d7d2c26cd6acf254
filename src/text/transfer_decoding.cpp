/*
 * Decodes quoted-printable lines and base64 text into raw bytes. The quoted-printable routine
 * keeps nothing between lines and reports soft breaks to its caller. Base64Decoder carries an open
 * group in bits_ and count_ across Append calls until four characters, padding or Finish close it.
 * The helper lookups give -1 outside their alphabets, which the callers take as copying the
 * character or skipping it.
 */
#include "text/transfer_decoding.h"

namespace {

int HexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

int Base64Value(char ch) {
  if (ch >= 'A' && ch <= 'Z') return ch - 'A';
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
  if (ch >= '0' && ch <= '9') return ch - '0' + 52;
  if (ch == '+') return 62;
  if (ch == '/') return 63;
  return -1;
}

}  // namespace

bool AppendQuotedPrintable(std::string_view line, std::string& out) {
  // Blanks at the end were added on the way, never by the sender.
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  // The soft break is checked after trailing blanks are removed, so "2 =  " still counts as soft.
  const bool soft = !line.empty() && line.back() == '=';
  if (soft) line.remove_suffix(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    // An escape needs two characters after "=", so "a=4" keeps its "=4" as it stands.
    if (line[i] == '=' && i + 2 < line.size()) {
      const int high = HexValue(line[i + 1]);
      const int low = HexValue(line[i + 2]);
      if (high >= 0 && low >= 0) {
        // "=FC" gives 15 * 16 + 12 = 252.
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    out.push_back(line[i]);
  }
  return soft;
}

void Base64Decoder::Append(std::string_view text, std::string& out) {
  for (const char ch : text) {
    // A further "=" finds no open group and adds nothing, so "==" is harmless; characters that
    // follow start a new group.
    if (ch == '=') {
      Finish(out);
      continue;
    }
    const int value = Base64Value(ch);
    if (value < 0) continue;
    // Each character adds 6 bits; four characters make 24 bits, which are split into three bytes.
    bits_ = (bits_ << 6) | static_cast<std::uint32_t>(value);
    if (++count_ == 4) {
      out.push_back(static_cast<char>((bits_ >> 16) & 0xFF));
      out.push_back(static_cast<char>((bits_ >> 8) & 0xFF));
      out.push_back(static_cast<char>(bits_ & 0xFF));
      bits_ = 0;
      count_ = 0;
    }
  }
}

void Base64Decoder::Finish(std::string& out) {
  // Two characters carry one whole byte, three carry two; one carries none.
  if (count_ == 2) {
    // Two characters hold 12 bits, and the top 8 are one byte. Three characters hold 18 bits,
    // which give two bytes shifted by 10 and by 2. "bA" at the end of "SGFsbA" yields one byte.
    out.push_back(static_cast<char>((bits_ >> 4) & 0xFF));
  } else if (count_ == 3) {
    out.push_back(static_cast<char>((bits_ >> 10) & 0xFF));
    out.push_back(static_cast<char>((bits_ >> 2) & 0xFF));
  }
  bits_ = 0;
  count_ = 0;
}
