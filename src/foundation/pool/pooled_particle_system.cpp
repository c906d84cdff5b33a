/*
 * Takes copies of an effect from the pool and places them at a point, at another object's place
 * and angle, or under a parent.
 */
#include "foundation/pool/pooled_particle_system.hpp"

#include <glm/trigonometric.hpp>

#include "engine/animation/particle_system.hpp"

namespace {
const engine::Registration<PooledParticleSystem> registration;
}

void PooledParticleSystem::Describe(engine::Schema& schema) {
    PooledComponent::Describe(schema);
    schema.Action("Create", &PooledParticleSystem::CreateAt);
    schema.Action("Create_Rotation", &PooledParticleSystem::Create_Rotation);
    schema.Action("Create_Parented", &PooledParticleSystem::Create_Parented);
}

engine::ParticleSystem& PooledParticleSystem::MyParticleSystem() const {
    return Owner().Require<engine::ParticleSystem>();
}

PooledParticleSystem& PooledParticleSystem::Create(engine::Vec2 worldPosition) {
    // The copy is already active when it is moved. Its rotation is not reset and may be left from
    // its last use.
    auto& copy = Get<PooledParticleSystem>(nullptr, false);
    copy.Owner().SetWorldPosition(worldPosition);
    return copy;
}

PooledParticleSystem& PooledParticleSystem::Create(engine::Vec2 worldPosition, float degrees) {
    auto& copy = Create(worldPosition);
    copy.Owner().SetRotation(degrees);
    return copy;
}

PooledParticleSystem& PooledParticleSystem::Create_Rotation(const engine::Object& at) {
    const engine::Matrix& world = at.World();
    // The angle is that of the object's x axis in the world, so its parents' rotation counts: an
    // axis of (0, 1) gives atan2(1, 0), or 90 degrees.
    return Create(world.origin, glm::degrees(std::atan2(world.x.y, world.x.x)));
}

PooledParticleSystem& PooledParticleSystem::Create_Parented(engine::Object& parent) {
    return Get<PooledParticleSystem>(&parent, true);
}
