#include "foundation/widgets/persian_text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/text/unicode.hpp"
#include "foundation/region/language_info.hpp"

namespace {

const engine::Registration<PersianText> registration;

/// At full saturation and brightness; 0 and 1 are both red.
engine::Color FromHue(float hue) {
    const float sixths = hue * 6;
    return {engine::Clamp01(std::abs(sixths - 3) - 1), engine::Clamp01(2 - std::abs(sixths - 2)),
            engine::Clamp01(2 - std::abs(sixths - 4)), 1};
}

}  // namespace

void PersianText::Describe(engine::Schema& schema) {
    Text::Describe(schema);
    schema.Field("multiColor", multiColor);
}

// The Farsi yeh (U+06CC) is left as it is written. The shaper joins it as Persian does, dotless at the end of a word;
// an Arabic yeh in its place would put two dots under the last letter of Persian words, which Persian never writes.
engine::Markup PersianText::Prepare(const std::string& text) const {
    const std::string_view script =
        LanguageInfo::IsArabicLanguage() ? LanguageInfo::arabicLanguageName : LanguageInfo::nativeLanguageName;
    engine::Markup markup = Text::Prepare(engine::Localization::WithDigitsOf(script, text));
    if (!multiColor) return markup;

    // By letter as the player counts them, so that a vowel mark takes the colour of the letter that it sits on. The
    // alpha stays whole: the text's own colour fades every letter when it is drawn.
    const std::vector<bool> starts = engine::GraphemeStarts(markup.characters);
    const auto count = float(std::ranges::count(starts, true));
    int letter = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (starts[i]) ++letter;
        markup.colors[i] = FromHue(float(letter) / count);
    }
    return markup;
}
