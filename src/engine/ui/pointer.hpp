#pragma once

#include "engine/core/math.hpp"

namespace engine {

/// A component that hears the pointer. Its object catches taps on its rectangle or, when it has no size, on its
/// graphics. Events go to every live handler on the nearest such object at or above the one that was hit.
class PointerHandler {
public:
    virtual void OnPointerDown() {}
    /// Also when a drag takes the pointer away.
    virtual void OnPointerUp() {}
    /// Pressed and released on this object without a drag in between.
    virtual void OnClick() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    /// False while it catches taps but does nothing with them. Tools ask, to list what a player can tap.
    virtual bool RespondsToTaps() const { return true; }

protected:
    ~PointerHandler() = default;
};

/// A handler that acts the moment it is touched, as kitchen stations do.
class TapHandler : public PointerHandler {
public:
    virtual void OnTap() = 0;
    void OnPointerDown() final { OnTap(); }

protected:
    ~TapHandler() = default;
};

/// A component that takes over a press on or below its object once the pointer has moved. All in world space.
class DragHandler {
public:
    /// False leaves a drag in that direction to a handler further up.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag() {}
    virtual void OnDrag(Vec2 movement) = 0;
    virtual void OnEndDrag() {}
    /// Notches, positive away from the player.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// A component with a say in which taps its object, and all below it, may catch.
class TapFilter {
public:
    /// Must have no side effects: tools probe the screen with it.
    virtual bool AllowsTap(Vec2 worldPoint) const = 0;

protected:
    ~TapFilter() = default;
};

}  // namespace engine
