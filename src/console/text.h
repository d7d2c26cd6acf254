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

// Decimal text of a value, "-" for negatives, no padding.
std::string IntToText(std::int32_t value);

// All decimal digits of the text read as one number; every other character is skipped.
// -1 when there is no digit or the number exceeds 2147483647.
std::int32_t DigitsToNumber(std::string_view text);

// "a".."z" to capitals; every other character (umlauts too) stays.
std::string UpperCase(std::string_view text);

int CountChar(std::string_view text, std::uint8_t c);

// 1-based position of the first whole occurrence of the pattern (its first 78
// characters), 0 when there is none or the pattern is empty.
int FindText(std::string_view text, std::string_view pattern);

// The text with the first occurrence of the pattern replaced, cut to 255 characters.
// Callers have found the pattern with FindText; without it the text comes back as is.
std::string ReplaceFirst(std::string_view text, std::string_view pattern,
                         std::string_view replacement);
