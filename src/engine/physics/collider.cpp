/*
 * Finds when triggers and other colliders run into each other, and tells the handlers beside the
 * trigger. Active colliders register in a shared list. In its late frame a collider records its
 * old and new place; a trigger then sweeps that way against the list and announces new contacts in
 * order of time. `touching` remembers them until they part, so that a lasting contact is reported
 * once.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"

namespace engine {
namespace {

const Registration<Body, Collider> registration;

/// The live colliders. There are never more than a few dozen, so each query simply tries them all.
struct Colliders {
    std::vector<Ref<Collider>> live;
};

}  // namespace

void Body::Describe(Schema& schema) {
    schema.Field("simulated", simulated);
}

bool Collider::AnyOverlaps(Vec2 worldCenter, float radius, std::span<const std::string> layers) {
    return std::ranges::any_of(Slot<Colliders>().live, [&](const Ref<Collider>& collider) {
        return collider && collider->IsSolid() && std::ranges::count(layers, collider->layer) > 0 &&
               collider->WorldShape().Gap({.center = worldCenter, .radius = radius}) <= 0;
    });
}

void Collider::Describe(Schema& schema) {
    schema.Field("size", size);
    schema.Field("radius", radius);
    schema.Field("offset", offset);
    schema.Field("layer", layer);
    schema.Field("trigger", trigger);
}

void Collider::OnActivate() {
    body = AttachedBody();
    // Its first movement starts from where it is now, not from where it was last active.
    hasPlace = false;
    Slot<Colliders>().live.emplace_back(this);
}

void Collider::OnLateFrame() {
    TrackMovement();
    if (!trigger) return;

    // All contacts are gathered before anyone is told, as a handler may change the live list.
    FindContacts();
    for (const Contact& contact : contacts)
        // A handler may have spent this trigger, or taken the other out of play.
        if (IsSolid() && contact.other && contact.other->IsSolid()) Announce(*contact.other);
}

void Collider::OnDeactivate() {
    std::erase(Slot<Colliders>().live, this);
    touching.clear();
}

Shape Collider::WorldShape() const {
    const Matrix& world = Owner().World();
    const Rect box = size == Vec2(0) && radius == 0 ? Owner().Area() : Rect{-size / 2.0f, size / 2.0f};
    const Rect bounds = world.Bounds({box.min + offset, box.max + offset});
    // The larger axis scale wins: radius 3 scaled by (2, 1) becomes 6.
    return {bounds.Center(), bounds.Size() / 2.0f, radius * std::max(glm::length(world.x), glm::length(world.y))};
}

Body* Collider::AttachedBody() const {
    return Owner().GetInParents<Body>();
}

void Collider::Teleport() {
    before = now = WorldShape().center;
    hasPlace = true;
}

void Collider::TrackMovement() {
    if (!hasPlace) Teleport();
    // Once per frame, as other triggers call this too: a second step would make `before` equal
    // `now` and lose the movement.
    if (std::exchange(trackedFrame, Time::Frame()) != Time::Frame()) before = std::exchange(now, WorldShape().center);
}

void Collider::FindContacts() {
    contacts.clear();
    Shape own = WorldShape();
    for (const Ref<Collider>& other : Slot<Colliders>().live) {
        if (!other || other == this || !other->IsSolid() || (body && other->body == body)) continue;
        if (std::ranges::count(touching, other) > 0) continue;

        // Seen from the other, which has been moving too.
        other->TrackMovement();
        // If this goes from 0 to 10 and the other from 4 to 2, the movement is 12, swept from -2
        // towards the other's final place at 2: the same distance of 4 as at the start.
        const Vec2 movement = (now - before) - (other->now - other->before);
        own.center = now - movement;
        if (const auto time = own.Sweep(movement, other->WorldShape()))
            contacts.insert(std::ranges::upper_bound(contacts, *time, {}, &Contact::time), {other, *time});
    }

    own.center = now;
    for (const Contact& contact : contacts) touching.push_back(contact.other);
    // Also drops what was passed right through within the frame, so that it can be met again.
    std::erase_if(touching, [&](const Ref<Collider>& other) {
        return !IsSolid() || !other || !other->IsSolid() || own.Gap(other->WorldShape()) > 0;
    });
}

void Collider::Announce(Collider& other) {
    // By index, as a handler may add components.
    for (std::size_t i = 0; i < Owner().Components().size(); ++i)
        if (auto* handler = dynamic_cast<TriggerHandler*>(Owner().Components()[i].get()))
            handler->OnTriggerEnter(other);
}

}  // namespace engine
