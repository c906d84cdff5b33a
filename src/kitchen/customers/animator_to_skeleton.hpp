#pragma once

#include "engine/animation/animator.hpp"
#include "foundation/widgets/skeleton_animation_controller.hpp"

/// Tells a customer's skeleton of each state that the customer's animator enters. The skeleton is the look that
/// stands in the animator's second child.
class AnimatorToSkeleton : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, int stateHash) override;

protected:
    virtual engine::Object& Holder(engine::Object& animated) const { return animated.Child(1); }

private:
    engine::Ref<SkeletonAnimationController> skeletonController;
};

/// The same for a station that is drawn as a skeleton, which is the animator's first child.
class AnimatorToSkeleton_CharacterPlace : public AnimatorToSkeleton {
public:
    void OnStateEnter(engine::Animator& animator, int stateHash) override;

protected:
    engine::Object& Holder(engine::Object& animated) const override { return animated.Child(0); }
};
