/*
 * Reads and writes an object's anchors by axis, where the engine stores them by corner.
 */
#pragma once

#include "engine/core/object.hpp"

/// An object's anchors, one axis at a time, as (min, max).
namespace BelkoAssets::Extensions {

inline engine::Vec2 GetHorizontalAnchor(const engine::Object& object) {
    return {object.Anchor().min.x, object.Anchor().max.x};
}

inline engine::Vec2 GetVerticalAnchor(const engine::Object& object) {
    return {object.Anchor().min.y, object.Anchor().max.y};
}

// The other axis is read back and kept: (0.2, 0.8) on an object anchored 0..1 vertically gives
// corners (0.2, 0) and (0.8, 1).
inline void SetHorizontalAnchor(engine::Object& object, engine::Vec2 value) {
    object.SetAnchors({value.x, object.Anchor().min.y}, {value.y, object.Anchor().max.y});
}

inline void SetVerticalAnchor(engine::Object& object, engine::Vec2 value) {
    object.SetAnchors({object.Anchor().min.x, value.x}, {object.Anchor().max.x, value.y});
}

}  // namespace BelkoAssets::Extensions
