/*
 * Reads a tip file line by line, each line cut to kTipLineCapacity and upper-cased, and checks
 * every tip block. A block is a start marker, then LIGA, SPIELJAHR, SPIELTAG and TIPPER lines,
 * each directly behind the one before, then score lines for the named participant. Each header
 * check compares the text positions found in the line with those of the line before, which are
 * kept in previous_. Score lines are written straight into the participant's tips. After
 * kGamesPerMatchday of them, the block is taken over with an OK line in log_; the first broken
 * rule instead closes the block with a FEHLER line and a call to the sink.
 */
#include "mail/tip_reader.h"

#include <algorithm>
#include <utility>

#include "platform/cp437.h"
#include "text/text.h"

namespace {

// The header texts as they stand in an upper-cased tip block.
constexpr std::string_view kLeagueText = "LIGA     :";
constexpr std::string_view kSeasonText = "SPIELJAHR:";
constexpr std::string_view kMatchdayText = "SPIELTAG :";
constexpr std::string_view kParticipantText = "TIPPER   : ID(";
constexpr std::string_view kOwnStartMarker = "KORVANT:START";
constexpr std::string_view kNoTip = "# : #";
// Score lines are looked for in the 14 lines behind the start marker only.
constexpr std::int64_t kScoreLineReach = 15;
// Goals above this bound leave the game's default ScorePair in place of a score.
constexpr std::uint8_t kLargestGoals = 15;

// Up to `count` characters from the 1-based position on; what lies beyond the line is
// simply missing.
std::string_view Part(std::string_view line, int position, int count) {
  // A position behind the line's end gives an empty view; substr itself shortens a count that runs
  // past the end.
  if (position < 1 || static_cast<std::size_t>(position) > line.size()) return {};
  return line.substr(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(count));
}

bool HasDigit(std::string_view text) {
  for (const char ch : text) {
    if (ch >= '0' && ch <= '9') return true;
  }
  return false;
}

// The goals of one side, or -1 when the side holds no digit; a number too large to read
// is simply too many goals.
std::int64_t Goals(std::string_view text) {
  const std::int32_t number = DigitsToNumber(text);
  // A failed conversion of text that does hold a digit becomes 16, so the caller's bound rejects
  // it instead of reading it as "no goals".
  if (number < 0 && HasDigit(text)) return kLargestGoals + 1;
  return number;
}

}  // namespace

std::string TipRuleText(TipRule rule) {
  switch (rule) {
    case TipRule::GameNumber: return Cp437("Tipzeile: hinter \"( \" keine Spielnummer 1 bis 9");
    case TipRule::ScoreColon: return Cp437("Tipzeile ohne \":\" zwischen den Toren");
    case TipRule::NoMatchday: return Cp437("Tipzeile in einem Block ohne gültigen Spieltag");
    case TipRule::LeagueMissing: return Cp437("LIGA-Zeile fehlt hinter der Startmarke");
    case TipRule::LeagueOutOfPlace:
      return Cp437("LIGA-Zeile steht nicht direkt hinter einer Startmarke");
    case TipRule::LeagueNumber: return Cp437("falsche Liga-Nummer (nicht LIGA)");
    case TipRule::SeasonMissing: return Cp437("SPIELJAHR-Zeile fehlt hinter der LIGA-Zeile");
    case TipRule::SeasonOutOfPlace:
      return Cp437("SPIELJAHR-Zeile steht nicht direkt hinter einer LIGA-Zeile");
    case TipRule::SeasonYear: return Cp437("falsches Spieljahr (nicht SJAHR)");
    case TipRule::MatchdayMissing:
      return Cp437("SPIELTAG-Zeile fehlt hinter der SPIELJAHR-Zeile");
    case TipRule::MatchdayOutOfPlace:
      return Cp437("SPIELTAG-Zeile steht nicht direkt hinter einer SPIELJAHR-Zeile");
    case TipRule::MatchdayNumber: return Cp437("Spieltag nicht 1 bis 34");
    case TipRule::ParticipantMissing:
      return Cp437("TIPPER-Zeile fehlt hinter der SPIELTAG-Zeile");
    case TipRule::ParticipantOutOfPlace:
      return Cp437("TIPPER-Zeile steht nicht direkt hinter einer SPIELTAG-Zeile");
    case TipRule::ParticipantUnknown: return Cp437("kein Teilnehmer mit dieser ID");
  }
  // Reached only for a value outside the listed rules.
  return {};
}

