/*
 * Sizes and places a thumb each frame from the scroll view's height, its content's height and its
 * scroll position.
 */
#include "engine/ui/scroll_bar.hpp"

#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"

namespace engine {
namespace {

const Registration<ScrollBar> registration;

constexpr float shortestThumb = 48;

}  // namespace

void ScrollBar::Describe(Schema& schema) {
    schema.Required("view", view);
    schema.Required("thumb", thumb);
}

void ScrollBar::OnLateFrame() {
    const float shown = view->Owner().Size().y, whole = view->Content().Size().y;
    Owner().SetAlpha(whole > shown ? 1 : 0);
    if (whole <= shown) return;

    const float track = Owner().Size().y;
    // A view of 600 on content of 2400 gives a thumb of 100 on a track of 400; very long content
    // stops at `shortestThumb`.
    const float length = std::max(track * shown / whole, shortestThumb);
    thumb->SetSize({thumb->Size().x, length});
    // Position 1 is the top, so that thumb runs from -150 to 150 about the middle.
    thumb->SetPosition({0, (Clamp01(view->NormalizedPosition().y) - 0.5f) * (track - length)});
}

}  // namespace engine
