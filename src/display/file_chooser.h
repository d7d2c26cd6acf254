#pragma once
// The file chooser: lists the files whose names match a pattern with one run of question
// marks by their variable part (a matchday or a participant ID), lets the operator step
// through them in a ring and shows the chosen one in the viewer.

#include <string>
#include <string_view>
#include <vector>

#include "console/context.h"
#include "console/keys.h"
#include "platform/files.h"

// Whether a file name matches the file-name part of a pattern: "?" stands for exactly
// one character, letters match in either case (season files come in any case).
bool MatchesFilePattern(std::string_view name, std::string_view pattern);

// The variable parts (length characters from position, 1-based) of the names in the
// pattern's directory that match it, sorted as text, each once.
std::vector<std::string> ChooserEntries(FileSystem& files, std::string_view pattern, int position,
                                        int length);

// The entry (0-based) that a key reaches from `current` in a ring of `count` entries;
// `current` itself for keys that do not move.
int MoveInRing(const KeyName& key, int current, int count);

// Lets the operator choose one of the files matching the DOS pattern and shows it. The
// pattern is cut to 78 characters; position (1-based) and length say where the variable
// part stands in the file names. A variable part at position 1 is a participant ID, and
// the chooser then starts on the default participant.
void ChooseFile(Context& ctx, std::string_view pattern, int position, int length);
