/*
 * Reads the header fields that decide how a mail body is decoded. TakeToken and TakeValue each
 * return the next piece of a field value and remove it from the front of the view they are given,
 * so the parsers walk one value from left to right.
 */
#include "mail/mime_fields.h"

#include "text/text.h"

namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

void SkipBlanks(std::string_view& rest) {
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
}

// A token ends at a blank, a separator, a comment or a quote.
std::string_view TakeToken(std::string_view& rest) {
  // ')' is not a stop, so only the opening of a comment ends a token.
  std::size_t end = 0;
  while (end < rest.size() && !IsBlank(rest[end]) && rest[end] != ';' && rest[end] != '=' &&
         rest[end] != '(' && rest[end] != '"') {
    ++end;
  }
  const std::string_view token = rest.substr(0, end);
  rest.remove_prefix(end);
  return token;
}

// A parameter value: a token, or a quoted string whose backslash takes the next
// character as it is; an unclosed quote runs to the end of the field.
std::string TakeValue(std::string_view& rest) {
  if (rest.empty() || rest.front() != '"') return std::string(TakeToken(rest));
  std::string value;
  std::size_t at = 1;
  for (; at < rest.size() && rest[at] != '"'; ++at) {
    // A backslash as the last character has nothing to take and is kept itself; the escaped quote
    // in "a\"b" yields a, then ", then b.
    if (rest[at] == '\\' && at + 1 < rest.size()) ++at;
    value.push_back(rest[at]);
  }
  // Skips past the closing quote when there is one; otherwise the whole rest is used up.
  rest.remove_prefix(at < rest.size() ? at + 1 : at);
  return value;
}

}  // namespace

std::string_view HeaderFieldName(std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == 0 || colon == std::string_view::npos) return {};
  const std::string_view name = line.substr(0, colon);
  for (const char ch : name) {
    if (ch <= ' ' || ch > '~') return {};
  }
  return name;
}

ContentType ParseContentType(std::string_view value) {
  ContentType type;
  SkipBlanks(value);
  type.mediaType = UpperCase(TakeToken(value));
  // A quoted value is consumed before the next search, so a ';' inside it, as in "----=_Part_1;2",
  // starts no parameter.
  for (std::size_t semicolon = value.find(';'); semicolon != std::string_view::npos;
       semicolon = value.find(';')) {
    value.remove_prefix(semicolon + 1);
    SkipBlanks(value);
    const std::string_view name = TakeToken(value);
    SkipBlanks(value);
    if (value.empty() || value.front() != '=') continue;
    value.remove_prefix(1);
    SkipBlanks(value);
    std::string parameter = TakeValue(value);
    // A later charset or boundary overwrites an earlier one.
    if (SameIgnoringCase(name, "charset")) type.charset = std::move(parameter);
    if (SameIgnoringCase(name, "boundary")) type.boundary = std::move(parameter);
  }
  return type;
}

TransferEncoding ParseTransferEncoding(std::string_view value) {
  SkipBlanks(value);
  const std::string_view token = TakeToken(value);
  if (SameIgnoringCase(token, "quoted-printable")) return TransferEncoding::QuotedPrintable;
  if (SameIgnoringCase(token, "base64")) return TransferEncoding::Base64;
  return TransferEncoding::Identity;
}
