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

/// For trying a skeleton's animations by hand: a scene binds its actions to buttons.
class SkeletonAnimationTester : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    /// Played once, an animation fades back out over `mixDuration`.
    void SetAnimation();
    void AddAnimation();
    void SetEmptyAnimation();
    void ClearTracks();
    void SetBonesToSetupPose();
    void SetToSetupPose();

private:
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    int track = 0;
    std::string animationName;
    bool loop = false;
    float mixDuration = 0.25f;  // seconds
    float delay = 0;            // seconds, before a queued one starts
};
