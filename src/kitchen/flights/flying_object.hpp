#pragma once

#include <functional>

#include "engine/data/curve.hpp"
#include "engine/engine.hpp"
#include "foundation/pool/pooled_component.hpp"

/// A pooled picture that flies to an object along a bent path, following it if it moves.
class FlyingObjectBase : public PooledComponent {
public:
    using Callback = std::function<void()>;

    /// True as a flight begins, and false exactly once as it ends, however it ends.
    static engine::Signal<bool>& StateChangedEvent();

    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    /// Both start the flight.
    virtual void SetParameters(engine::Object& target, Callback onArrival);
    void SetParameters(Callback onArrival);

protected:
    virtual void OnFlyBegin() {}
    void OnReturn() override;

    /// A copy of this template, on top of all else in `parent`.
    template <class T>
    T& TakeCopy(engine::Object& parent, engine::Vec2 worldPosition) {
        auto& copy = Get<T>(&parent, false);
        copy.Owner().SetAsLastSibling();
        copy.Owner().SetWorldPosition(worldPosition);
        return copy;
    }

private:
    void Launch();
    engine::Vec2 SidewaysOf(engine::Vec2 path) const;
    engine::Routine Fly(float distance, engine::Vec2 sideways);
    void ScaleTowards(float scale, float perSecond);
    void SetFlying(bool flying);
    engine::Vec2 PositionOf(const engine::Object& object) const;
    void MoveTo(engine::Vec2 position) const;
    float DeltaTime() const { return useUnscaledTime ? engine::Time::RealDelta() : engine::Time::Delta(); }

    bool flyOnStart = false;
    /// Units to the side of the straight path, by progress.
    engine::Curve offset;
    engine::Ref<engine::Object> targetObject;
    float initialBaseSpeed = 2, finalBaseSpeed = 2;  // whole distances a second
    float initialScale = 1, finalScale = 1;
    /// Shrinks away after arriving.
    bool scaleDown = false;
    /// Otherwise the path always bends downwards.
    bool randomizeOffset = false;
    bool useLocalPosition = false, useUnscaledTime = false;

    Callback onTargetReached;
    bool isFlying = false;
};

class FlyingObject : public FlyingObjectBase {
public:
    /// Called on the template; gives the flying copy.
    FlyingObject& Create(engine::Object& parent, engine::Vec2 worldStart, engine::Object& target,
                         Callback onArrival = {});
};
