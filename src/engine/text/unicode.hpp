#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Splits a text into what a reader takes for single characters: a letter with its marks, an emoji sequence.
/// The views point into `text`.
std::vector<std::string_view> Graphemes(std::string_view text);

/// For each code point, whether a grapheme begins there.
std::vector<bool> GraphemeStarts(std::u32string_view text);

/// The decimal digits of a text, of whatever script, written as 0 to 9.
std::string LatinDigitsOf(std::string_view text);

bool IsRightToLeftLetter(char32_t character);
bool IsLeftToRightLetter(char32_t character);

}  // namespace engine
