#pragma once

#include "engine/physics/collider.hpp"
#include "foundation/pool/pooled_component.hpp"

class PooledParticleSystem;

/// A bather who crosses the pool, and fades away when splashed.
class WaterSplashCustomer : public PooledComponent {
public:
    /// Those nearer the bottom of the screen are drawn over the others under `parent`.
    static WaterSplashCustomer& Create(WaterSplashCustomer& original, engine::Vec2 start, engine::Vec2 target,
                                       engine::Object& parent);

    void Describe(engine::Schema& schema) override;

    void Initialize(engine::Vec2 start, engine::Vec2 target);
    void GetShot();
    void Die() { StartRoutine(FadeAway()); }
    bool IsShot() const { return isShot; }

    /// While false it stays where it is.
    bool CanRun = true;
    /// Its listeners are dropped when it goes back to its pool, so that none hears of a later crossing.
    engine::Signal<WaterSplashCustomer&> Shot;

private:
    void OnReturn() override { Shot.Clear(); }
    engine::Routine Walk(engine::Vec2 target);
    engine::Routine FadeAway();

    float speed = 300;           // units a second
    float deathDuration = 0.5f;  // seconds
    engine::ActionList<> onShot;
    bool isShot = false;
};

/// A shot of water. It splashes the first bather in its way.
class WaterSplashProjectile : public PooledComponent, public engine::TriggerHandler {
public:
    static WaterSplashProjectile& Create(WaterSplashProjectile& original, engine::Vec2 start, engine::Vec2 target,
                                         engine::Object& parent);

    void Describe(engine::Schema& schema) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Shoot(engine::Vec2 start, engine::Vec2 target);

private:
    engine::Routine Fly(engine::Vec2 target);

    float speed = 2000;  // units a second
    engine::Template<PooledParticleSystem> particlePrefab;
};

/// Turns an object so that its top points at a place in the world.
void PointUpAt(engine::Object& object, engine::Vec2 target);
