// libFuzzer target for the configuration reader and writer: KORVANT.CFG is edited by
// hand and copied between machines, so any bytes may come. Whatever they are, every
// setting must stay within its capacity; writing the nine settings of the
// configuration screen back into the file must give a file whose lines are whole and
// within 78 characters, that reads back as exactly those settings where the file held
// their lines and leaves every other setting as it was, and that a second writing
// leaves byte for byte as it is.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "core/config_file.h"
#include "fuzz_driver.h"
#include "platform/files.h"

namespace {

constexpr std::size_t kLineLength = 78;

void CheckCapacities(const Config& config) {
  for (const auto field : {&Config::SNAME, &Config::SLIST, &Config::SNEU, &Config::STEAM,
                           &Config::SGAME, &Config::STIPS, &Config::SSTAT, &Config::SLOGF,
                           &Config::SPLAN, &Config::SBLNK, &Config::STBLN, &Config::SABGA,
                           &Config::SDATS, &Config::SDNEU, &Config::SDATE, &Config::SDNE2,
                           &Config::SDAT2, &Config::SMULT}) {
    FUZZ_CHECK((config.*field).size() <= 12);
  }
  for (const auto field : {&Config::SFILE, &Config::VTABS, &Config::VHIGH, &Config::VTIPS,
                           &Config::VSTAG, &Config::VDBSE, &Config::VDATA, &Config::VXP}) {
    FUZZ_CHECK((config.*field).size() <= 40);
  }
  for (const auto field : {&Config::LIGA, &Config::LNAME, &Config::SJAHR, &Config::START}) {
    FUZZ_CHECK((config.*field).size() <= 20);
  }
  FUZZ_CHECK(config.SBETR.size() <= kLineLength && config.LAKA.size() <= kLineLength);
}

// Whether the writer replaces a line of this key: the line (cut to 78 characters) is no
// comment, longer than 3 characters and begins with the key in any letter case.
bool HoldsLineOf(const std::vector<std::string>& lines, std::string_view key) {
  for (const std::string& whole : lines) {
    const std::string_view line = std::string_view(whole).substr(0, kLineLength);
    if (line.starts_with(';') || line.size() <= 3 || line.size() < key.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < key.size(); ++i) {
      const char ch = line[i];
      same = same && (ch == key[i] || (ch >= 'a' && ch <= 'z' && ch - 'a' + 'A' == key[i]));
    }
    if (same) return true;
  }
  return false;
}

// The settings as the configuration screen might leave them, drawn from the bytes. The
// two texts are longer than their 40 places, so the writer has to cut them.
Config ChangedOnScreen(Config config, std::string_view bytes) {
  const auto byte = [&](std::size_t i) {
    return static_cast<std::uint8_t>(i < bytes.size() ? bytes[bytes.size() - 1 - i] : i);
  };
  config.STPID = byte(0);
  config.STPKT = byte(1);
  config.SDPKT = byte(2);
  config.SEPKT = byte(3);
  config.SUPKT = byte(4);
  config.SUNEN = !config.SUNEN;
  config.SAUSG = !config.SAUSG;
  config.SFILE = "C:\\TIPPS\\EINGANG\\" + std::string(30, 'T');
  config.VXP = std::string(41, 'X');
  return config;
}

void CheckWrittenFile(std::string_view written, std::size_t lineCount) {
  std::size_t lines = 0;
  for (std::size_t start = 0; start < written.size(); ++lines) {
    const std::size_t end = written.find("\r\n", start);
    FUZZ_CHECK(end != std::string_view::npos && end - start <= kLineLength);
    start = end + 2;
  }
  FUZZ_CHECK(lines == lineCount);
}

}  // namespace

void FuzzOne(std::string_view bytes) {
  const Config read = ParseConfiguration(bytes);
  CheckCapacities(read);

  const std::vector<std::string> lines = SplitTextLines(bytes);
  const Config changed = ChangedOnScreen(read, bytes);
  const std::string written = RewriteConfiguration(bytes, changed);
  CheckWrittenFile(written, lines.size());

  // What the file held a line for comes back changed; everything else as it was read.
  Config expected = read;
  const auto take = [&](std::string_view key, auto Config::*field, auto value) {
    if (HoldsLineOf(lines, key)) expected.*field = value;
  };
  take("STPID", &Config::STPID, changed.STPID);
  take("STPKT", &Config::STPKT, changed.STPKT);
  take("SDPKT", &Config::SDPKT, changed.SDPKT);
  take("SEPKT", &Config::SEPKT, changed.SEPKT);
  take("SUPKT", &Config::SUPKT, changed.SUPKT);
  take("SUNEN", &Config::SUNEN, changed.SUNEN);
  take("SAUSG", &Config::SAUSG, changed.SAUSG);
  take("SFILE", &Config::SFILE, changed.SFILE.substr(0, 40));
  take("VXP", &Config::VXP, changed.VXP.substr(0, 40));
  FUZZ_CHECK(ParseConfiguration(written) == expected);

  // A file the writer wrote is written back byte for byte, and with the settings it was
  // read with, any file reads back as the same settings.
  FUZZ_CHECK(RewriteConfiguration(written, changed) == written);
  FUZZ_CHECK(ParseConfiguration(RewriteConfiguration(bytes, read)) == read);
}
