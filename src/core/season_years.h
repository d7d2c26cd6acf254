#pragma once
// The calendar years of a season, taken from the season text SJAHR ("1998.99": the
// first calendar year's digits are characters 3-4, the second's 6-7). Two rules
// decide the year of a month: dates written into files put July into the second
// calendar year, the season order of the report period puts it into the first.

#include <string>
#include <string_view>

// The two year digits of a month when July belongs to the second calendar year (the
// date files and the database files): characters 3-4 for August to December,
// characters 6-7 for January to July. Characters the text lacks are left out.
std::string YearDigitsJulyInSecondYear(std::string_view seasonText, int month);

// The two year digits of a month when July belongs to the first calendar year (the
// report period of the output menu): characters 3-4 for July to December, 6-7 for
// January to June.
std::string YearDigitsJulyInFirstYear(std::string_view seasonText, int month);

// A full year from two year digits: "20" in front when they read as a number below 51
// or hold no digit, "19" otherwise ("99" gives 1999, "00" gives 2000).
std::string FullYear(std::string_view yearDigits);

// The month's place in the season: July to December (7..12) come before January to
// June (13..18).
int SeasonOrderMonth(int month);

// 29 February exists in the season: the second calendar year (characters 6-7) read as
// a number is divisible by 4.
bool SeasonHasLeapDay(std::string_view seasonText);
