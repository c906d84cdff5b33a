#pragma once

#include "foundation/pool/pooled_component.hpp"

namespace engine {
class ParticleSystem;
}

/// A pooled effect, whose particle system says `whenDone: deactivate`. The `Create` family is called on the template.
class PooledParticleSystem : public PooledComponent {
public:
    void Describe(engine::Schema& schema) override;

    engine::ParticleSystem& MyParticleSystem() const;

    PooledParticleSystem& Create() { return Get<PooledParticleSystem>(); }
    PooledParticleSystem& Create(engine::Vec2 worldPosition);
    PooledParticleSystem& Create(engine::Vec2 worldPosition, float degrees);
    PooledParticleSystem& Create(const engine::Object& at) { return Create(at.WorldPosition()); }
    PooledParticleSystem& Create_Rotation(const engine::Object& at);
    /// The effect moves with `parent` from then on.
    PooledParticleSystem& Create_Parented(engine::Object& parent);

private:
    void CreateAt(const engine::Object& at) { Create(at); }
};
