#include "foundation/widgets/skeleton_animation_controller.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/animation/skeleton_graphic.hpp"

namespace {
const engine::Registration<SkeletonAnimationController> registration;
constexpr float fadeOutTime = 0.25f;
}  // namespace

void SkeletonAnimationController::AnimationStep::Describe(engine::Schema& schema) {
    schema.Field("track", track);
    schema.Field("animation", animation);
    schema.Field("loop", loop);
    schema.Field("add", add);
    schema.Field("delay", delay);
}

void SkeletonAnimationController::StateToAnimation::Describe(engine::Schema& schema) {
    schema.Required("state", state);
    schema.Field("animationRoutine", animationRoutine);
}

void SkeletonAnimationController::Describe(engine::Schema& schema) {
    schema.Required("skeletonGraphic", skeletonGraphic);
    schema.Field("animationMap", animationMap);
    schema.Action("Reset", &SkeletonAnimationController::Reset);
}

void SkeletonAnimationController::PlayAnimationForState(int state) {
    const auto entry = std::ranges::find(animationMap, state,
                                         [](const auto& candidate) { return engine::Animator::Hash(candidate.state); });
    if (entry == animationMap.end() || entry->animationRoutine.empty()) return;
    for (const auto& step : entry->animationRoutine) Run(step);
    if (const auto& last = entry->animationRoutine.back(); !last.loop)
        skeletonGraphic->AddEmptyAnimation(last.track, fadeOutTime);
}

void SkeletonAnimationController::Reset() {
    if (!skeletonGraphic) return;
    skeletonGraphic->ClearTracks();
    skeletonGraphic->SetToSetupPose();
}

void SkeletonAnimationController::Run(const AnimationStep& step) {
    if (step.add && step.HasAnimation())
        skeletonGraphic->AddAnimation(step.track, step.animation, step.loop, step.delay);
    else if (step.add)
        skeletonGraphic->AddEmptyAnimation(step.track, fadeOutTime, step.delay);
    else if (step.HasAnimation())
        skeletonGraphic->SetAnimation(step.track, step.animation, step.loop);
    else
        skeletonGraphic->SetEmptyAnimation(step.track, fadeOutTime);
}
