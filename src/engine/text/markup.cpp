/*
 * Splits UTF-8 text into code points and a parallel list of optional colours. Parse steps through
 * the decoded text, asks TagLength at each step whether a whole tag begins there, and keeps the
 * open colours on a stack, so that the outer colour returns when an inner tag closes. Plain gives
 * the same shape with no colours set.
 */
#include "engine/text/markup.hpp"

#include "engine/text/unicode.hpp"

namespace engine {
namespace {

constexpr std::u32string_view opening = U"<color=#";
constexpr std::u32string_view closing = U"</color>";

// Needs a tag that TagLength has accepted. Six digits are padded with ff for full alpha: FF8000
// becomes FF8000ff, which gives 0xFF8000 and 255 / 255 = 1.
Color ColorOfTag(std::u32string_view tag) {
    std::string digits = EncodeUtf8(tag.substr(opening.size(), tag.size() - opening.size() - 1));
    digits.resize(8, 'f');
    const auto rgba = static_cast<unsigned>(std::stoul(digits, nullptr, 16));
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

}  // namespace

size_t Markup::TagLength(std::u32string_view text) {
    if (text.starts_with(closing)) return closing.size();
    if (!text.starts_with(opening)) return 0;
    const size_t end = text.find_first_not_of(U"0123456789abcdefABCDEF", opening.size());
    if (end == text.npos || text[end] != U'>') return 0;
    const size_t digits = end - opening.size();
    return digits == 6 || digits == 8 ? end + 1 : 0;
}

Markup Markup::Plain(std::string_view text) {
    Markup markup{DecodeUtf8(text), {}};
    markup.colors.resize(markup.characters.size());
    return markup;
}

Markup Markup::Parse(std::string_view text) {
    const std::u32string decoded = DecodeUtf8(text);
    Markup markup;
    std::vector<Color> openColors;
    for (std::u32string_view rest = decoded; !rest.empty();) {
        const std::u32string_view tag = rest.substr(0, TagLength(rest));
        if (tag.empty()) {
            markup.characters += rest.front();
            markup.colors.push_back(openColors.empty() ? std::nullopt : std::optional(openColors.back()));
        } else if (tag != closing) {
            openColors.push_back(ColorOfTag(tag));
        } else if (!openColors.empty()) {
            openColors.pop_back();
        }
        // A closing tag with nothing open is cut out too, though it changes no colour.
        rest.remove_prefix(tag.empty() ? 1 : tag.size());
    }
    return markup;
}

}  // namespace engine
