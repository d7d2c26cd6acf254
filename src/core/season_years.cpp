/*
 * Picks the two year digits of a season text by month under the two July rules, puts "20" or "19"
 * in front to make a full year, orders months from July onward, and tests the second calendar year
 * for a leap day.
 */
#include "core/season_years.h"

#include "text/text.h"

namespace {

// Characters first and first + 1 (1-based) of the text, as many as it has.
std::string TwoCharactersAt(std::string_view text, std::size_t first) {
  // A text shorter than the first position gives nothing; when it ends at that position substr
  // returns just one character, so "1998" with first 6 is empty.
  if (text.size() < first) return {};
  return std::string(text.substr(first - 1, 2));
}

std::string FirstYearDigits(std::string_view seasonText) { return TwoCharactersAt(seasonText, 3); }
std::string SecondYearDigits(std::string_view seasonText) {
  return TwoCharactersAt(seasonText, 6);
}

}  // namespace

std::string YearDigitsJulyInSecondYear(std::string_view seasonText, int month) {
  return month >= 8 ? FirstYearDigits(seasonText) : SecondYearDigits(seasonText);
}

std::string YearDigitsJulyInFirstYear(std::string_view seasonText, int month) {
  return month >= 7 ? FirstYearDigits(seasonText) : SecondYearDigits(seasonText);
}

std::string FullYear(std::string_view yearDigits) {
  return (DigitsToNumber(yearDigits) < 51 ? "20" : "19") + std::string(yearDigits);
}

int SeasonOrderMonth(int month) { return month < 7 ? month + 12 : month; }

bool SeasonHasLeapDay(std::string_view seasonText) {
  return DigitsToNumber(SecondYearDigits(seasonText)) % 4 == 0;
}
