/*
 * Parses the configuration text into a Config and writes changed settings back. Parsing cuts each
 * line to 78 characters and applies only well-formed key='value' lines. It uses three tables of
 * member pointers (texts with capacities, byte numbers, switches) plus SMINI, and keys it does not
 * know change nothing, so the defaults stay. Rewriting keeps every old line and replaces only
 * those that begin with one of the nine written keys, so comments and other settings survive.
 * WriteConfigurationFile reads the old file, writes the rewrite through WriteFileSafely and maps
 * each failure to a message.
 */
#include "core/config_file.h"

#include <cstdint>

#include "core/file_names.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "text/text.h"

namespace {

constexpr std::size_t kLineLength = 78;
constexpr std::size_t kFileNameCapacity = 12;
constexpr std::size_t kPathCapacity = 40;
constexpr std::size_t kLongTextCapacity = 78;
constexpr std::size_t kShortTextCapacity = 20;

struct TextSetting {
  std::string_view key;
  // A member pointer lets one loop set whichever field the key names.
  std::string Config::*field;
  std::size_t capacity;
};

constexpr TextSetting kTextSettings[] = {
    {"SNAME", &Config::SNAME, kFileNameCapacity},  {"SLIST", &Config::SLIST, kFileNameCapacity},
    {"SNEU", &Config::SNEU, kFileNameCapacity},    {"STEAM", &Config::STEAM, kFileNameCapacity},
    {"SGAME", &Config::SGAME, kFileNameCapacity},  {"STIPS", &Config::STIPS, kFileNameCapacity},
    {"SSTAT", &Config::SSTAT, kFileNameCapacity},  {"SLOGF", &Config::SLOGF, kFileNameCapacity},
    {"SFILE", &Config::SFILE, kPathCapacity},      {"SPLAN", &Config::SPLAN, kFileNameCapacity},
    {"SBLNK", &Config::SBLNK, kFileNameCapacity},  {"STBLN", &Config::STBLN, kFileNameCapacity},
    {"SABGA", &Config::SABGA, kFileNameCapacity},  {"SDATS", &Config::SDATS, kFileNameCapacity},
    {"SDNEU", &Config::SDNEU, kFileNameCapacity},  {"SDATE", &Config::SDATE, kFileNameCapacity},
    {"SDNE2", &Config::SDNE2, kFileNameCapacity},  {"SDAT2", &Config::SDAT2, kFileNameCapacity},
    {"SMULT", &Config::SMULT, kFileNameCapacity},  {"VTABS", &Config::VTABS, kPathCapacity},
    {"VHIGH", &Config::VHIGH, kPathCapacity},      {"VTIPS", &Config::VTIPS, kPathCapacity},
    {"VSTAG", &Config::VSTAG, kPathCapacity},      {"VDBSE", &Config::VDBSE, kPathCapacity},
    {"VDATA", &Config::VDATA, kPathCapacity},      {"VXP", &Config::VXP, kPathCapacity},
    {"SBETR", &Config::SBETR, kLongTextCapacity},  {"LAKA", &Config::LAKA, kLongTextCapacity},
    {"LIGA", &Config::LIGA, kShortTextCapacity},   {"LNAME", &Config::LNAME, kShortTextCapacity},
    {"SJAHR", &Config::SJAHR, kShortTextCapacity}, {"START", &Config::START, kShortTextCapacity},
};

struct NumberSetting {
  std::string_view key;
  std::uint8_t Config::*field;
};

constexpr NumberSetting kNumberSettings[] = {
    {"STPID", &Config::STPID}, {"STPKT", &Config::STPKT}, {"SDPKT", &Config::SDPKT},
    {"SEPKT", &Config::SEPKT}, {"SUPKT", &Config::SUPKT}, {"SSIEG", &Config::SSIEG},
    {"SREMI", &Config::SREMI}, {"COLO1", &Config::COLO1}, {"COLO2", &Config::COLO2},
    {"COLO3", &Config::COLO3}, {"COLO4", &Config::COLO4},
};

struct SwitchSetting {
  std::string_view key;
  bool Config::*field;
};

constexpr SwitchSetting kSwitchSettings[] = {
    {"SUNEN", &Config::SUNEN}, {"SAUSG", &Config::SAUSG}, {"SRAHM", &Config::SRAHM},
    {"SKOMA", &Config::SKOMA}, {"SINFO", &Config::SINFO},
};

// The nine settings the configuration screen changes, with the value text written back.
struct WrittenSetting {
  std::string_view key;
  std::string (*value)(const Config&);
};

std::string SwitchText(bool on) { return on ? "1" : "0"; }

// Rewriting writes only these nine settings; the two texts are cut to the path capacity, as they
// are on load.
const WrittenSetting kWrittenSettings[] = {
    {"STPID", [](const Config& c) { return IntToText(c.STPID); }},
    {"STPKT", [](const Config& c) { return IntToText(c.STPKT); }},
    {"SDPKT", [](const Config& c) { return IntToText(c.SDPKT); }},
    {"SEPKT", [](const Config& c) { return IntToText(c.SEPKT); }},
    {"SUNEN", [](const Config& c) { return SwitchText(c.SUNEN); }},
    {"SUPKT", [](const Config& c) { return IntToText(c.SUPKT); }},
    {"SAUSG", [](const Config& c) { return SwitchText(c.SAUSG); }},
    {"SFILE", [](const Config& c) { return Cut(c.SFILE, kPathCapacity); }},
    {"VXP", [](const Config& c) { return Cut(c.VXP, kPathCapacity); }},
};

std::string LowerCase(std::string_view text) {
  std::string result(text);
  for (char& ch : result) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return result;
}

void ApplySetting(Config& config, std::string_view key, std::string_view value) {
  for (const auto& setting : kTextSettings) {
    if (key == setting.key) config.*setting.field = Cut(value, setting.capacity);
  }
  // The number is read once for the number and switch tables. Every digit of the value counts, so
  // "3" is 3, "1 2" is 12, and a value without digits is -1.
  const std::int32_t number = DigitsToNumber(value);
  for (const auto& setting : kNumberSettings) {
    // The cast keeps the low byte: -1 becomes 255, and 300 becomes 44.
    if (key == setting.key) config.*setting.field = static_cast<std::uint8_t>(number);
  }
  for (const auto& setting : kSwitchSettings) {
    // Only digits worth exactly 1 switch on: "01" does, "10" does not.
    if (key == setting.key) config.*setting.field = number == 1;
  }
  // A matchday counts when more games than this were tipped.
  if (key == "SMINI") {
    // "6" stores 5, the default; "0" gives -1, and a value without digits gives -2 through 254 in
    // the byte.
    config.SMINI = static_cast<std::int8_t>(static_cast<std::uint8_t>(number - 1));
  }
}

// Applies the line when it is a setting line: not a comment, not indented, longer than
// 5 characters, one equals sign, two apostrophes around the value.
void ReadSettingLine(Config& config, std::string_view line) {
  // A five-character line such as x='1' is dropped as well.
  if (line.size() <= 5 || line[0] == ';' || line[0] == ' ') return;
  if (CountChar(line, '=') != 1 || CountChar(line, '\'') != 2) return;
  const std::size_t equals = line.find('=');
  // Searching from the equals sign keeps an apostrophe in the key from opening the value. With one
  // apostrophe on each side, close is not found and the line is dropped.
  const std::size_t open = line.find('\'', equals);
  const std::size_t close = open == std::string_view::npos ? open : line.find('\'', open + 1);
  // Both apostrophes before the equals sign belong to the key, which then names nothing.
  if (close == std::string_view::npos) return;
  // The key is everything before =, uppercased but not trimmed, so "sname ='X'" names no setting;
  // text after the closing apostrophe is ignored.
  ApplySetting(config, UpperCase(line.substr(0, equals)), line.substr(open + 1, close - open - 1));
}

}  // namespace

