#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace engine {
class SkeletonGraphic;
}

/// Turns the states of an animator into animations of a skeleton.
class SkeletonAnimationController : public engine::Component {
public:
    struct AnimationStep {
        void Describe(engine::Schema& schema);
        /// A step without one fades its track out.
        bool HasAnimation() const { return !animation.empty(); }

        int track = 0;
        std::string animation;
        bool loop = false;
        /// Queues it, after `delay` seconds, instead of replacing what the track plays.
        bool add = false;
        float delay = 0;
    };
    struct StateToAnimation {
        void Describe(engine::Schema& schema);

        std::string state;
        std::vector<AnimationStep> animationRoutine;
    };

    void Describe(engine::Schema& schema) override;
    void OnDeactivate() override { Reset(); }

    /// `state` is the `Animator::Hash` of its name. One that is not in the map changes nothing.
    void PlayAnimationForState(int state);
    void Reset();

private:
    void Run(const AnimationStep& step);

    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::vector<StateToAnimation> animationMap;
};
