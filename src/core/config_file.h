#pragma once
// KORVANT.CFG: the settings as key='value' lines, read once at start-up, and the writer
// that puts the nine settings of the configuration screen back into the file.

#include <string>
#include <string_view>

#include "core/config.h"
#include "platform/files.h"

// Every default, then every valid setting line of the file in order (the last one of a
// key wins). Malformed lines and unknown keys are ignored without a word.
Config ParseConfiguration(std::string_view bytes);

// The file with the lines of the nine written settings (STPID, STPKT, SDPKT, SEPKT,
// SUNEN, SUPKT, SAUSG, SFILE, VXP) built afresh in lower case; every other line is
// copied, each line cut to 78 characters and ended with CR LF. A key that the file does
// not hold is not added.
std::string RewriteConfiguration(std::string_view oldBytes, const Config& config);

// Writes the nine settings into the program directory's KORVANT.CFG through a temporary
// file beside it (the messages call it KORVANT.TMP). "" when it worked; otherwise the failed step as the message "Kann Datei " +
// directory goes on ("KORVANT.TMP nicht anlegen"), KORVANT.CFG being left as it was.
std::string WriteConfigurationFile(FileSystem& files, const Config& config);
