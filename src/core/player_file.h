#pragma once
// The participant file: one record of 355 bytes per node, in list order, the real
// results first. Names are cleaned on reading and on writing; tips are packed into one
// byte per game.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/season.h"

constexpr std::size_t kPlayerRecordSize = 355;
// The real results and 254 participants.
constexpr std::uint64_t kMostPlayerRecords = 255;

// A file of more whole records than a season can hold is no participant file; loading
// refuses it by its size, without reading it.
bool HoldsTooManyRecords(std::uint64_t fileSize);

// Runs of spaces shrink to one, trailing spaces vanish, one leading space stays.
std::string CleanName(std::string_view name);

// home * 16 + away; 255 when either side has no score.
std::uint8_t PackTip(ScorePair tip);
// 255 gives the empty pair; any other byte b gives (b div 16, b mod 16).
ScorePair UnpackTip(std::uint8_t packed);

// A fresh node filled from one record (355 bytes; a shorter one reads as if the rest
// held empty names and no tips). The derived totals stay zero.
PlayerNode RecordToNode(std::string_view record);
// The record of a node: first name, surname and comment cleaned, the ID, the packed tips.
std::string NodeToRecord(const PlayerNode& node);

// Every whole record of the file becomes a node, in file order; bytes that make no
// whole record are ignored, so a file of fewer than 355 bytes gives an empty list.
PlayerList ParsePlayerFile(std::string_view bytes);
std::string SerialisePlayerFile(const PlayerList& players);
