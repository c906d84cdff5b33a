#include "foundation/widgets/persian_text.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace {

const engine::Registration<PersianText> registration;

/// At full saturation and brightness; 0 and 1 are both red.
engine::Color FromHue(float hue, float alpha) {
    const float sixths = hue * 6;
    return {engine::Clamp01(std::abs(sixths - 3) - 1), engine::Clamp01(2 - std::abs(sixths - 2)),
            engine::Clamp01(2 - std::abs(sixths - 4)), alpha};
}

}  // namespace

void PersianText::Describe(engine::Schema& schema) {
    Text::Describe(schema);
    schema.Field("multiColor", multiColor);
}

void PersianText::OnLateFrame() {
    if (!multiColor || ShownText() == lastText) return;
    lastText = ShownText();
    const int count = CharacterCount();
    for (int i = 0; i < count; ++i) SetCharacterColor(i, FromHue(float(i + 1) / float(count), color.a));
}