TipFileReader::TipFileReader(const Config& config, PlayerList& players, TipFailureSink onFailure)
    : config_(config), players_(players), onFailure_(std::move(onFailure)) {
  nodeOfId_.fill(-1);
  // The loop runs from the last node to the first, so when two nodes share an ID the earlier node
  // wins.
  for (std::size_t i = players.size(); i-- > 0;) nodeOfId_[players[i].id] = static_cast<int>(i);
  // Lines are upper-cased before the search, so the configured marker must be upper-cased as well
  // to be found.
  startMarker_ = UpperCase(config.START);
  leagueNumber_ = DigitsToNumber(config.LIGA);
}

void TipFileReader::ReadLine(std::string_view raw) {
  // A marker ending at character 255 is found; one ending at 256 is cut off. A longer line still
  // counts as one line.
  const std::string line = UpperCase(raw.substr(0, std::min(raw.size(), kTipLineCapacity)));
  ++counts_.lines;
  // This copy is taken before previous_ is overwritten, so the checks can tell whether the line
  // before held the header they expect.
  const HeaderPositions before = previous_;
  const HeaderPositions here = {FindText(line, kLeagueText), FindText(line, kSeasonText),
                                FindText(line, kMatchdayText), static_cast<int>(line.size())};
  previous_ = here;

  if (BlockOpen() && participantAccepted_ && counts_.lines - markerLine_ < kScoreLineReach) {
    ReadScoreLine(line);
  }
  // Either the configured start marker or the program's own one opens a new block. The return
  // keeps header checks off marker lines.
  if (FindText(line, startMarker_) != 0 || FindText(line, kOwnStartMarker) != 0) {
    CountBlock();
    scoreCount_ = 0;
    markerLine_ = counts_.lines;
    participantAccepted_ = false;
    return;
  }
  CheckHeaderLines(line, here, before, FindText(line, kParticipantText));
  // The error is written before the take-over check. WriteError zeroes scoreCount_, so a failing
  // line never completes a block.
  if (failed_) WriteError();
  if (scoreCount_ == kGamesPerMatchday) TakeOver();
}

void TipFileReader::ReadScoreLine(const std::string& line) {
  const int bracket = FindText(line, "( ");
  if (bracket == 0) return;
  const std::string_view digit = Part(line, bracket + 2, 1);
  // Only the character right behind "( " is read, so game numbers run from 1 to 9.
  if (digit.empty() || digit[0] < '1' || digit[0] > '9') return Fail(TipRule::GameNumber);
  const int colon = FindText(line, ":");
  // Requiring the colon at position 5 or later leaves four characters before it for the home
  // goals. With the colon at 12, home is read from positions 8 to 11 and away from 13 on.
  if (colon < 5 || colon == static_cast<int>(line.size())) return Fail(TipRule::ScoreColon);
  // A matchday is always read before the participant is accepted; this only keeps the
  // game inside the block's matchday whatever the lines were.
  if (blockMatchday_ < 1 || blockMatchday_ > kMatchdays) return Fail(TipRule::NoMatchday);

  ScorePair score;
  if (FindText(line, kNoTip) == 0) {
    const std::int64_t home = Goals(Part(line, colon - 4, 4));
    // The 1-based colon position used as a 0-based index starts the view right behind the colon.
    std::int64_t away = Goals(std::string_view(line).substr(static_cast<std::size_t>(colon)));
    // An away side without a digit counts as 0 goals. A home side without one leaves the default
    // ScorePair.
    if (away < 0) away = 0;
    if (home >= 0 && home <= kLargestGoals && away <= kLargestGoals) {
      score = {static_cast<std::uint8_t>(home), static_cast<std::uint8_t>(away)};
    }
  }
  // Digit '1' is the matchday's first game.
  const int game = FirstGameOf(blockMatchday_) + (digit[0] - '1');
  players_[static_cast<std::size_t>(blockNode_)].tips[static_cast<std::size_t>(game)] = score;
  // Set as soon as one score is written; tips from a block that later fails remain stored.
  tipsStored_ = true;
  ++scoreCount_;
}

