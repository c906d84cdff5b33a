#pragma once

#include "engine/animation/clip.hpp"
#include "engine/core/object.hpp"

namespace engine {

/// A clip's track, tied to the property that it moves.
class TrackBinding {
public:
    /// Throws `ContentError` when there is no such target or property below `root`.
    TrackBinding(const ClipTrack& track, Object& root);

    /// Notes the present value as the one at rest.
    void Capture();
    void Apply(float time);
    /// Puts back the value at rest, unless something else has set the property since.
    void Restore();

private:
    enum class Property {
        position,
        offset,
        scale,
        rotation,
        alpha,
        size,
        active,
        enabled,
        color,
        sprite,
        fill,
        realField,
        vectorField,
        colorField,
    };

    bool TryBind(Component& candidate);
    bool HasLapsed() const { return object.HasLapsed() || component.HasLapsed(); }
    KeyValue Read() const;
    void Write(KeyValue value);

    const ClipTrack* track;
    bool isOfRoot = false;
    Property property = Property::position;
    Ref<Object> object;
    Ref<Component> component;
    void* field = nullptr;
    KeyValue rest{0}, written{0};
    Sprite restSprite, writtenSprite;
};

}  // namespace engine
