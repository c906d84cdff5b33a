/*
 * Finds the one pixel to tap in the tutorial overlay, trying the background first and the hole
 * with an active hand second.
 */
#include "dev/player/tutorial_reader.hpp"

#include "dev/driver/screen_reader.hpp"
#include "engine/core/screen.hpp"
#include "foundation/tutorials/tutorial_provider.hpp"

namespace dev {

std::optional<engine::Vec2> FindTutorialTap(TutorialProvider& tutorial) {
    if (!tutorial.IsOccupied()) return std::nullopt;
    engine::Object& overlay = tutorial.Owner();
    // An active hint alone does not settle it: without a tappable background pixel the search goes
    // on.
    if (const engine::Object* hint = overlay.Search("ContinueHint"); hint && hint->IsActive())
        if (const auto pixel = FindTapPixel(*overlay.Search("Background"))) return pixel;
    for (const TutorialVisibleArea* hole : overlay.GetAllInChildren<TutorialVisibleArea>())
        if (hole->Owner().Search("Hand")->IsActive()) return engine::Screen::ToPixels(hole->Owner().WorldPosition());
    return std::nullopt;
}

}  // namespace dev