Config ParseConfiguration(std::string_view bytes) {
  Config config;
  for (const std::string& line : SplitTextLines(bytes)) {
    // Cutting comes first, so an apostrophe past column 78 is lost and the line is dropped.
    ReadSettingLine(config, Cut(line, kLineLength));
  }
  return config;
}

std::string RewriteConfiguration(std::string_view oldBytes, const Config& config) {
  std::string bytes;
  for (const std::string& whole : SplitTextLines(oldBytes)) {
    std::string line = Cut(whole, kLineLength);
    // Comments and lines of three or fewer characters are copied as they are.
    if (!line.starts_with(';') && line.size() > 3) {
      const std::string upper = UpperCase(line);
      for (const auto& setting : kWrittenSettings) {
        // This is a prefix match on the uppercased line, so the whole line is replaced whatever
        // spacing or trailing text it had. A setting that is absent from the old file is not
        // added.
        if (upper.starts_with(setting.key)) {
          line = LowerCase(setting.key) + "='" + setting.value(config) + "'";
          break;
        }
      }
    }
    AppendLine(bytes, line);
  }
  return bytes;
}

std::string WriteConfigurationFile(FileSystem& files, const Config& config) {
  const std::string path = files.HostPath(kConfigFileName);
  std::string failure;
  // Without the old file nothing is written, since the rewrite is built from its lines.
  if (const auto old = files.ReadFile(path); !old) {
    failure = "KORVANT.CFG nicht öffnen";
  } else {
    switch (WriteFileSafely(files, path, RewriteConfiguration(*old, config))) {
      case WriteResult::Ok:
        break;
      case WriteResult::CreateFailed:
      case WriteResult::WriteFailed:
        // Creating and writing share one message.
        failure = "KORVANT.TMP nicht anlegen";
        break;
      case WriteResult::RenameFailed:
        failure = "KORVANT.TMP nicht umbenennen!";
        break;
    }
  }
  // failure stays unset when the write succeeds.
  return Cp437(failure);
}
