/*
 * Places the map's content by a single x value, at once or gliding over time.
 */
#include "meta/map/map_scroll_rect.hpp"

namespace {
const engine::Registration<MapScrollRect> registration;
}

void MapScrollRect::SetPosition(float position) {
    StopMovement();
    Content().SetLocalPosition({position, 0});
}

// In a view 1000 wide, an item at x 300 gives -500 and one at 1500 gives -1500.
float MapScrollRect::PositionOf(const engine::Object& item) const {
    return -std::max(item.LocalPosition().x, Owner().Size().x / 2);
}

// The last step may evaluate the curve past 1, and a time of zero moves nothing, so a caller that
// needs the exact end must set it afterwards.
engine::Routine MapScrollRect::Glide(float position, float seconds, engine::Curve speed) {
    const float start = Position();
    for (float timer = 0; timer < seconds;) {
        timer += engine::Time::Delta();
        SetPosition(engine::Lerp(start, position, speed.Evaluate(timer / seconds)));
        co_await engine::NextFrame();
    }
}
