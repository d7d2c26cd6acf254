#pragma once
// Reading tip blocks back from the tip file, line by line. A block opens at its start
// marker; the league, season, matchday and participant lines must follow in this order,
// then the score lines go straight into the participant's tips as they are read. Nine
// scores take the block over ("OK;" log line); every rule a line breaks closes the block
// with a "FEHLER;" log line. Nothing stored is undone, and any bytes may come: a line is
// only ever searched and cut, and a score is stored only for a game of the block's
// matchday, in the range the tips can hold.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/season.h"

// The counters of a run as the screen shows them, with their widths: lines read, blocks
// seen (start markers and header lines out of place), blocks taken over, FEHLER lines.
struct TipReadCounts {
  std::uint32_t lines = 0;
  std::uint16_t blocks = 0;
  std::uint16_t taken = 0;
  std::uint16_t errors = 0;
};

// What is read of a line of the tip file; the rest of a longer line is cut off.
constexpr std::size_t kTipLineCapacity = 255;

// The rule a line broke, the first one when it broke several: what a FEHLER line stands
// for.
enum class TipRule : std::uint8_t {
  GameNumber,
  ScoreColon,
  NoMatchday,
  LeagueMissing,
  LeagueOutOfPlace,
  LeagueNumber,
  SeasonMissing,
  SeasonOutOfPlace,
  SeasonYear,
  MatchdayMissing,
  MatchdayOutOfPlace,
  MatchdayNumber,
  ParticipantMissing,
  ParticipantOutOfPlace,
  ParticipantUnknown,
};

// The rule in a few words (CP437).
std::string TipRuleText(TipRule rule);

// One FEHLER line of the log: the line that closed the block with it, counted as the
// line count counts, and the rule that line broke.
struct TipFailure {
  std::uint32_t line = 0;
  TipRule rule = TipRule::GameNumber;
  // The FEHLER line as the log has it, without its line end.
  std::string logLine;
};

// Told of each FEHLER line as it is written.
using TipFailureSink = std::function<void(const TipFailure&)>;

class TipFileReader {
 public:
  // Scores go into the tips of the list's nodes; the list must outlive the reader and
  // keep its nodes where they are. The sink, when given, hears of every FEHLER line.
  TipFileReader(const Config& config, PlayerList& players, TipFailureSink onFailure = {});

  // Reads the next line of the tip file (without its line end): cut to 255 characters,
  // upper-cased, counted and examined.
  void ReadLine(std::string_view line);

  const TipReadCounts& Counts() const { return counts_; }
  // Whether any score line was stored, in a block taken over or in one that was not.
  bool TipsStored() const { return tipsStored_; }
  // Whether a block was taken over (the OK counter wraps, this does not).
  bool AnyTaken() const { return anyTaken_; }

  // The log lines written so far, each ended with CR LF; the caller takes them away.
  std::string& Log() { return log_; }

 private:
  // Where the header texts stand in a line (1-based, 0 for none), and its length.
  struct HeaderPositions {
    int league = 0;
    int season = 0;
    int matchday = 0;
    int length = 0;
  };

  bool BlockOpen() const { return markerLine_ != kNoBlock; }
  void ReadScoreLine(const std::string& line);
  // The league, season, matchday and participant rules; they stop at the first that
  // applies to the line.
  void CheckHeaderLines(const std::string& line, const HeaderPositions& here,
                        const HeaderPositions& before, int participantAt);
  void Fail(TipRule rule);
  void CountBlock() { ++counts_.blocks; }
  void CloseBlock();
  void WriteError();
  void TakeOver();

  static constexpr std::int64_t kNoBlock = -88;

  const Config& config_;
  PlayerList& players_;
  TipFailureSink onFailure_;
  // Node index by ID, the first node of each ID; -1 for none.
  std::array<int, 256> nodeOfId_{};
  std::string startMarker_;
  std::int32_t leagueNumber_ = 0;

  TipReadCounts counts_;
  std::int64_t markerLine_ = kNoBlock;
  int scoreCount_ = 0;
  bool failed_ = false;
  TipRule failedRule_ = TipRule::GameNumber;
  std::uint8_t blockMatchday_ = 0;
  std::uint8_t blockId_ = kFreshId;
  int blockNode_ = -1;
  // The TIPPER line of the open block was accepted: its score lines may be stored.
  bool participantAccepted_ = false;
  HeaderPositions previous_;
  bool tipsStored_ = false;
  bool anyTaken_ = false;
  std::string log_;
};