void TipFileReader::CheckHeaderLines(const std::string& line, const HeaderPositions& here,
                                     const HeaderPositions& before, int participantAt) {
  // The league line: right behind the start marker, with the configured league.
  const bool followsMarker = counts_.lines - 1 == markerLine_;
  if (here.league == 0 && followsMarker) return Fail(TipRule::LeagueMissing);
  if (here.league != 0 && !followsMarker) {
    Fail(TipRule::LeagueOutOfPlace);
    // An out-of-place header is counted like a start marker, which raises the Tips counter.
    return CountBlock();
  }
  if (here.league != 0 && DigitsToNumber(Part(line, here.league + 14, 2)) != leagueNumber_) {
    return Fail(TipRule::LeagueNumber);
  }

  // The season line: right behind the league line, with the configured season.
  if (here.season == 0 && before.league != 0) return Fail(TipRule::SeasonMissing);
  if (here.season != 0 && before.league == 0) {
    Fail(TipRule::SeasonOutOfPlace);
    return CountBlock();
  }
  if (here.season != 0) {
    // The seven characters start two positions behind the colon of "SPIELJAHR:".
    if (Part(line, here.season + 11, 7) != config_.SJAHR) Fail(TipRule::SeasonYear);
    return;
  }

  // The matchday line: right behind the season line, with a matchday of the season.
  if (here.matchday == 0 && before.season != 0) return Fail(TipRule::MatchdayMissing);
  // The text only counts as an out-of-place matchday line when it starts within the line's last 20
  // characters.
  if (here.matchday != 0 && here.matchday > here.length - 20 && before.season == 0) {
    Fail(TipRule::MatchdayOutOfPlace);
    return CountBlock();
  }
  if (here.matchday != 0 && before.season != 0) {
    const std::int32_t matchday = DigitsToNumber(Part(line, here.matchday + 11, 3));
    // Stored even when out of range, so the FEHLER line names the matchday read. ReadScoreLine
    // checks the range again.
    blockMatchday_ = static_cast<std::uint8_t>(matchday);
    if (matchday < 1 || matchday > kMatchdays) Fail(TipRule::MatchdayNumber);
    return;
  }

  // The participant line: right behind the matchday line, naming a node of the list.
  if (participantAt == 0) {
    // Uses the same 20-character test as above, so a TIPPER line is demanded only behind a
    // matchday line that was counted as one.
    if (before.matchday != 0 && before.matchday > before.length - 20) {
      Fail(TipRule::ParticipantMissing);
    }
    return;
  }
  if (before.matchday == 0) {
    Fail(TipRule::ParticipantOutOfPlace);
    return CountBlock();
  }
  // "TIPPER   : ID(0099)" gives 99: the four characters start right behind "ID(".
  const std::int32_t id = DigitsToNumber(Part(line, participantAt + 14, 4));
  blockId_ = static_cast<std::uint8_t>(id);
  // IDs outside 0 to 255, and failed conversions, find no node.
  const int node = id >= 0 && id <= 255 ? nodeOfId_[static_cast<std::size_t>(id)] : -1;
  if (node < 0) return Fail(TipRule::ParticipantUnknown);
  blockNode_ = node;
  participantAccepted_ = true;
}

void TipFileReader::Fail(TipRule rule) {
  // A line that breaks several rules gets one FEHLER line; the first rule names it.
  if (!failed_) failedRule_ = rule;
  failed_ = true;
}

void TipFileReader::CloseBlock() {
  // With the marker line cleared, BlockOpen stops further score lines until the next marker.
  markerLine_ = kNoBlock;
  participantAccepted_ = false;
}

void TipFileReader::WriteError() {
  failed_ = false;
  scoreCount_ = 0;
  CloseBlock();
  ++counts_.errors;
  const std::string line =
      "FEHLER;" + ZeroPadded(blockId_, 4) + ";" + ZeroPadded(blockMatchday_, 2) + ";";
  log_ += line + "\r\n";
  // The sink gets the count of lines given to the reader, together with the rule and the log line.
  if (onFailure_) onFailure_({counts_.lines, failedRule_, line});
  blockMatchday_ = 0;
}

void TipFileReader::TakeOver() {
  scoreCount_ = 0;
  ++counts_.taken;
  anyTaken_ = true;
  CloseBlock();
  const PlayerNode& node = players_[static_cast<std::size_t>(blockNode_)];
  // Anna Berg with an empty comment gives "OK;0007;03;Anna Berg ", with a trailing blank.
  log_ += "OK;" + ZeroPadded(blockId_, 4) + ";" + ZeroPadded(blockMatchday_, 2) + ";" +
          node.firstName + " " + node.surname + " " + node.comment + "\r\n";
  blockMatchday_ = 0;
  blockId_ = 0;
}
