#pragma once

#include "engine/core/object.hpp"
#include "engine/data/action_list.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {

/// Slides a larger child behind its object's rectangle, by drag, fling and wheel, on the real clock. Give the object
/// `mask: true` to hide what sticks out.
class ScrollView : public Component, public DragHandler {
public:
    void Describe(Schema& schema) override;
    void OnDeactivate() override;
    void OnLateFrame() override;

    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag() override;
    void OnDrag(Vec2 movement) override;
    void OnEndDrag() override { isDragging = false; }
    void OnWheel(float notches) override;

    Object& Content() const { return *content; }
    /// The axes lock out the player, not the code.
    bool IsHorizontal() const { return isHorizontal; }
    bool IsVertical() const { return isVertical; }
    void SetHorizontal(bool allowed) { isHorizontal = allowed; }
    void SetVertical(bool allowed) { isVertical = allowed; }
    bool IsDragging() const { return isDragging; }
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = Vec2(0); }

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// The normalized position that brings something in the content as near to the middle as it can come.
    Vec2 PositionCentering(const Object& item) const;

    /// Invoked in each frame in which the content has moved.
    ActionList<> onScrolled;

private:
    /// The lowest and highest positions that the content may have.
    Rect Travel() const;
    Vec2 Axes() const { return {isHorizontal ? 1 : 0, isVertical ? 1 : 0}; }

    Ref<Object> content;
    bool isHorizontal = false, isVertical = true, hasInertia = true;
    bool isDragging = false;
    Vec2 velocity{0}, draggedThisFrame{0}, lastPosition{0};
};

}  // namespace engine
