#pragma once
// Mail text encoded as mail programs save it, for the tests of the tip import: base64 in
// lines of 76 characters, quoted-printable with soft line breaks at a chosen width.

#include <string>
#include <string_view>
#include <vector>

using MailLines = std::vector<std::string>;

// The lines joined with CR LF, as a mail carries its text.
inline std::string MailText(const MailLines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

inline MailLines Base64Lines(std::string_view bytes) {
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string all;
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    unsigned group = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      all += i <= count ? kAlphabet[(group >> (18 - 6 * i)) & 63] : '=';
    }
  }
  MailLines lines;
  for (std::size_t at = 0; at < all.size(); at += 76) lines.push_back(all.substr(at, 76));
  return lines;
}

// Each line encoded: "=", bytes outside printable ASCII and a blank at the line's end
// as "=XX"; a line longer than `width` goes on behind a soft line break ("=" at the end),
// never inside an escape.
inline MailLines QuotedPrintableLines(const MailLines& lines, std::size_t width = 75) {
  static constexpr std::string_view kHex = "0123456789ABCDEF";
  MailLines encoded;
  for (const std::string& line : lines) {
    std::string current;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const auto byte = static_cast<unsigned char>(line[i]);
      const bool plain = byte != '=' && ((byte >= 33 && byte <= 126) ||
                                         (byte == ' ' && i + 1 < line.size()));
      const std::string piece =
          plain ? std::string(1, line[i]) : std::string{'=', kHex[byte >> 4], kHex[byte & 15]};
      if (current.size() + piece.size() > width) {
        encoded.push_back(current + "=");
        current.clear();
      }
      current += piece;
    }
    encoded.push_back(current);
  }
  return encoded;
}
