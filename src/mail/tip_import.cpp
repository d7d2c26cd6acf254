#include "mail/tip_import.h"

#include <string>

#include "console/file_failure.h"
#include "console/keys.h"
#include "console/screen.h"
#include "core/file_names.h"
#include "mail/log_stamps.h"
#include "mail/mail_line_decoder.h"
#include "mail/tip_reader.h"
#include "platform/cp437.h"
#include "platform/text_file_lines.h"

namespace {

// The log is written in pieces of about this size.
constexpr std::size_t kLogChunk = 65536;

struct Counter {
  const char* label;
  int row;
};
constexpr Counter kLines{"Zeile 000000", 10};
constexpr Counter kBlocks{"Tips   00000", 12};
constexpr Counter kTaken{"Okay   00000", 14};
constexpr Counter kErrors{"Fehler 00000", 16};
constexpr int kCounterColumn = 30;
// Counter values end in this column, over the zeros of the label.
constexpr int kCounterEnd = 41;

void ShowCounter(Console& con, const Counter& counter, std::uint32_t value) {
  const std::string text = std::to_string(value);
  WriteAt(con, kCounterEnd + 1 - static_cast<int>(text.size()), counter.row, text);
}

// The counters whose update is due after a line: the line count every 123 lines, the
// blocks and the blocks taken over at every ninth, the errors at every one.
void ShowDueCounters(Console& con, const TipReadCounts& before, const TipReadCounts& now) {
  bool shown = false;
  const auto show = [&](const Counter& counter, std::uint32_t value) {
    ShowCounter(con, counter, value);
    shown = true;
  };
  if (now.lines % 123 == 0) show(kLines, now.lines);
  if (now.blocks != before.blocks && now.blocks % 9 == 0) show(kBlocks, now.blocks);
  if (now.taken != before.taken && now.taken % 9 == 0) show(kTaken, now.taken);
  if (now.errors != before.errors) show(kErrors, now.errors);
  if (shown) con.ShowProgress();
}

void ShowReadingScreen(Console& con) {
  WriteCentred(con, 8, "Tip-Datei wird gelesen");
  for (const Counter& counter : {kLines, kBlocks, kTaken, kErrors}) {
    WriteAt(con, kCounterColumn, counter.row, counter.label);
  }
  ShowKeyHints(con, "Bitte warten...", HintAlignment::Centred);
}

// The log of one run, appended to the file piece by piece; every write is checked.
class RunLog {
 public:
  explicit RunLog(std::unique_ptr<OutputFile> file) : file_(std::move(file)) {}
  void Line(std::string_view line) { AppendLine(pending_, line); }
  // Takes over lines already ended with CR LF.
  void Take(std::string& lines) {
    pending_ += lines;
    lines.clear();
  }
  // Writes what is pending once it makes a piece; false once a write has failed.
  bool WriteDue() { return pending_.size() < kLogChunk || Write(); }
  bool Close() {
    Write();
    if (!file_->Close()) failed_ = true;
    return !failed_;
  }

 private:
  bool Write() {
    if (!failed_ && !pending_.empty() && !file_->Write(pending_)) failed_ = true;
    pending_.clear();
    return !failed_;
  }

  std::unique_ptr<OutputFile> file_;
  std::string pending_;
  bool failed_ = false;
};

std::string TipFilePath(const Config& config) {
  if (config.SFILE.find('\\') != std::string::npos) return config.SFILE;
  return config.VDATA + config.SFILE;
}

TipImportRun Ended(TipImportEnd end) {
  TipImportRun run;
  run.end = end;
  return run;
}

// The log cannot take the run: the operator is told, and the season keeps nothing of it.
TipImportRun LogFailed(Console& con, const std::string& logPath) {
  ClearWorkArea(con);
  ShowMessage(con, WriteFailedMessage(logPath));
  return Ended(TipImportEnd::Abandoned);
}

void AwaitKeyOtherThanF1(Console& con) {
  ShowKeyHints(con, "<Taste>", HintAlignment::Right);
  while (ReadKeyName(con) == "F1") {
  }
}

}  // namespace

