#pragma once
// The header fields of a mail, or of one part of it, that say how its body is to be read.

#include <string>
#include <string_view>

// The name of a header field line ("Name: value", the name of printable characters
// without blanks), or empty when the line is none.
std::string_view HeaderFieldName(std::string_view line);

// A Content-Type value: the media type in capitals ("TEXT/PLAIN"; empty when the value
// names none), and the charset and boundary parameters, quoted or not, as they are given.
struct ContentType {
  std::string mediaType;
  std::string charset;
  std::string boundary;
};
ContentType ParseContentType(std::string_view value);

enum class TransferEncoding { Identity, QuotedPrintable, Base64 };
// A Content-Transfer-Encoding value; 7bit, 8bit, binary and the unknown ones leave the
// body as it is.
TransferEncoding ParseTransferEncoding(std::string_view value);
