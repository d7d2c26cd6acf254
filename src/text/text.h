#pragma once
// The small text routines every screen, file and report uses. Texts are CP437 bytes;
// a ShortString is a std::string cut to its capacity (255 unless a field says less).

#include <cstdint>
#include <string>
#include <string_view>

constexpr std::size_t kShortStringCapacity = 255;

// The text cut to a ShortString of the given capacity.
std::string Cut(std::string_view text, std::size_t capacity = kShortStringCapacity);

// n blanks (at most 255); 0 or less gives the empty text.
std::string Spaces(int n);
// Spaces(n) appended to the line, without a text of its own.
void AppendSpaces(std::string& line, int n);

// Decimal text of a value, "-" for negatives, no padding.
std::string IntToText(std::int32_t value);
// IntToText(value) appended to the line, without a text of its own.
void AppendNumber(std::string& line, std::int32_t value);

// Decimal text of a value filled with leading zeros up to at least `digits` digits; a
// longer number is written in full (ZeroPadded(5, 3) is "005", ZeroPadded(1234, 3) "1234").
std::string ZeroPadded(std::int32_t value, int digits);
// ZeroPadded(value, digits) appended to the line, without a text of its own.
void AppendZeroPadded(std::string& line, std::int32_t value, int digits);

// All decimal digits of the text read as one number; every other character is skipped.
// -1 when there is no digit or the number exceeds 2147483647.
std::int32_t DigitsToNumber(std::string_view text);

// The text up to the first separator, or all of it; `rest` keeps what follows that
// separator (nothing when there is none).
std::string_view TakeField(std::string_view& rest, char separator);

// "a".."z" to capitals; every other character (umlauts too) stays.
std::string UpperCase(std::string_view text);

// Whether the two texts are the same with "a".."z" taken as capitals.
bool SameIgnoringCase(std::string_view a, std::string_view b);

int CountChar(std::string_view text, std::uint8_t c);

// 1-based position of the first whole occurrence of the pattern (its first 78
// characters), 0 when there is none or the pattern is empty.
int FindText(std::string_view text, std::string_view pattern);

// The text with the first occurrence of the pattern replaced, cut to 255 characters.
// Callers have found the pattern with FindText; without it the text comes back as is.
std::string ReplaceFirst(std::string_view text, std::string_view pattern,
                         std::string_view replacement);
