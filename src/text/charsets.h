#pragma once
// The character sets in which mail programs save text, turned into the program's CP437.

#include <string>
#include <string_view>

enum class Charset { Unknown, Ascii, Utf8, Latin1, Latin9 };

// The character set of a `charset` name as mails give it (any letter case, common
// aliases such as "utf8" or "latin1"); Unknown for any other.
Charset CharsetNamed(std::string_view name);

// Appends the text, written in the character set, as CP437 onto `out`: a character
// without a CP437 code becomes "?", as does a byte that is no character of the set
// (a malformed UTF-8 sequence, a byte above 127 in US-ASCII). Control codes and ASCII
// keep their bytes. A text in an unknown set is appended unchanged.
void AppendAsCp437(std::string_view text, Charset charset, std::string& out);
