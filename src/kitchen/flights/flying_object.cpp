/*
 * Moves a pooled object to its target frame by frame, bending its path, changing its scale and
 * reporting its start and end. SetParameters stores the target and callback and then launches,
 * which starts the Fly routine. The flight ends either in that routine or in OnReturn, and both go
 * through SetFlying, so the end is signalled once.
 */
#include "kitchen/flights/flying_object.hpp"

#include <glm/geometric.hpp>

namespace {

const engine::Registration<FlyingObject> registration;

struct FlightEvents {
    engine::Signal<bool> stateChanged;
};

constexpr float arrivalDistance = 1e-5f;
constexpr float growthPerSecond = 5, shrinkPerSecond = 10, vanishingScale = 0.1f;

}  // namespace

engine::Signal<bool>& FlyingObjectBase::StateChangedEvent() {
    return engine::Slot<FlightEvents>().stateChanged;
}

void FlyingObjectBase::Describe(engine::Schema& schema) {
    PooledComponent::Describe(schema);
    schema.Field("flyOnStart", flyOnStart);
    schema.Field("offset", offset);
    schema.Field("targetObject", targetObject);
    schema.Field("initialBaseSpeed", initialBaseSpeed);
    schema.Field("finalBaseSpeed", finalBaseSpeed);
    schema.Field("initialScale", initialScale);
    schema.Field("finalScale", finalScale);
    schema.Field("scaleDown", scaleDown);
    schema.Field("randomizeOffset", randomizeOffset);
    schema.Field("useLocalPosition", useLocalPosition);
    schema.Field("useUnscaledTime", useUnscaledTime);
}

void FlyingObjectBase::OnFirstFrame() {
    if (flyOnStart) Launch();
}

void FlyingObjectBase::SetParameters(engine::Object& target, Callback onArrival) {
    // The target has to be stored before the launch, which measures the path to it.
    targetObject = target;
    SetParameters(std::move(onArrival));
}

void FlyingObjectBase::SetParameters(Callback onArrival) {
    onTargetReached = std::move(onArrival);
    Launch();
}

void FlyingObjectBase::OnReturn() {
    // A flight cut short by its return drops the callback without calling it.
    onTargetReached = nullptr;
    SetFlying(false);
}

void FlyingObjectBase::SetFlying(bool flying) {
    // Raises only on a change: launching an object in mid-flight sends no second true, and a
    // return after a normal end sends no second false.
    if (std::exchange(isFlying, flying) != flying) StateChangedEvent().Raise(flying);
}

void FlyingObjectBase::Launch() {
    const engine::Vec2 path = PositionOf(*targetObject) - PositionOf(Owner());
    Owner().SetScale(initialScale);
    // A relaunch must end the old routine, or two of them would move the same object.
    StopAllRoutines();
    SetFlying(true);
    StartRoutine(Fly(glm::length(path), SidewaysOf(path)));
}

engine::Vec2 FlyingObjectBase::SidewaysOf(engine::Vec2 path) const {
    const float length = glm::length(path);
    if (length <= arrivalDistance) return engine::Vec2(0);
    // The path turned by a right angle, at length 1: (3, 4) gives (0.8, -0.6). For (-3, 4) it
    // gives (0.8, 0.6), which the last line turns into (-0.8, -0.6), so y is never positive there.
    const engine::Vec2 right = engine::Vec2(path.y, -path.x) / length;
    if (randomizeOffset) return right * engine::Random::Range(0.2f, 1.2f);
    return path.x > 0 ? right : -right;
}

engine::Routine FlyingObjectBase::Fly(float distance, engine::Vec2 sideways) {
    OnFlyBegin();
    // A target that is destroyed counts as reached, since the level waits for every flight.
    for (engine::Vec2 linearPosition = PositionOf(Owner()); targetObject; co_await engine::NextFrame()) {
        // The target is read anew each frame, so the flight follows it. `linearPosition` stays on
        // the unbent path, or the sideways offset would add up from frame to frame.
        const engine::Vec2 target = PositionOf(*targetObject);
        const float distanceLeft = glm::distance(linearPosition, target);
        if (distanceLeft < arrivalDistance) break;

        ScaleTowards(finalScale, growthPerSecond);
        // A flight with no distance left has already broken off above, so a zero `distance` is not
        // divided by.
        const float shareLeft = distanceLeft / distance;
        // The square keeps the speed near its final value for most of the way. With base speeds of
        // 2 and 4, halfway gives a share of 0.25 and so 3.5 starting distances a second.
        const float speed = engine::Lerp(finalBaseSpeed, initialBaseSpeed, shareLeft * shareLeft) * distance;
        linearPosition = engine::MoveTowards(linearPosition, target, speed * DeltaTime());
        MoveTo(linearPosition + sideways * offset.Evaluate(1 - shareLeft));
    }

    // Emptied before the call, so it runs at most once. It runs before the end is signalled, so a
    // flight that it starts begins while this one still counts as flying.
    if (const Callback onArrival = std::exchange(onTargetReached, nullptr)) engine::Guarded(this, onArrival);
    while (scaleDown && Owner().Scale() != engine::Vec2(vanishingScale)) {
        ScaleTowards(vanishingScale, shrinkPerSecond);
        co_await engine::NextFrame();
    }
    SetFlying(false);
    Owner().SetActive(false);
}

void FlyingObjectBase::ScaleTowards(float scale, float perSecond) {
    Owner().SetScale(engine::MoveTowards(Owner().Scale(), engine::Vec2(scale), perSecond * DeltaTime()));
}

engine::Vec2 FlyingObjectBase::PositionOf(const engine::Object& object) const {
    return useLocalPosition ? object.LocalPosition() : object.WorldPosition();
}

void FlyingObjectBase::MoveTo(engine::Vec2 position) const {
    if (useLocalPosition)
        Owner().SetLocalPosition(position);
    else
        Owner().SetWorldPosition(position);
}

FlyingObject& FlyingObject::Create(engine::Object& parent, engine::Vec2 worldStart, engine::Object& target,
                                   Callback onArrival) {
    // The copy is placed before its parameters are set, because the launch measures the path from
    // where it stands.
    auto& copy = TakeCopy<FlyingObject>(parent, worldStart);
    copy.SetParameters(target, std::move(onArrival));
    return copy;
}
