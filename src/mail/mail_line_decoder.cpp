#include "mail/mail_line_decoder.h"

#include <algorithm>
#include <array>

#include "text/text.h"

namespace {

// What is kept of the value of a header field that matters here, folded lines and all.
constexpr std::size_t kFieldCapacity = 1024;
// How deep multipart bodies nest before the deeper ones are read as plain text.
constexpr std::size_t kNestingDepth = 16;
// A character takes at most four bytes in the charsets decoded, so a decoded line keeps
// this many bytes per character of the line cap.
constexpr std::size_t kBytesPerCharacter = 4;

// The fields a mail program writes first when it saves a mail. A mail quoted in a reply
// begins with "From:", "Date:" or "Subject:", which therefore start no mail here.
constexpr std::array<std::string_view, 8> kMailStartFields = {
    "Return-Path", "Received",     "Delivered-To",     "Envelope-To",
    "Message-ID",  "MIME-Version", "X-Mozilla-Status", "X-Account-Key",
};

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

bool AllBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), IsBlank); }

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// The line an mbox puts before each mail: "From ", the sender, and the date with its
// time of day ("From anna@example.org Sat Aug 23 10:00:00 2025"). A line of text that
// merely begins with "From " has no time in it.
bool IsMboxSeparator(std::string_view raw) {
  if (!raw.starts_with("From ")) return false;
  for (std::size_t at = 6; at + 2 < raw.size(); ++at) {
    if (raw[at] == ':' && IsDigit(raw[at - 1]) && IsDigit(raw[at + 1]) && IsDigit(raw[at + 2])) {
      return true;
    }
  }
  return false;
}

bool IsMailStartField(std::string_view name) {
  return std::any_of(kMailStartFields.begin(), kMailStartFields.end(),
                     [&](std::string_view known) { return SameIgnoringCase(name, known); });
}

void AppendCapped(std::string& to, std::string_view text) {
  to.append(text.substr(0, kFieldCapacity - std::min(to.size(), kFieldCapacity)));
}

}  // namespace

MailLineDecoder::MailLineDecoder(std::size_t lineCap, Emit emit)
    : lineCap_(lineCap), emit_(std::move(emit)) {}

void MailLineDecoder::Read(std::string_view raw) {
  const bool atStart = atStart_;
  const bool afterEmpty = lastEmpty_;
  atStart_ = false;
  lastEmpty_ = raw.empty();
  if (IsMboxSeparator(raw)) {
    boundaries_.clear();
    skipping_ = false;
    StartHeader();
    return Pass(raw);
  }
  if (ReadBoundary(raw)) return Pass(raw);
  // The boundaries of parts nested in a skipped alternative are not known, so only a
  // boundary of its own multipart body or of one around it ends the skipping, or the
  // next mail when the body is never closed.
  if (skipping_) {
    if (!afterEmpty || !IsMailStartField(HeaderFieldName(raw))) return;
    boundaries_.clear();
    skipping_ = false;
    StartHeader();
  }
  if (place_ == Place::Body && StartsMail(raw, atStart, afterEmpty)) StartHeader();
  // A header broken off by a line of text ends there; a mail sent on as a part then has
  // an empty header of its own, which the same line ends too.
  while (place_ == Place::Header) {
    if (ReadHeaderLine(raw)) return Pass(raw);
  }
  ReadBodyLine(raw);
}

void MailLineDecoder::Finish() { EndBody(); }

// Outside every multipart body, a mail starts with a header field as the first line of
// the file, or with one of the fields a saved mail begins with after an empty line (in a
// base64 body, where no field can stand, also without the empty line).
bool MailLineDecoder::StartsMail(std::string_view raw, bool atStart, bool afterEmpty) const {
  if (!boundaries_.empty()) return false;
  if (!atStart && !afterEmpty && bodyEncoding_ != TransferEncoding::Base64) return false;
  const std::string_view name = HeaderFieldName(raw);
  return !name.empty() && (atStart || IsMailStartField(name));
}

// A line "--" + boundary opens the next part of that multipart body, one with "--"
// behind the boundary closes the body; either ends the parts nested deeper, closed or not.
bool MailLineDecoder::ReadBoundary(std::string_view raw) {
  if (boundaries_.empty() || !raw.starts_with("--")) return false;
  const std::string_view rest = raw.substr(2);
  for (std::size_t level = boundaries_.size(); level-- > 0;) {
    const std::string& boundary = boundaries_[level].boundary;
    if (!rest.starts_with(boundary)) continue;
    const std::string_view behind = rest.substr(boundary.size());
    const bool closes = behind.starts_with("--");
    if (!closes && !AllBlank(behind)) continue;
    if (closes) {
      EndBody();
      boundaries_.resize(level);
      place_ = Place::Body;
      skipping_ = false;
    } else {
      boundaries_.resize(level + 1);
      StartHeader();
      skipping_ = boundaries_[level].plainTextSeen;
    }
    return true;
  }
  return false;
}

