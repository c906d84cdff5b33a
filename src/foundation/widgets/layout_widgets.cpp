/*
 * Keeps a rectangle fitted beside a square at one end of its parent, and watches the screen's safe
 * area for changes. The fitter recomputes on activation and in every late frame, so it follows a
 * parent that is resized. The detector polls each frame and raises a shared signal, which
 * listeners reach through a static method without needing the detector itself.
 */
#include "foundation/widgets/layout_widgets.hpp"

#include "engine/core/screen.hpp"

namespace {

const engine::Registration<IndentByHeightFitter> registration;

struct SafeAreaStatics {
    engine::Signal<> changed;
};

}  // namespace

void IndentByHeightFitter::Describe(engine::Schema& schema) {
    schema.Field("edge", edge);
    schema.Field("border", border);
}

// The parent's height is the side of the square. In a parent 400 wide and 100 high with no border,
// the width is 300, starting 100 from the left for Edge::Left and at the left end for Edge::Right.
// The border shifts the rectangle without changing its width.
void IndentByHeightFitter::Fit() {
    engine::Object& object = Owner();
    const engine::Rect parent = object.Parent()->Area();
    const float indent = parent.Size().y + border, width = parent.Size().x - parent.Size().y;
    const float left = edge == Edge::Left ? parent.min.x + indent : parent.max.x - indent - width;
    object.SetSize({width, object.Size().y});
    // The position is that of the pivot, so the pivot's share of the width is added to the left
    // side.
    object.SetLocalPosition({left + object.Pivot().x * width, object.LocalPosition().y});
}

engine::Signal<>& SafeAreaChangeDetector::OnSafeAreaChanged() {
    return engine::Slot<SafeAreaStatics>().changed;
}

void SafeAreaChangeDetector::OnCreate() {
    lastSafeArea = engine::Screen::SafeArea();
}

void SafeAreaChangeDetector::OnFrame() {
    const engine::Rect safeArea = engine::Screen::SafeArea();
    // The exchange stores the new area before the signal is raised, so each change is announced
    // once.
    if (std::exchange(lastSafeArea, safeArea) != safeArea) OnSafeAreaChanged().Raise();
}
