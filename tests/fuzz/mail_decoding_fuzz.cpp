// libFuzzer target for the mail decoding in front of the tip file reader: the tip file is
// mail saved by the operator, so any bytes may come. Whatever they are, the decoder must
// not crash, no line it hands on may be longer than the cap, it may hand on no more lines
// than the input has bytes (and one), and a file without a Content-Transfer-Encoding
// field and without alternatives (whose later ones may be left out) must reach the
// reader exactly as the plain reading gives it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mail/mail_line_decoder.h"
#include "platform/text_file_lines.h"
#include "text/text.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

constexpr std::size_t kCap = 255;

std::vector<std::string> PlainLines(std::string_view text) {
  BytesInputFile file(text);
  TextFileLines lines(file, kCap);
  std::vector<std::string> all;
  for (std::string_view line; lines.Next(line);) all.emplace_back(line);
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> handed;
  MailLineDecoder decoder(kCap, [&](std::string_view line) {
    Check(line.size() <= kCap);
    handed.emplace_back(line);
  });
  BytesInputFile file(text);
  TextFileLines lines(file, kMailLineCapacity);
  for (std::string_view line; lines.Next(line);) decoder.Read(line);
  decoder.Finish();
  Check(handed.size() <= size + 1);
  const std::string upper = UpperCase(text);
  if (upper.find("CONTENT-TRANSFER-ENCODING") == std::string::npos &&
      upper.find("ALTERNATIVE") == std::string::npos) {
    Check(handed == PlainLines(text));
  }
  return 0;
}
