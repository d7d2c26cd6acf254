#pragma once
// A ShortString in a record file: a length byte, then the full capacity of character
// bytes. A damaged length byte never reads past its field.

#include <cstddef>
#include <string>
#include <string_view>

// The text of the ShortString at the start of the field (1 + capacity bytes; a shorter
// field reads only the bytes it has). A length above the capacity is cut to it.
std::string ReadShortString(std::string_view field, std::size_t capacity);
// Appends the text (cut to the capacity) as 1 + capacity bytes; 0 behind the text.
void AppendShortString(std::string& out, std::string_view text, std::size_t capacity);
