#include "kitchen/customers/animator_to_skeleton.hpp"

namespace {
const engine::Registration<AnimatorToSkeleton, AnimatorToSkeleton_CharacterPlace> registration;
}

void AnimatorToSkeleton::OnStateEnter(engine::Animator& animator, int stateHash) {
    // Only among active objects: the looks of earlier visits may still lie there, switched off.
    if (!skeletonController) skeletonController = Holder(animator.Owner()).GetInChildren<SkeletonAnimationController>();
    skeletonController->PlayAnimationForState(stateHash);
}

void AnimatorToSkeleton_CharacterPlace::OnStateEnter(engine::Animator& animator, int stateHash) {
    AnimatorToSkeleton::OnStateEnter(animator, stateHash);
    engine::Log::Info("applying {}", stateHash);
}
