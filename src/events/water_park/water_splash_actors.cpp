/*
 * Moves pooled bathers and water shots across the pool, and settles what happens when they meet.
 * Create takes an object from its pool and resets it, and a routine then moves it frame by frame
 * until it arrives and is switched off. A shot that touches a bather calls GetShot, which tells
 * the listeners and starts the fading.
 */
#include "events/water_park/water_splash_actors.hpp"

#include "belko_assets/math/bounds.hpp"
#include "foundation/pool/pooled_particle_system.hpp"

using engine::Vec2;

namespace {

const engine::Registration<WaterSplashCustomer, WaterSplashProjectile> registration;

constexpr float secondsBeforeFading = 0.5f;

}  // namespace

void PointUpAt(engine::Object& object, Vec2 target) {
    const Vec2 way = target - object.WorldPosition();
    // A target straight above gives 0 degrees, one to the right atan2(-1, 0) or -90, and one to
    // the left 90.
    object.SetRotation(glm::degrees(std::atan2(-way.x, way.y)));
}

WaterSplashCustomer& WaterSplashCustomer::Create(WaterSplashCustomer& original, Vec2 start, Vec2 target,
                                                 engine::Object& parent) {
    auto& bather = original.Get<WaterSplashCustomer>(&parent, true);
    bather.Initialize(start, target);
    const float y = bather.Owner().Position().y;
    // The number of siblings higher up is the new index. Among others at 300, 200 and 100, a
    // bather at 150 gets index 2, before the one at 100.
    const auto isFurtherBack = [y](const auto& other) { return other->Position().y > y; };
    bather.Owner().SetSiblingIndex(int(std::ranges::count_if(parent.Children(), isFurtherBack)));
    return bather;
}

void WaterSplashCustomer::Describe(engine::Schema& schema) {
    PooledComponent::Describe(schema);
    schema.Field("speed", speed);
    schema.Field("deathDuration", deathDuration);
    schema.Field("onShot", onShot);
}

void WaterSplashCustomer::Initialize(Vec2 start, Vec2 target) {
    // Undoes what an earlier hit left behind: a halted walk, the shot flag, a faded alpha and a
    // body out of the simulation.
    CanRun = true;
    isShot = false;
    Owner().SetAlpha(1);
    Owner().SetWorldPosition(start);
    Owner().Require<engine::Body>().SetSimulated(true);
    Owner().Require<engine::Collider>().Teleport();
    StartRoutine(Walk(target));
}

engine::Routine WaterSplashCustomer::Walk(Vec2 target) {
    for (Vec2 position = Owner().WorldPosition(); position != target; co_await engine::NextFrame()) {
        // MoveTowards does not overshoot, so the exact comparison ends the loop. While CanRun is
        // false the loop goes on and holds the bather in place.
        if (CanRun) position = engine::MoveTowards(position, target, speed * engine::Time::Delta());
        Owner().SetWorldPosition(position);
    }
    Owner().SetActive(false);
}

void WaterSplashCustomer::GetShot() {
    // A second shot during the fading is not counted.
    if (std::exchange(isShot, true)) return;
    CanRun = false;
    onShot.Invoke();
    Shot.Raise(*this);
    Die();
}

engine::Routine WaterSplashCustomer::FadeAway() {
    Owner().Require<engine::Body>().SetSimulated(false);
    co_await engine::Seconds(secondsBeforeFading);
    for (float time = 0; time < deathDuration; time += engine::Time::Delta()) {
        // With a duration of 0.5, the alpha is 0.5 after 0.25 seconds. A duration of 0 skips the
        // loop.
        Owner().SetAlpha(1 - time / deathDuration);
        co_await engine::NextFrame();
    }
    Owner().SetActive(false);
}

WaterSplashProjectile& WaterSplashProjectile::Create(WaterSplashProjectile& original, Vec2 start, Vec2 target,
                                                     engine::Object& parent) {
    auto& shot = original.Get<WaterSplashProjectile>(&parent, true);
    shot.Shoot(start, target);
    return shot;
}

void WaterSplashProjectile::Describe(engine::Schema& schema) {
    PooledComponent::Describe(schema);
    schema.Field("speed", speed);
    schema.Required("particlePrefab", particlePrefab);
}

void WaterSplashProjectile::Shoot(Vec2 start, Vec2 target) {
    Owner().SetWorldPosition(start);
    Owner().Require<engine::Collider>().Teleport();
    PointUpAt(Owner(), target);
    StartRoutine(Fly(target));
}

engine::Routine WaterSplashProjectile::Fly(Vec2 target) {
    for (Vec2 position = Owner().WorldPosition(); position != target; co_await engine::NextFrame()) {
        position = engine::MoveTowards(position, target, speed * engine::Time::Delta());
        Owner().SetWorldPosition(position);
    }
    Owner().SetActive(false);
}

void WaterSplashProjectile::OnTriggerEnter(engine::Collider& other) {
    auto* bather = BelkoAssets::Utilities::PhysicsUtilities::GetMainObject(other).Get<WaterSplashCustomer>();
    // Other colliders do not stop the shot.
    if (!bather) return;
    bather->GetShot();
    // Placed beside the shot and not under it, because the shot is switched off straight away.
    engine::Object& splash = particlePrefab->Create_Parented(*Owner().Parent()).Owner();
    splash.SetWorldPosition(bather->Owner().WorldPosition());
    Owner().SetActive(false);
}