bool MailLineDecoder::ReadHeaderLine(std::string_view raw) {
  if (raw.empty()) {
    EndHeader();
    return true;
  }
  if (IsBlank(raw.front())) {
    // A folded line goes on with the field before it.
    if (field_ != Field::Other) AppendCapped(fieldValue_, raw);
    return true;
  }
  const std::string_view name = HeaderFieldName(raw);
  if (name.empty()) {
    // A header that breaks off without its empty line: the body begins here.
    EndHeader();
    return false;
  }
  EndField();
  if (SameIgnoringCase(name, "Content-Type")) {
    field_ = Field::ContentType;
  } else if (SameIgnoringCase(name, "Content-Transfer-Encoding")) {
    field_ = Field::TransferEncoding;
  }
  if (field_ != Field::Other) AppendCapped(fieldValue_, raw.substr(name.size() + 1));
  return true;
}

void MailLineDecoder::StartHeader() {
  EndBody();
  place_ = Place::Header;
  field_ = Field::Other;
  fieldValue_.clear();
  contentType_.clear();
  transferEncoding_.clear();
}

void MailLineDecoder::EndField() {
  if (field_ == Field::ContentType) contentType_.swap(fieldValue_);
  if (field_ == Field::TransferEncoding) transferEncoding_.swap(fieldValue_);
  field_ = Field::Other;
  fieldValue_.clear();
}

void MailLineDecoder::EndHeader() {
  EndField();
  place_ = Place::Body;
  const ContentType type = ParseContentType(contentType_);
  const TransferEncoding encoding = ParseTransferEncoding(transferEncoding_);
  const bool plainText = type.mediaType.empty() || type.mediaType == "TEXT/PLAIN";
  if (type.mediaType.starts_with("MULTIPART/")) {
    if (!type.boundary.empty() && boundaries_.size() < kNestingDepth) {
      boundaries_.push_back({type.boundary, type.mediaType == "MULTIPART/ALTERNATIVE", false});
    }
  } else if (type.mediaType == "MESSAGE/RFC822" && encoding == TransferEncoding::Identity) {
    // A mail sent on as a part: its own header follows.
    StartHeader();
  } else if (plainText && !boundaries_.empty() && boundaries_.back().alternatives) {
    boundaries_.back().plainTextSeen = true;
  }
  if (plainText && encoding != TransferEncoding::Identity) {
    bodyEncoding_ = encoding;
    // Text that names no charset is US-ASCII.
    charset_ = type.charset.empty() ? Charset::Ascii : CharsetNamed(type.charset);
  }
}

void MailLineDecoder::ReadBodyLine(std::string_view raw) {
  switch (bodyEncoding_) {
    case TransferEncoding::Identity:
      return Pass(raw);
    case TransferEncoding::QuotedPrintable:
      decodedBytes_.clear();
      if (!AppendQuotedPrintable(raw, decodedBytes_)) decodedBytes_.push_back('\n');
      return AddDecoded(decodedBytes_);
    case TransferEncoding::Base64:
      decodedBytes_.clear();
      base64_.Append(raw, decodedBytes_);
      return AddDecoded(decodedBytes_);
  }
}

// The end of a body: what is left of a decoded text is its last line.
void MailLineDecoder::EndBody() {
  if (bodyEncoding_ == TransferEncoding::Base64) {
    decodedBytes_.clear();
    base64_.Finish(decodedBytes_);
    AddDecoded(decodedBytes_);
  }
  if (pendingCr_) {
    pendingCr_ = false;
    Keep('\r');
  }
  if (lineOpen_) EmitDecoded();
  bodyEncoding_ = TransferEncoding::Identity;
  charset_ = Charset::Unknown;
}

// Decoded text splits into lines as a text file does: a line ends at LF, and a CR
// before it is dropped.
void MailLineDecoder::AddDecoded(std::string_view bytes) {
  for (const char ch : bytes) {
    if (pendingCr_) {
      pendingCr_ = false;
      if (ch == '\n') {
        EmitDecoded();
        continue;
      }
      Keep('\r');
    }
    if (ch == '\r') {
      pendingCr_ = true;
    } else if (ch == '\n') {
      EmitDecoded();
    } else {
      Keep(ch);
    }
  }
}

void MailLineDecoder::Keep(char ch) {
  lineOpen_ = true;
  if (line_.size() < kBytesPerCharacter * lineCap_) line_.push_back(ch);
}

void MailLineDecoder::EmitDecoded() {
  converted_.clear();
  AppendAsCp437(line_, charset_, converted_);
  line_.clear();
  lineOpen_ = false;
  Pass(converted_);
}

void MailLineDecoder::Pass(std::string_view line) {
  emit_(line.substr(0, std::min(line.size(), lineCap_)));
}
