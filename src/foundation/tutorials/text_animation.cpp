#include "foundation/tutorials/text_animation.hpp"

#include "engine/text/text.hpp"

namespace {
const engine::Registration<TextAnimation> registration;
}

void TextAnimation::Describe(engine::Schema& schema) {
    schema.Field("timeBetweenChars", timeBetweenChars);
}

void TextAnimation::Animate() {
    StopAllRoutines();
    StartRoutine(Type());
}

engine::Routine TextAnimation::Type() {
    auto& text = Owner().Require<engine::Text>();
    const int count = text.CharacterCount();
    const double start = engine::Time::RealNow();
    // Counted from the start rather than waited for one by one, so that the pace does not depend on the frame rate.
    for (int shown = 0; shown < count && timeBetweenChars > 0;
         shown = int((engine::Time::RealNow() - start) / timeBetweenChars)) {
        text.SetVisibleCharacters(shown);
        co_await engine::NextFrame();
    }
    text.SetVisibleCharacters(-1);
    animationFinishedEvent.Raise();
}
