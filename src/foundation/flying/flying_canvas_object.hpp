/*
 * Declares a flying template and two variants that carry a picture, or a picture and a label. The
 * base has one creator for each mix of viewport and world points, and world points are converted
 * when the creator is called, so a target that moves later is not followed. The template lends its
 * settings, while the flight and its progress belong to the returned copy. In the variants, the
 * creators that take a sprite hide those of the same name in the base.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/data/curve.hpp"
#include "foundation/pool/pooled_component.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace BelkoAssets::FlyingCanvasObject {

/// Marks the screen-filling object that flights take place in. Without one, they fly at the top of the scene.
class FlyingLayer : public engine::Component {
public:
    void OnCreate() override;
};

/// A pooled picture that flies across the screen and reports its arrival. Flights are started on the template, and
/// give the flying copy. A viewport point runs from 0 to 1 across the screen, from the bottom left.
class FlyingCanvasObject : public PooledComponent {
public:
    using Callback = std::function<void()>;

    static engine::Object* GetParent();
    static engine::Vec2 ToViewport(engine::Vec2 worldPoint);

    void Describe(engine::Schema& schema) override;

    template <class T = FlyingCanvasObject>
    T& CreateViewportToViewport(engine::Vec2 start, engine::Vec2 target, Callback onArrival = {}) {
        // T must be a type that the copy has. Otherwise the cast throws std::bad_cast, and by then
        // the flight has been started.
        return dynamic_cast<T&>(Launch(start, target, std::move(onArrival)));
    }
    template <class T = FlyingCanvasObject>
    T& CreateViewportToWorld(engine::Vec2 start, engine::Vec2 target, Callback onArrival = {}) {
        return CreateViewportToViewport<T>(start, ToViewport(target), std::move(onArrival));
    }
    template <class T = FlyingCanvasObject>
    T& CreateWorldToViewport(engine::Vec2 start, engine::Vec2 target, Callback onArrival = {}) {
        return CreateViewportToViewport<T>(ToViewport(start), target, std::move(onArrival));
    }
    template <class T = FlyingCanvasObject>
    T& CreateWorldToWorld(engine::Vec2 start, engine::Vec2 target, Callback onArrival = {}) {
        return CreateViewportToViewport<T>(ToViewport(start), ToViewport(target), std::move(onArrival));
    }

    float Duration() const { return duration; }
    // The share of the duration that has passed, before flyCurve shapes it. A reused copy keeps
    // the value of its last flight until Fly's first step.
    float Progress() const { return progress; }

    // Belongs to the copy and is invoked at the end of each flight it completes, right after that
    // flight's own onArrival.
    engine::ActionList<> onTargetReached;

private:
    FlyingCanvasObject& Launch(engine::Vec2 start, engine::Vec2 target, Callback onArrival);
    // The arguments are taken by value, since the routine lives on after the call that started it.
    engine::Routine Fly(engine::Vec2 start, engine::Vec2 target, Callback onArrival);

    float duration = 1;
    /// Both are read at the flight's progress.
    engine::Curve flyCurve, scaleCurve;
    // Without useBezier the flight follows the straight line from start to target.
    bool useBezier = true, useUnscaledTime = false;
    float progress = 0;
};

// The sprite is given at each launch, since a reused copy would still show the one from its last
// flight.
class FlyingImage : public FlyingCanvasObject {
public:
    void Describe(engine::Schema& schema) override;

    FlyingImage& CreateViewportToViewport(engine::Sprite sprite, engine::Vec2 start, engine::Vec2 target,
                                          Callback onArrival = {});
    FlyingImage& CreateWorldToViewport(engine::Sprite sprite, engine::Vec2 start, engine::Vec2 target,
                                       Callback onArrival = {}) {
        return CreateViewportToViewport(sprite, ToViewport(start), target, std::move(onArrival));
    }
    FlyingImage& CreateWorldToWorld(engine::Sprite sprite, engine::Vec2 start, engine::Vec2 target,
                                    Callback onArrival = {}) {
        // Only the target is converted here. CreateWorldToViewport converts the start, which would
        // otherwise be converted twice.
        return CreateWorldToViewport(sprite, start, ToViewport(target), std::move(onArrival));
    }

private:
    // Used without a test for null, which relies on Describe declaring it as required.
    engine::Ref<engine::Image> image;
};

class FlyingImageAndText : public FlyingCanvasObject {
public:
    void Describe(engine::Schema& schema) override;

    FlyingImageAndText& CreateViewportToViewport(engine::Sprite sprite, const std::string& label, engine::Vec2 start,
                                                 engine::Vec2 target, Callback onArrival = {});
    FlyingImageAndText& CreateWorldToViewport(engine::Sprite sprite, const std::string& label, engine::Vec2 start,
                                              engine::Vec2 target, Callback onArrival = {}) {
        return CreateViewportToViewport(sprite, label, ToViewport(start), target, std::move(onArrival));
    }

    std::string Text() const;
    // Fly does not touch the label, so it can be changed on a copy in mid-flight.
    void SetText(const std::string& label);

private:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
};

}  // namespace BelkoAssets::FlyingCanvasObject
