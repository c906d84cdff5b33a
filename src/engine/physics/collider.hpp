#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/shape.hpp"

namespace engine {

class Collider;

/// Implemented by a component beside a trigger collider, to hear of each collider that it runs into.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~TriggerHandler() = default;
};

/// Makes one thing of the colliders on and below its object.
class Body : public Component {
public:
    void Describe(Schema& schema) override;

    /// The colliders of a body that is not simulated touch nothing.
    bool IsSimulated() const { return simulated; }
    void SetSimulated(bool value) { simulated = value; }

private:
    bool simulated = true;
};

/// A circle, a box or a rounded box that follows its object's position and scale, and stays upright. With neither
/// `size` nor `radius` it is the object's rectangle.
class Collider : public Component {
public:
    /// Whether a collider on one of the layers reaches into the circle.
    static bool AnyOverlaps(Vec2 worldCenter, float radius, std::span<const std::string> layers);

    void Describe(Schema& schema) override;
    void OnActivate() override;
    void OnLateFrame() override;
    void OnDeactivate() override;

    /// The camera looks straight at the canvas, so its ray through a point hits exactly what contains the point.
    bool Contains(Vec2 worldPoint) const { return WorldShape().Gap({.center = worldPoint}) <= 0; }
    Shape WorldShape() const;
    /// The nearest body on or above its object, or null.
    Body* AttachedBody() const;
    /// Call after placing the object: its way is swept from here, and not from where it was.
    void Teleport();

private:
    struct Contact {
        Ref<Collider> other;
        float time;
    };

    bool IsSolid() const { return IsLive() && (!body || body->IsSimulated()); }
    void TrackMovement();
    void FindContacts();
    void Announce(Collider& other);

    Vec2 size{0};
    float radius = 0;
    Vec2 offset{0};
    std::string layer = "default";
    /// A trigger reports what it meets anywhere on its way from one frame to the next, nearest first.
    bool trigger = false;

    Ref<Body> body;
    Vec2 before{0}, now{0};
    bool hasPlace = false;
    std::int64_t trackedFrame = -1;
    std::vector<Contact> contacts;
    std::vector<Ref<Collider>> touching;
};

}  // namespace engine
