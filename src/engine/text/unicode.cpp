#include "engine/text/unicode.hpp"

#include <utf8proc.h>

namespace engine {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

/// Takes the first code point off a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    text.remove_prefix(length > 0 ? static_cast<size_t>(length) : 1);
    return length > 0 ? static_cast<char32_t>(codePoint) : replacementCharacter;
}

const utf8proc_property_t& PropertiesOf(char32_t character) {
    return *utf8proc_get_property(static_cast<utf8proc_int32_t>(character));
}

bool IsLetter(const utf8proc_property_t& properties) {
    return properties.category >= UTF8PROC_CATEGORY_LU && properties.category <= UTF8PROC_CATEGORY_LO;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) decoded += TakeCodePoint(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (char32_t character : text) {
        utf8proc_uint8_t bytes[4];
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
        encoded.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
    }
    return encoded;
}

std::vector<bool> GraphemeStarts(std::u32string_view text) {
    std::vector<bool> starts(text.size(), true);
    utf8proc_int32_t state = 0;
    for (size_t i = 1; i < text.size(); ++i)
        starts[i] = utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(text[i - 1]),
                                                     static_cast<utf8proc_int32_t>(text[i]), &state);
    return starts;
}

std::vector<std::string_view> Graphemes(std::string_view text) {
    std::vector<std::string_view> graphemes;
    for (bool isStart : GraphemeStarts(DecodeUtf8(text))) {
        const char* begin = isStart ? text.data() : graphemes.back().data();
        TakeCodePoint(text);
        if (!isStart) graphemes.pop_back();
        graphemes.emplace_back(begin, text.data());
    }
    return graphemes;
}

std::string LatinDigitsOf(std::string_view text) {
    const auto isDigit = [](char32_t character) { return PropertiesOf(character).category == UTF8PROC_CATEGORY_ND; };
    std::string digits;
    for (const char32_t character : DecodeUtf8(text)) {
        if (!isDigit(character)) continue;
        // Every script's digits stand in a row, from zero up.
        char32_t zero = character;
        while (isDigit(zero - 1)) --zero;
        digits += char('0' + (character - zero) % 10);
    }
    return digits;
}

bool IsRightToLeftLetter(char32_t character) {
    const auto& properties = PropertiesOf(character);
    return IsLetter(properties) &&
           (properties.bidi_class == UTF8PROC_BIDI_CLASS_R || properties.bidi_class == UTF8PROC_BIDI_CLASS_AL);
}

bool IsLeftToRightLetter(char32_t character) {
    const auto& properties = PropertiesOf(character);
    return IsLetter(properties) && properties.bidi_class == UTF8PROC_BIDI_CLASS_L;
}

}  // namespace engine
