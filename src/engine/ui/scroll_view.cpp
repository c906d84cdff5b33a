/*
 * Moves a content object behind a view by drag, wheel and fling, and keeps it within its limits.
 * Drag and wheel events only gather movement and velocity; `OnLateFrame` applies them once a
 * frame, clamps the result to `Travel` and reports a change. The normalized positions are
 * fractions of that same travel, with 0 at the left and bottom and 1 at the right and top.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/core/time.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"

namespace engine {
namespace {

const Registration<ScrollView> registration;

constexpr float friction = 4;  // per second, so a fling travels a quarter of its speed
constexpr float unitsPerNotch = 160, restingSpeed = 8;

}  // namespace

void ScrollView::Describe(Schema& schema) {
    schema.Required("content", content);
    schema.Field("horizontal", isHorizontal);
    schema.Field("vertical", isVertical);
    schema.Field("inertia", hasInertia);
    schema.Field("onScrolled", onScrolled);
}

void ScrollView::OnDeactivate() {
    isDragging = false;
    StopMovement();
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    // An exact diagonal counts as vertical. Refusing the other axis lets a scroll view further up
    // take the drag.
    return std::abs(direction.x) > std::abs(direction.y) ? isHorizontal : isVertical;
}

void ScrollView::OnBeginDrag() {
    isDragging = true;
    StopMovement();
}

void ScrollView::OnDrag(Vec2 movement) {
    // Turned from world into the view's own space, and added up because several drag events may
    // come in one frame.
    draggedThisFrame += Owner().World().Inverse().Turn(movement) * Axes();
}

void ScrollView::OnWheel(float notches) {
    const Vec2 direction = isVertical ? Vec2(0, -1) : Vec2(1, 0) * Axes();
    // Friction divides a fling's speed by 4 to give its distance, so multiplying by it here makes
    // a notch, at 640 units per second, travel about 160 units.
    velocity += direction * (notches * unitsPerNotch * friction);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    Vec2 movement = std::exchange(draggedThisFrame, Vec2(0));
    if (isDragging) {
        // Blends in each frame's speed instead of taking it outright, so one uneven frame before
        // the release does not decide the fling. Frames without time are left out, as they would
        // divide by zero.
        if (hasInertia && seconds > 0) velocity = Lerp(velocity, movement / seconds, seconds * 20);
    } else {
        // The exponential makes the slowdown depend on time passed and not on the number of
        // frames.
        velocity *= Axes() * std::exp(-friction * seconds);
        if (glm::length(velocity) < restingSpeed) StopMovement();
        movement += velocity * seconds;
    }

    const Rect travel = Travel();
    const Vec2 wanted = content->Position() + movement, allowed = glm::clamp(wanted, travel.min, travel.max);
    // Only the axis that met its limit stops; a fling along the other goes on.
    for (int axis : {0, 1})
        if (allowed[axis] != wanted[axis]) velocity[axis] = 0;
    if (glm::distance(allowed, content->Position()) > 0.01f) content->SetPosition(allowed);
    // Compares with the position at the previous late frame, so a change made through
    // `SetNormalizedPosition` is reported too.
    if (std::exchange(lastPosition, content->Position()) != content->Position()) onScrolled.Invoke();
}

// The range of content positions at which the content still covers the view. With a view from 0 to
// 600 and content at position 0 reaching from -400 to 600, it is 0 to 400: at 0 the tops meet, at
// 400 the bottoms.
Rect ScrollView::Travel() const {
    const Rect view = Owner().Area();
    const Rect area = (Owner().World().Inverse() * content->World()).Bounds(content->Area());
    Rect travel{content->Position() + view.max - area.max, content->Position() + view.min - area.min};
    // Content that fits stays where its anchors put it.
    for (int axis : {0, 1})
        if (travel.min[axis] > travel.max[axis] || Owner().World().Determinant() == 0)
            travel.min[axis] = travel.max[axis] = Axes()[axis] != 0 ? 0 : content->Position()[axis];
    return travel;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    // Counted down from the maximum, since content moved right or up shows what lies further left
    // or down. The small floor avoids a division by zero on an axis without travel.
    return glm::clamp((travel.max - content->Position()) / glm::max(travel.Size(), 0.001f), 0.0f, 1.0f);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    content->SetPosition(Travel().At({1 - Clamp01(position.x), 1 - Clamp01(position.y)}));
}

Vec2 ScrollView::PositionCentering(const Object& item) const {
    const Rect travel = Travel();
    // The content position that would bring the item's centre to the view's: an item 200 below it
    // needs the content 200 higher. Near an end the clamp leaves the item off centre.
    const Vec2 wanted = content->Position() + Owner().Area().Center() - Owner().ToLocal(item.WorldArea().Center());
    return glm::clamp((travel.max - wanted) / glm::max(travel.Size(), 0.001f), 0.0f, 1.0f);
}

}  // namespace engine
