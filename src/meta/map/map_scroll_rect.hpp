#pragma once

#include "engine/data/curve.hpp"
#include "engine/engine.hpp"
#include "engine/ui/scroll_view.hpp"

/// The map's scroll view. A position is the x of its content: minus the x, on the map, of what is in the middle.
class MapScrollRect : public engine::ScrollView {
public:
    float Position() const { return Content().LocalPosition().x; }
    void SetPosition(float position);
    /// The position that brings something on the map to the middle, short of showing what is left of the map.
    float PositionOf(const engine::Object& item) const;

    /// `speed` turns the fraction of the time that has passed into the fraction of the way.
    engine::Routine Glide(float position, float seconds, engine::Curve speed);
};