void ImportTips(Context& ctx) {
  if (RunTipImport(ctx).end != TipImportEnd::Abandoned) AwaitKeyOtherThanF1(ctx.con);
}

TipImportRun RunTipImport(Context& ctx, const TipFailureSink& onFailure) {
  Console& con = ctx.con;
  if (ctx.season.players.empty()) return Ended(TipImportEnd::NoRecords);
  WriteCentred(con, 8, "Suche nach Tip-Datei");
  con.ShowProgress();

  const std::string logPath = ctx.config.VDATA + kImportLogName;
  std::unique_ptr<OutputFile> logFile = ctx.files.AppendFile(ctx.files.HostPath(logPath));
  if (!logFile) {
    ShowMessage(con, "Kann LOGFILE-Datei nicht anlegen!");
    return Ended(TipImportEnd::Abandoned);
  }
  RunLog log(std::move(logFile));
  log.Line(DateStamp(ctx.clock));
  log.Line(" " + TimeStamp(ctx.clock));

  const std::string tipHost = ctx.files.HostPath(TipFilePath(ctx.config));
  const std::unique_ptr<InputFile> tipFile = ctx.files.OpenFile(tipHost);
  if (!tipFile) {
    const std::string missing = "Datei " + ctx.config.SFILE + " nicht gefunden!";
    WriteCentred(con, 10, missing);
    log.Line(missing);
    if (!log.Close()) return LogFailed(con, logPath);
    TipImportRun run = Ended(TipImportEnd::TipFileMissing);
    run.message = missing;
    run.hostPath = tipHost;
    return run;
  }

  ShowReadingScreen(con);
  // The run works on a copy of the list, which replaces it once the log holds the run.
  PlayerList players = ctx.season.players;
  // The reader counts the lines it is given; a FEHLER line is told by the line of the
  // tip file that completed what the reader examined, which differs once mail is decoded.
  std::uint32_t fileLine = 0;
  TipFileReader reader(ctx.config, players, [&](const TipFailure& failure) {
    if (!onFailure) return;
    TipFailure inFile = failure;
    inFile.line = fileLine;
    onFailure(inFile);
  });
  // Mail saved today reaches the reader decoded; every line it is given is one "Zeile".
  bool logWritten = true;
  MailLineDecoder decoder(kTipLineCapacity, [&](std::string_view line) {
    if (!logWritten) return;
    const TipReadCounts before = reader.Counts();
    reader.ReadLine(line);
    ShowDueCounters(con, before, reader.Counts());
    log.Take(reader.Log());
    logWritten = log.WriteDue();
  });
  TextFileLines lines(*tipFile, kMailLineCapacity);
  for (std::string_view line; lines.Next(line);) {
    ++fileLine;
    decoder.Read(line);
    if (!logWritten) return LogFailed(con, logPath);
  }
  if (lines.Failed()) {
    // A file that breaks off may end inside a block: the run keeps nothing, and the log
    // says why the blocks it lists were not taken over.
    const std::string failed = ReadFailedMessage(ctx.config.SFILE);
    log.Line(failed);
    if (!log.Close()) return LogFailed(con, logPath);
    ClearWorkArea(con);
    ShowMessage(con, failed);
    return Ended(TipImportEnd::Abandoned);
  }
  decoder.Finish();
  if (!logWritten) return LogFailed(con, logPath);
  log.Line(" " + TimeStamp(ctx.clock));
  log.Line(DateStamp(ctx.clock));
  log.Line("");
  if (!log.Close()) return LogFailed(con, logPath);

  const TipReadCounts& counts = reader.Counts();
  ShowCounter(con, kLines, counts.lines);
  ShowCounter(con, kBlocks, counts.blocks);
  ShowCounter(con, kTaken, counts.taken);
  ctx.season.players.swap(players);
  if (reader.TipsStored()) MarkScoresStale(ctx.season);
  TipImportRun run = Ended(TipImportEnd::Read);
  run.counts = counts;
  run.tipsStored = reader.TipsStored();
  return run;
}
